#include <fstream>

#include "art/kit/solids.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"
#include "support/sample_screen.h"

// Everything the layer draws, together: a lit, fogged scene under every widget. Setting
// VELOCREST_PICTURES to a folder keeps the pictures there, to be looked at.

namespace {

using render::MeshRenderer, render::Shader;

class Showcase : public EngineTest {
protected:
    render::Bitmap look(int width, int height) {
        options.width = width, options.height = height;
        restart();
        render::Quality::level(2);
        buildScene();
        auto& canvas = ui::Canvas::create(Scene::root(), "canvas");
        ui::Text::defineSymbol(U'©', ui::Sprite{"icons/coin"});
        ui::Text::defineSymbol(U'®', ui::Sprite{"icons/ticket"});
        buildSampleScreen(canvas.node(), false);
        frames(2);
        engine->draw();
        auto picture = render::readScreen();
        if (const char* folder = std::getenv("VELOCREST_PICTURES")) {
            std::ofstream(fmt::format("{}/showcase_{}x{}.png", folder, width, height),
                          std::ios::binary)
                << picture.encodePng();
        }
        return picture;
    }

    /// A glossy ball over a sign and a block, left and right of the widgets, on a road that runs
    /// into the haze, by the afternoon sun.
    static void buildScene() {
        auto& air = render::Environment::current();
        air.fog = true;
        air.fogDensity = 0.012f;
        air.fogColor = rgb(0xc9d8e6);
        Node& eye = Scene::create("camera");
        eye.position({0, 2.2f, -6});
        eye.eulerAngles({8, 0, 0});
        eye.add<render::Camera>().farClipPlane = 400;
        Scene::create("sky").add<MeshRenderer>(nullptr,
                                               render::makeMaterial({.shader = Shader::Sky}));

        const auto place = [](const char* name, Vec3 at, const art::Shape& shape,
                              render::Material material) -> Node& {
            Node& node = Scene::create(name);
            node.position(at);
            node.add<MeshRenderer>(shape.mesh(), render::makeMaterial(std::move(material)));
            return node;
        };
        place("road", {0, 0, 150}, art::plane({14, 320}).paint(rgb(0x3a3d42)),
              {.shader = Shader::Road});
        auto paint = render::Material{.shader = Shader::Paint, .color = rgb(0xe0502a)};
        paint.set("_SpecColor", colors::white);
        paint.set("_Gloss", 0.8f);
        paint.set("_Reflection", 0.35f);
        place("ball", {-3, 0.6f, -2},
              art::ellipsoid(Vec3{0.6f}, 24).smooth().paint(art::Finish{.tint = 1}), paint);
        place("block", {3.1f, 0.45f, -2}, art::box(Vec3{0.9f}, 0.08f).paint(art::Finish{.tint = 1}),
              {.shader = Shader::Lit, .color = rgb(0x4a90d9)});
        for (int i = 0; i < 12; ++i) {
            const float z = 12.f + float(i) * 18;
            place("post", {-7.5f, 1, z}, art::box({0.2f, 2, 0.2f}), {.color = colors::white});
            place("post", {7.5f, 1, z}, art::box({0.2f, 2, 0.2f}), {.color = colors::white});
        }
        auto& sign = Scene::create("sign").add<render::TextMesh>("VELOCREST");
        sign.node().position({-2.3f, 0.3f, -3.2f});
        sign.size = 0.16f;
        sign.color = rgb(0xffb21f);
    }
};

/// How many pixels along a row lie well between the colours on either side of an edge: a sharp
/// picture needs one or two, one drawn small and stretched many more.
int blurAcross(const render::Bitmap& picture, int y, int fromX, int toX) {
    const Color a = picture.at(fromX, y), b = picture.at(toX, y);
    const float span = glm::length(b.rgb() - a.rgb());
    int between = 0;
    for (int x = fromX; x <= toX; ++x) {
        const Vec3 c = picture.at(x, y).rgb();
        if (glm::length(c - a.rgb()) > 0.15f * span && glm::length(c - b.rgb()) > 0.15f * span)
            ++between;
    }
    return between;
}

TEST_F(Showcase, EveryWidgetOverALitFoggedSceneIsCrispAtEachSize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2560, 1440}}) {
        const auto picture = look(width, height);
        for (const auto& text : ui::visibleTexts()) EXPECT_TRUE(text.fits) << text.path;
        // The top bar's left edge stands 24 units from the screen's, halfway down the bar.
        const float unit = float(height) / ui::Canvas::height;
        const int edge = roundToInt(24 * unit), row = roundToInt(50 * unit);
        EXPECT_LE(
            blurAcross(picture, row, edge - roundToInt(6 * unit), edge + roundToInt(6 * unit)), 2)
            << width << "x" << height;
        // The scene shows through: the road below the panels is neither sky nor black.
        const Color road = picture.at(width / 2, height - 8);
        EXPECT_LT(road.rgb().r, 0.6f);
        EXPECT_GT(road.rgb().r + road.rgb().g + road.rgb().b, 0.1f);
    }
}

}  // namespace
