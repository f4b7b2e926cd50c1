/*
 * Stores the values and textures that materials refer to by name, in two maps that live outside
 * any scene, and looks up the cube map a material mirrors through the second of them. It also
 * paints the soft dot, which is made once and then shared.
 */
#include "engine/render/material.h"

#include "engine/core/static.h"
#include "engine/render/cube_map.h"

namespace engine::render {
namespace {

Static<std::map<std::string, float, std::less<>>> globalValues;
Static<std::map<std::string, TexturePtr, std::less<>>> globalTextures;
Static<TexturePtr> dot;

constexpr int dotSize = 64;

Bitmap paintDot() {
    Bitmap bitmap{dotSize, dotSize};
    const float center = (dotSize - 1) * 0.5f;
    for (int y = 0; y < dotSize; ++y) {
        for (int x = 0; x < dotSize; ++x) {
            // The centre lies between pixels, at 31.5, so a pixel in the middle of an edge has a
            // reach of 31.5 / 32, just inside the rim, while the corners lie beyond 1.
            const float reach = glm::length(Vec2{x - center, y - center}) / (dotSize * 0.5f);
            const float strength = smoothStep(1, 0, reach);
            // Squaring draws the light in towards the centre: a strength of 0.5 leaves an alpha of
            // 0.25.
            bitmap.set(x, y, colors::white.withAlpha(strength * strength));
        }
    }
    return bitmap;
}

}  // namespace

void Globals::set(std::string_view key, float value) {
    // The map compares string views directly, so a string is built only when a key is new.
    const auto found = globalValues->find(key);
    if (found != globalValues->end()) {
        found->second = value;
    } else {
        globalValues->emplace(std::string{key}, value);
    }
}

float Globals::get(std::string_view key, float fallback) {
    const auto found = globalValues->find(key);
    return found == globalValues->end() ? fallback : found->second;
}

void Globals::setTexture(std::string_view key, TexturePtr texture) {
    if (!texture) {
        if (const auto found = globalTextures->find(key); found != globalTextures->end())
            globalTextures->erase(found);
        return;
    }
    const auto found = globalTextures->find(key);
    if (found != globalTextures->end()) {
        found->second = std::move(texture);
    } else {
        globalTextures->emplace(std::string{key}, std::move(texture));
    }
}

TexturePtr Globals::texture(std::string_view key) {
    const auto found = globalTextures->find(key);
    return found == globalTextures->end() ? nullptr : found->second;
}

TexturePtr reflectionOf(const Material& material) {
    // A surface that is itself being drawn into a cube map gets none, so a map is not read while
    // it is being filled.
    if (material.reflectionGlobal.empty() || CubeMap::drawing()) return nullptr;
    TexturePtr cube = Globals::texture(material.reflectionGlobal);
    // A flat texture set under that name counts as none.
    return cube && cube->isCube() ? cube : nullptr;
}

const TexturePtr& softDot() {
    if (!*dot) dot = std::make_shared<Texture>(dotSize, dotSize, paintDot);
    return dot;
}

}  // namespace engine::render
