#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/texture.h"

namespace engine::render {

/// How a surface is shaded. Each starts from vertex colour × material colour × texture.
enum class Shader {
    /// Sun, ambient, gloss and glow, worked out at the vertices: the cheapest lit look.
    Lit,
    /// A highlight and the sky's reflection at every pixel, from "_SpecColor", "_Gloss" (0..1, the
    /// highlight's sharpness) and "_Reflection" (0..1). It ignores the vertices' gloss.
    Paint,
    /// `Paint` under "_DecalTex" × "_DecalColor", laid on by its alpha in place of the texture.
    PaintWithDecal,
    /// Level ground with the sun's sheen on it.
    Road,
    /// Level ground that mirrors the sky, most where its texture is darkest.
    WetRoad,
    Unlit,
    /// `Unlit`, with "_MirrorReflection" projected on by "_ProjMatrix".
    Mirror,
    /// Fills all that nothing else covers, from `Material::sky`. It needs no mesh.
    Sky,
    /// The same sky under thick cloud, in the fog's colour.
    OvercastSky,
    /// A far silhouette: the mesh surrounds the camera wherever that goes, behind all but the sky,
    /// later triangles over earlier ones. Alpha 0 is the fog's colour and 1 the vertex's own.
    Backdrop,
};

enum class Blend { Opaque, Alpha, Additive };

/// A sky. At the horizon it takes the fog's colour, and its sun stands where the light comes from.
struct SkyLook {
    Color zenith = rgb(0x2a6fd6), low = rgb(0x8fc3f2);  // `low` is some 12 degrees up
    Color sun = rgb(0xfffbe8);
    Color halo = rgb(0xfff0c8, 0.5f);  // alpha is its strength
    float sunSize = 1.8f;              // radius in degrees; 0 for none
    std::optional<Vec3> toSun;         // to show it somewhere else than the light comes from
    Color cloudLit = colors::white, cloudShade = rgb(0xb4c8e4);
    float cloudCover = 0.4f;  // 0..1
    bool night = false;       // stars, and the sun is a crescent moon
};

/// Places in the drawing order, lowest first.
namespace queues {
inline constexpr int opaque = 2000, backdrop = 2400, sky = 2500;
inline constexpr int groundMarks = 2800;  // shadows and pools of light
inline constexpr int transparent = 3000, overlay = 4000;
}  // namespace queues

/// The look of a surface. Renderers share it, so copy it to change one of them alone.
struct Material {
    std::string name;
    Shader shader = Shader::Lit;
    Color color;
    TexturePtr texture;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool fogged = true;
    bool depthTest = true;
    /// Pulls marks and shadows in front of the surface that they lie on: 1, 2, ... for each layer.
    float depthOffset = 0;
    /// None follows from the shader and the blend.
    std::optional<int> renderQueue;
    /// The global value that switches the vertices' glow; with none they always glow.
    std::string glowGlobal = "_Lights";
    /// A global value that fades the surface, for a ghost.
    std::string opacityGlobal;
    /// The global cube map that a shiny `Paint` or `Lit` surface mirrors, in place of the air's
    /// gradient, while one is set there.
    std::string reflectionGlobal;
    SkyLook sky;

    using Value = std::variant<float, Color, Mat4, TexturePtr>;
    std::map<std::string, Value, std::less<>> values;

    void set(std::string_view key, Value value) { values[std::string{key}] = std::move(value); }
    bool has(std::string_view key) const { return values.contains(key); }
    template <class T>
    T get(std::string_view key, T fallback = {}) const {
        const auto found = values.find(key);
        return found == values.end() ? fallback : std::get<T>(found->second);
    }
};

using MaterialPtr = std::shared_ptr<Material>;

/// `makeMaterial({.shader = Shader::Unlit, .blend = Blend::Additive})`
inline MaterialPtr makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

/// Values and textures that every material can name. They outlast scenes.
struct Globals {
    static void set(std::string_view key, float value);
    static float get(std::string_view key, float fallback = 0);
    /// None takes the texture away.
    static void setTexture(std::string_view key, TexturePtr texture);
    static TexturePtr texture(std::string_view key);
};

/// The cube map that the material mirrors now; none when its global holds none, or while a cube
/// map is being drawn.
TexturePtr reflectionOf(const Material& material);

/// White, fading from the centre to nothing at the rim: for halos, shadows and particles.
const TexturePtr& softDot();

}  // namespace engine::render
