/*
 * Turns what the drawables show into one sorted run of GL calls for a single view. The constructor
 * works out the clipping planes; `collect` has the drawables add their items, then runs the
 * notices; `draw` readies textures, sorts, and goes through the items, applying programs and
 * materials only when they change. An item without a mesh is a sky. When drawing is put off,
 * `keepMaterials` belongs between `collect` and `draw`.
 */
#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/render/frame.h"
#include "engine/render/programs.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine::render {
namespace {

/// The fog closes fully over this last share of the camera's range.
constexpr float fogClosingStart = 0.8f, fogClosingEnd = 0.98f;

bool isSky(Shader shader) {
    return shader == Shader::Sky || shader == Shader::OvercastSky;
}

Vec4 vec(Color color) {
    return color.rgba();
}

// Fourth components carry flags and extra values: `eye` has 1 for an orthographic view, `fogColor`
// 1 for fog, and `spotDirection` the cosine of half the cone's angle, so 60 degrees gives cos 30,
// about 0.87.
SceneBlock sceneBlockOf(const View& view, const Mat4& viewProjection) {
    const Environment& air = view.environment;
    SceneBlock block;
    block.viewProjection = viewProjection;
    block.eye = {view.eye, view.orthographic ? 1 : 0};
    block.toSun = {normalized(air.toSun), 0};
    block.sunColor = vec(air.sunColor);
    block.ambientSky = vec(air.ambientSky);
    block.ambientGround = vec(air.ambientGround);
    block.reflectionZenith = vec(air.reflection.zenith);
    block.reflectionHorizon = vec(air.reflection.horizon);
    block.reflectionGround = vec(air.reflection.ground);
    block.fogColor = {air.fogColor.rgb(), air.fog ? 1 : 0};
    block.fog = {float(air.fogMode), air.fogDensity, air.fogStart, air.fogEnd};
    // With a far plane of 1000 the closing runs from 800 to 980, so it is complete before geometry
    // is clipped.
    block.fogClose = {view.farClip * fogClosingStart, view.farClip * fogClosingEnd, 0, 0};
    if (view.spot) {
        const SpotLook& spot = *view.spot;
        block.spotPosition = {spot.position, spot.range};
        block.spotDirection = {spot.direction, std::cos(glm::radians(spot.angle * 0.5f))};
        block.spotColor = {spot.color.rgb(), 1};
    }
    // Wrapped each hour while still a double, since a float loses fine steps as it grows; below
    // 3600 it still resolves about a quarter of a millisecond.
    block.clock = {float(std::fmod(Time::preciseTime(), 3600.0)), 0, 0, 0};
    return block;
}

}  // namespace

/// The switches of GL that materials change, set only when they differ.
class States {
public:
    void set(GLenum capability, bool on) {
        int& known = capability == GL_BLEND        ? blend
                     : capability == GL_CULL_FACE  ? cull
                     : capability == GL_DEPTH_TEST ? depth
                                                   : offset;
        if (known == int(on)) return;
        known = on;
        on ? glEnable(capability) : glDisable(capability);
    }
    void depthWrite(bool on) {
        if (std::exchange(writes, int(on)) != int(on)) glDepthMask(on ? GL_TRUE : GL_FALSE);
    }
    void blendMode(Blend mode) {
        set(GL_BLEND, mode != Blend::Opaque);
        // Opaque leaves `lastBlend` alone because the blend function stays set in GL while
        // blending is off: Alpha, Opaque, Alpha sends it once.
        if (mode == Blend::Opaque || std::exchange(lastBlend, int(mode)) == int(mode)) return;
        // Colour over a clear target comes out premultiplied, and alpha adds up as coverage.
        if (mode == Blend::Alpha) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        }
    }
    void polygonOffset(float units) {
        set(GL_POLYGON_OFFSET_FILL, units != 0);
        // Negated, so a positive offset pulls the surface towards the viewer, ahead of one at the
        // same depth.
        if (units != 0 && std::exchange(lastOffset, units) != units)
            glPolygonOffset(-units, -units);
    }

private:
    // -1 equals neither 0 nor 1, so the first request for each switch reaches GL whatever was set
    // before. A `States` must not outlive its pass, as `endPass` changes some switches without
    // telling it.
    int blend = -1, cull = -1, depth = -1, offset = -1, writes = -1, lastBlend = -1;
    float lastOffset = 0;
};

namespace {

void bindTexture(int unit, const TexturePtr& texture) {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    const TexturePtr& shown = texture ? texture : plainTexture();
    glBindTexture(shown->isCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, shown->glName());
}

float opacityOf(const Material& material) {
    return material.opacityGlobal.empty() ? 1 : clamp01(Globals::get(material.opacityGlobal, 1));
}

void setColor(int location, Color color) {
    if (location >= 0) glUniform4f(location, color.r, color.g, color.b, color.a);
}

void setFloat(int location, float value) {
    if (location >= 0) glUniform1f(location, value);
}

void applySky(const Program& program, const Material& material, const View& view,
              const Mat4& viewProjection) {
    const SkyLook& sky = material.sky;
    setColor(program.zenith, sky.zenith);
    setColor(program.low, sky.low);
    setColor(program.sunColor, sky.sun);
    setColor(program.halo, sky.halo);
    const Vec3 toSun = normalized(sky.toSun.value_or(view.environment.toSun));
    glUniform3f(program.skyToSun, toSun.x, toSun.y, toSun.z);
    setFloat(program.sunSize, sky.sunSize);
    setColor(program.cloudLit, sky.cloudLit);
    setColor(program.cloudShade, sky.cloudShade);
    setFloat(program.cloudCover, clamp01(sky.cloudCover));
    // The moon's crescent: a disc of its size, a little across the sky, hides the rest.
    const Vec3 aside = normalized(normalized(glm::cross(toSun, Vec3{0, 1, 0})) + Vec3{0, 0.3f, 0});
    // `sunSize` is in degrees: at 2, the hiding disc sits 0.035 × 0.75, about 0.026 radians or 1.5
    // degrees, to the side.
    const Vec3 shadow = normalized(toSun + aside * glm::radians(sky.sunSize) * 0.75f);
    glUniform3f(program.moonShadow, shadow.x, shadow.y, shadow.z);
    // Leads from clip space back to the world. It must invert the projection actually drawn with,
    // flip included, or the sky would stand upside down in a texture.
    const Mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    bindTexture(units::clouds, cloudTexture());
}

void applyMaterial(const Program& program, const Material& material, States& states) {
    const float opacity = opacityOf(material);
    // A material faded below opacity 1 has to blend even if it is opaque by itself, and it then
    // stops writing depth too.
    const Blend blend =
        opacity < 1 && material.blend == Blend::Opaque ? Blend::Alpha : material.blend;
    states.blendMode(blend);
    states.set(GL_CULL_FACE, !material.twoSided);
    states.set(GL_DEPTH_TEST, material.depthTest);
    states.depthWrite(blend == Blend::Opaque);
    states.polygonOffset(material.depthOffset);
    setColor(program.color, material.color);
    setFloat(program.glowOn,
             material.glowGlobal.empty() ? 1 : Globals::get(material.glowGlobal, 0));
    setFloat(program.opacity, opacity);
    setFloat(program.fogged, material.fogged ? 1 : 0);
    setColor(program.specColor, material.get<Color>("_SpecColor", colors::white));
    setFloat(program.gloss, material.get<float>("_Gloss", 0.5f));
    setFloat(program.reflection, material.get<float>("_Reflection", 0.3f));
    setColor(program.decalColor, material.get<Color>("_DecalColor", colors::white));
    bindTexture(units::main, material.texture);
    if (program.mirrorsCube) bindTexture(units::reflection, reflectionOf(material));
    if (material.shader == Shader::PaintWithDecal)
        bindTexture(units::decal, material.get<TexturePtr>("_DecalTex"));
    if (material.shader == Shader::Mirror) {
        bindTexture(units::mirror, material.get<TexturePtr>("_MirrorReflection"));
        const Mat4 projection = material.get<Mat4>("_ProjMatrix", Mat4{1});
        glUniformMatrix4fv(program.projMatrix, 1, GL_FALSE, glm::value_ptr(projection));
    }
}

}  // namespace

// A queue named by the material wins, then the shader's kind; the blend mode decides only for the
// rest.
int queueOf(const Material& material) {
    if (material.renderQueue) return *material.renderQueue;
    if (isSky(material.shader)) return queues::sky;
    if (material.shader == Shader::Backdrop) return queues::backdrop;
    return material.blend == Blend::Opaque ? queues::opaque : queues::transparent;
}

DrawList::DrawList(View view) : seen(std::move(view)), drawnAt(drawnFrames()) {
    viewProjection = seen.projection * seen.worldToCamera;
    // Each plane as (normal, offset), with the inside where the dot product is positive.
    const Mat4 rows = glm::transpose(viewProjection);
    // In clip space a point is inside when -w ≤ x ≤ w, so w + x and w - x must not be negative; y
    // and z go likewise. With w = 5 and x = -6, w + x = -1 puts it outside the first plane.
    for (int i = 0; i < 3; ++i) {
        planes[i * 2] = rows[3] + rows[i];
        planes[i * 2 + 1] = rows[3] - rows[i];
    }
}

bool DrawList::inView(const Bounds& world) const {
    if (world.empty()) return false;
    for (const Vec4& plane : planes) {
        const Vec3 normal{plane};
        // The corner furthest along the plane's normal.
        const Vec3 corner = glm::mix(world.min, world.max, glm::greaterThan(normal, Vec3{0}));
        // If even that corner is behind, the whole box is. With normal (1, 0, 0) and offset 2, a
        // box from x = -5 to -3 gives -1 and is out; one from -5 to -1 gives 1 and stays. The
        // planes are not scaled to unit length, as only the sign counts.
        if (glm::dot(normal, corner) + plane.w < 0) return false;
    }
    return true;
}

void DrawList::add(MeshPtr mesh, const Mat4& model, MaterialPtr material, float distance) {
    const int queue = queueOf(*material);
    items.push_back({std::move(mesh), model, std::move(material), queue, distance, nullptr});
}

void DrawList::addSky(MaterialPtr material) {
    if (!seen.withSky) return;
    const int queue = queueOf(*material);
    items.push_back({nullptr, Mat4{1}, std::move(material), queue, 0, nullptr});
}

void DrawList::collect() {
    const std::vector<Drawable*>& drawables = Drawable::all();
    // Goes by index and asks for the size each time, so a drawable enabled during the loop may
    // grow the vector without leaving an iterator dangling.
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        Drawable& drawable = *drawables[i];
        if (!drawable.material || !(seen.cullingMask & layerBit(drawable.node().layer))) continue;
        drawable.collect(*this);
    }
    // A notice may draw other cameras, or change what is listed; this list keeps what it found.
    for (const auto& notice : std::exchange(notices, {})) notice();
}

// Programs are looked up first because the comparison reads them. Below the transparent queue,
// items group by program and material to save state changes, then run front to back so that the
// depth test can reject what is hidden. Materials compare by address, which groups them in no
// meaningful order.
void DrawList::sort() {
    for (Item& item : items) item.program = &programFor(*item.material);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue >= queues::transparent) return a.distance > b.distance;
        if (a.program != b.program) return a.program->name < b.program->name;
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
}

// Makes one copy for each material, not for each item: `draw` compares pointers, and separate
// copies would make it apply the same settings again for every item.
void DrawList::keepMaterials() {
    std::map<const Material*, MaterialPtr> copies;
    for (Item& item : items) {
        MaterialPtr& copy = copies[item.material.get()];
        if (!copy) copy = std::make_shared<Material>(*item.material);
        item.material = copy;
    }
}

// Calls `glName` only for its side effect. The textures are those that `applyMaterial` takes from
// a material; a key added there belongs here too, or its first use could draw in the middle of the
// pass.
void DrawList::prepare() {
    for (const Item& item : items) {
        const Material& material = *item.material;
        if (material.texture) material.texture->glName();
        for (const char* key : {"_DecalTex", "_MirrorReflection"}) {
            if (const auto texture = material.get<TexturePtr>(key)) texture->glName();
        }
        if (const auto cube = reflectionOf(material)) cube->glName();
    }
}

void DrawList::draw() {
    // A texture that is drawn when first used (a snapshot) is drawn before this list is.
    prepare();
    sort();
    const Mat4 flip = glm::scale(Mat4{1}, Vec3{1, seen.flipped ? -1 : 1, 1});
    const Mat4 drawnProjection = flip * viewProjection;
    beginPass(drawnProjection);
    States states;
    const Material* current = nullptr;
    const Program* program = nullptr;
    for (const Item& item : items) {
        const Program& shading = *item.program;
        if (!shading.name) continue;
        if (item.program != program) {
            glUseProgram(shading.name);
            program = item.program;
            // Uniform values belong to a program, so even the same material has to be applied
            // anew.
            current = nullptr;
        }
        if (item.material.get() != current) {
            current = item.material.get();
            applyMaterial(shading, *current, states);
            if (!item.mesh) applySky(shading, *current, seen, drawnProjection);
        }
        if (item.mesh) {
            drawMesh(shading, item);
        } else {
            drawSky(states);
        }
    }
    endPass();
}

void DrawList::beginPass(const Mat4& drawnProjection) const {
    const SceneBlock block = sceneBlockOf(seen, drawnProjection);
    glBindBufferBase(GL_UNIFORM_BUFFER, sceneBlockBinding, sceneBuffer());
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof block, &block);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Front faces run clockwise on the screen; a flip, or a mirror's view, turns them round.
    glFrontFace(seen.flipped != seen.invertCulling ? GL_CCW : GL_CW);
}

void DrawList::endPass() {
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // `glClear` obeys the depth mask, so without this a pass that ended on a transparent item
    // would keep the next clear from touching depth.
    glDepthMask(GL_TRUE);
}

void DrawList::drawMesh(const Program& program, const Item& item) {
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals at right angles to the surface under uneven scale: where
    // the model is stretched by 2 in x, a normal's x is halved.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
    item.mesh->draw();
}

void DrawList::drawSky(States& states) {
    // One triangle over the whole view, where the depth is still clear.
    states.set(GL_CULL_FACE, false);
    // Goes through `States`, so the next material applied knows of the change and can turn writing
    // back on.
    states.depthWrite(false);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++frameStats().drawCalls;
    ++frameStats().triangles;
}

View View::of(const Camera& camera, bool flipped) {
    View view;
    view.worldToCamera = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    // The last column of the inverse is the camera's place. Taken from the matrix and not from the
    // node, it agrees with the view that is drawn.
    view.eye = Vec3{glm::inverse(view.worldToCamera)[3]};
    view.farClip = camera.farClipPlane;
    view.detail = std::max(camera.detail, 0.01f);
    view.orthographic = camera.orthographic;
    view.flipped = flipped;
    view.invertCulling = camera.invertCulling;
    // Held by value, so a list drawn later keeps the air of this moment.
    view.environment = camera.environment.value_or(Environment::current());
    view.cullingMask = camera.cullingMask;
    view.camera = const_cast<Camera*>(&camera);
    if (const SpotLight* light = camera.pixelLights ? SpotLight::nearest(view.eye) : nullptr) {
        const Node& node = light->node();
        view.spot = SpotLook{node.position(), node.forward(), light->color.shaded(light->intensity),
                             light->range, light->angle};
    }
    return view;
}

}  // namespace engine::render
