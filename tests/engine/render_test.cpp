/*
 * Builds small scenes out of nodes, cameras, lights and renderers, draws them with the real
 * renderer, and compares single pixels or the frame's counters with values worked out by hand. A
 * test first sets the environment, quality and globals, then adds nodes, then draws, and only
 * after that reads pixels or frame statistics, which describe the latest draw. Tests that loop
 * over cases restart the engine for each one, so that nodes and settings of one case cannot leak
 * into the next. References into the scene or the environment are therefore taken again after each
 * restart. Expected colours come from short sums, with a tolerance for rounding.
 */
#include "engine/render/camera.h"
#include "engine/render/cube_map.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "support/engine_test.h"

namespace {

using render::Bitmap, render::Blend, render::Camera, render::Environment, render::FogMode;
using render::makeMaterial, render::makeMesh, render::MaterialPtr, render::MeshData;
using render::MeshRenderer, render::Quality, render::Shader;

// The 16:9 shape and the middle pixel (80, 45) are written out as numbers in the conversion test
// below, so a change here must be carried over there.
constexpr int width = 160, height = 90;

// Unlit materials ignore sun and ambient light, so a test can expect exactly the colour it passed
// in, unless fog, blending or vertex colours are part of the case.
MaterialPtr unlit(Color color, Blend blend = Blend::Opaque) {
    return makeMaterial({.shader = Shader::Unlit, .color = color, .blend = blend});
}

/// A small screen, a black background, no fog, and a camera at the origin looking along +z.
class Render : public EngineTest {
protected:
    Render() {
        // The size has to be in the options before restart(), which brings the engine up again
        // with them.
        options.width = width, options.height = height;
        restart();
    }

    Camera& addCamera(Vec3 at = Vec3{0}, Vec3 angles = Vec3{0}) {
        Node& node = Scene::create("camera");
        node.position(at);
        node.eulerAngles(angles);
        return node.add<Camera>();
    }

    /// A unit box by default, whose near face is `distance` in front of the origin.
    MeshRenderer& addBox(float distance, MaterialPtr material, Vec3 size = Vec3{1}) {
        Node& node = Scene::create("box");
        // The node sits at the box's centre, so half the depth is added: distance 5 with a depth
        // of 1 puts the centre at 5.5 and the near face at exactly 5. Fog and lamp sums rely on
        // that.
        node.position({0, 0, distance + size.z / 2});
        return node.add<MeshRenderer>(makeMesh(MeshData::box(size)), std::move(material));
    }

    Node& addNode(std::string name, Vec3 at) {
        Node& node = Scene::create(std::move(name));
        node.position(at);
        return node;
    }

    Bitmap drawn() {
        // Draws without stepping the game, so positions are those left by the test or by its last
        // frames() or run(). The frame statistics read afterwards belong to this draw.
        engine->draw();
        return render::readScreen();
    }

    // With the default camera this pixel looks straight along +z, so anything centred on the z
    // axis covers it.
    static Color middle(const Bitmap& picture) { return picture.at(width / 2, height / 2); }
};

// Compares each channel on its own, alpha included, and the limit itself still passes. A tolerance
// of 0 asks for an exact match.
MATCHER_P2(IsColor, expected, tolerance, "") {
    const Color c = arg;
    *result_listener << "is (" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
           std::abs(c.b - expected.b) <= tolerance && std::abs(c.a - expected.a) <= tolerance;
}

TEST_F(Render, AFaceIsLitByAmbientAndByTheSunAsMuchAsItFacesIt) {
    const struct {
        Shader shader;
        bool perVertex;
        // Directions need not have unit length: {0, 1, -1} meets the near face, whose normal is
        // -z, at a cosine of 0.7071, giving 0.2 + 0.5 × 0.7071 = 0.5536. A sun behind the face
        // adds nothing and takes nothing away, which leaves the ambient 0.2.
        Vec3 toSun;
        float light;  // ambient 0.2 + sun 0.5 × the cosine
    } cases[] = {
        {Shader::Lit, false, {0, 0, -1}, 0.7f},     {Shader::Lit, false, {0, 0, 1}, 0.2f},
        {Shader::Lit, false, {0, 1, -1}, 0.5536f},  {Shader::Lit, false, {1, 0, 0}, 0.2f},
        {Shader::Paint, false, {0, 0, -1}, 0.7f},   {Shader::Paint, false, {0, 0, 1}, 0.2f},
        {Shader::Paint, true, {0, 1, -1}, 0.5536f}, {Shader::Unlit, false, {0, 0, 1}, 1},
    };
    const Color surface{1, 0.5f, 0.25f};
    for (const auto& c : cases) {
        restart();
        // Set on every pass, so that the low ceiling of the per-vertex row does not carry over to
        // the row after it.
        Quality::shaderCeiling(c.perVertex ? 200 : 1000);
        Environment& air = Environment::current();
        air.toSun = c.toSun;
        air.sunColor = {0.5f, 0.5f, 0.5f};
        // Sky and ground get the same value, so the ambient part does not depend on which way the
        // face points.
        air.ambientSky = air.ambientGround = {0.2f, 0.2f, 0.2f};
        addCamera();
        // No highlight and no reflection on the paint, so that only the light is left.
        auto material = makeMaterial({.shader = c.shader, .color = surface});
        material->set("_SpecColor", colors::black);
        material->set("_Reflection", 0.f);
        addBox(5, material, {4, 4, 1});
        // For a light of 0.7 the surface {1, 0.5, 0.25} should be seen as {0.7, 0.35, 0.175}.
        EXPECT_THAT(middle(drawn()), IsColor(surface.shaded(c.light), 0.02f))
            << int(c.shader) << " lit from " << c.toSun.x << ", " << c.toSun.y << ", " << c.toSun.z;
    }
}

// The shares follow from the fog formulas at distance 10: linear 10 / 20 = 0.5, exponential 1 -
// e^-1 = 0.632, and squared 1 - e^-(0.5²) = 0.221. In the last row the density alone would give
// under 0.01, so the 0.926 comes from the closing range before the far plane.
TEST_F(Render, FogTakesFarThingsToItsColour) {
    const struct {
        FogMode mode;
        float density, end, distance, far;
        bool fogged;
        float share;  // of the fog's colour
    } cases[] = {
        {FogMode::Linear, 0, 20, 10, 1000, true, 0.5f},
        {FogMode::Linear, 0, 20, 10, 1000, false, 0},
        {FogMode::Exponential, 0.1f, 0, 10, 1000, true, 0.632f},
        {FogMode::ExponentialSquared, 0.05f, 0, 10, 1000, true, 0.221f},
        // Thin fog still closes over the last part of the range: smoothstep(80, 98, 95).
        {FogMode::Exponential, 0.0001f, 0, 95, 100, true, 0.926f},
    };
    const Color red{1, 0, 0}, blue{0, 0, 1};
    for (const auto& c : cases) {
        restart();
        Environment& air = Environment::current();
        air.fog = true;
        air.fogMode = c.mode;
        air.fogDensity = c.density;
        air.fogStart = 0, air.fogEnd = c.end;
        air.fogColor = blue;
        // The far plane matters to the result: with 1000 a box at distance 10 is far from the
        // closing range, with 100 a box at 95 is well inside it.
        addCamera().farClipPlane = c.far;
        auto material = unlit(red);
        // A material can opt out of fog, in which case the red must arrive unchanged although the
        // air has fog switched on.
        material->fogged = c.fogged;
        // The box grows with its distance, so its near face always covers the middle of the
        // picture, and that face lies exactly at the distance used in the sum.
        addBox(c.distance, material, Vec3{c.distance * 4});
        EXPECT_THAT(middle(drawn()), IsColor(lerp(red, blue, c.share), 0.02f))
            << enumName(c.mode) << " at " << c.distance;
    }
}

TEST_F(Render, TheSkyFillsWhatNothingCoversAndMeetsTheFogAtTheHorizon) {
    // Only the colour is set and fog itself is not switched on here: the sky takes its horizon
    // from this colour all the same.
    Environment::current().fogColor = {0.8f, 0.6f, 0.4f};
    // With no halo, no sun disc and no clouds, only the gradient from horizon to zenith is left to
    // compare.
    auto sky = makeMaterial(
        {.shader = Shader::Sky,
         .sky = {
             .zenith = {0.1f, 0.2f, 0.6f}, .halo = colors::clear, .sunSize = 0, .cloudCover = 0}});
    // A sky needs no mesh of its own, so the renderer is given a null one.
    Scene::create("sky").add<MeshRenderer>(nullptr, sky);
    Camera& camera = addCamera();
    addNode("box", {0, -3, 10})
        .add<MeshRenderer>(makeMesh(MeshData::box({2, 2, 2})), unlit({0, 1, 0}));

    const Bitmap level = drawn();
    // A level camera has the horizon on its middle row. Column 5 is near the left edge, well away
    // from the box.
    EXPECT_THAT(level.at(5, height / 2), IsColor(Color{0.8f, 0.6f, 0.4f}, 0.03f));
    // The box is 2 deep and centred at z = 10, so this is the middle of its near face.
    const Vec3 onBox = camera.worldToScreenPoint({0, -3, 9});
    // Screen points count y from the bottom while bitmap rows count from the top, hence the flip.
    EXPECT_THAT(level.at(int(onBox.x), height - 1 - int(onBox.y)), IsColor(Color{0, 1, 0}, 0.01f));

    // A pitch of -90 looks straight up, which brings the zenith to the middle pixel.
    camera.node().eulerAngles({-90, 0, 0});
    EXPECT_THAT(middle(drawn()), IsColor(Color{0.1f, 0.2f, 0.6f}, 0.03f));
}

TEST_F(Render, AtQualityZeroTheSkyIsStillItsGradientAndThePaintStillLit) {
    restart();
    // The level is chosen before any material or node is made, so the whole scene is built and
    // drawn at quality 0.
    Quality::level(0);
    Environment& air = Environment::current();
    air.fogColor = {0.8f, 0.6f, 0.4f};
    air.toSun = {0, 0, -1};
    air.sunColor = {0.5f, 0.5f, 0.5f};
    air.ambientSky = air.ambientGround = {0.2f, 0.2f, 0.2f};
    Scene::create("sky").add<MeshRenderer>(nullptr,
                                           makeMaterial({.shader = Shader::Sky,
                                                         .sky = {.zenith = {0.1f, 0.2f, 0.6f},
                                                                 .halo = colors::clear,
                                                                 .sunSize = 0,
                                                                 .cloudCover = 0}}));
    Camera& camera = addCamera();
    auto paint = makeMaterial({.shader = Shader::Paint, .color = {1, 0.5f, 0.25f}});
    // Highlight and reflection are turned off, so the paint shows just its colour times the light.
    paint->set("_SpecColor", colors::black);
    paint->set("_Reflection", 0.f);
    addNode("box", {0, -3, 10}).add<MeshRenderer>(makeMesh(MeshData::box({2, 2, 2})), paint);

    const Bitmap level = drawn();
    EXPECT_THAT(level.at(5, height / 2), IsColor(Color{0.8f, 0.6f, 0.4f}, 0.03f));
    const Vec3 onBox = camera.worldToScreenPoint({0, -3, 9});
    // The near face looks straight at the sun even though the box sits below the eye, so the light
    // is 0.2 + 0.5 = 0.7.
    EXPECT_THAT(level.at(int(onBox.x), height - 1 - int(onBox.y)),
                IsColor(Color{1, 0.5f, 0.25f}.shaded(0.7f), 0.02f));
    camera.node().eulerAngles({-90, 0, 0});
    EXPECT_THAT(middle(drawn()), IsColor(Color{0.1f, 0.2f, 0.6f}, 0.03f));
}

TEST_F(Render, TransparentThingsBlendBackToFront) {
    addCamera();
    // Listed near first: the far one must still be drawn first.
    addNode("near", {0, 0, 3})
        .add<MeshRenderer>(makeMesh(MeshData::quad({20, 20})),
                           unlit({1, 0, 0, 0.5f}, Blend::Alpha));
    addNode("far", {0, 0, 6})
        .add<MeshRenderer>(makeMesh(MeshData::quad({40, 40})),
                           unlit({0, 0, 1, 0.5f}, Blend::Alpha));
    // Blue over black gives {0, 0, 0.5}, then red at one half gives {0.5, 0, 0.25}. The other
    // order would end at {0.25, 0, 0.5}, so the red and blue values tell the two apart.
    EXPECT_THAT(middle(drawn()), IsColor(Color{0.5f, 0, 0.25f}, 0.01f));
}

TEST_F(Render, ATextureReadBackHasPremultipliedColourWhereItIsTranslucent) {
    Camera& camera = addCamera();
    // A background with zero alpha is needed for the target to keep the pane's own alpha.
    camera.backgroundColor = colors::clear;
    camera.targetTexture = std::make_shared<render::RenderTexture>(32, 32);
    // It covers the top half of the picture.
    addNode("pane", {0, 2.5f, 5})
        .add<MeshRenderer>(makeMesh(MeshData::quad({10, 5})),
                           unlit({1, 0.5f, 0, 0.5f}, Blend::Alpha));
    // The camera draws into its texture, so the texture is read below and not the screen.
    engine->draw();
    const Bitmap read = camera.targetTexture->read();
    // The colour {1, 0.5, 0} comes back multiplied by its alpha of 0.5. Row 2 is near the top,
    // since bitmap rows run downwards.
    EXPECT_THAT(read.at(16, 2), IsColor(Color{0.5f, 0.25f, 0, 0.5f}, 0.01f));
    // The pane's lower edge is at y = 0, so row 29 is never touched and must be exactly clear.
    EXPECT_THAT(read.at(16, 29), IsColor(colors::clear, 0));
}

// Needs no engine, as it works on bitmaps in memory alone.
TEST(RenderBitmap, HalvingAveragesEachTwoByTwoAndKeepsTheLastColumnOfAnOddSide) {
    Bitmap full(3, 2, colors::black);
    full.set(0, 0, colors::white);
    full.set(1, 1, colors::white);
    // The red pixel stands in the third column, outside the single two-by-two block. Averaging it
    // in would pull green and blue from 0.5 down to about 0.33.
    full.set(2, 0, {1, 0, 0, 1});
    const Bitmap half = full.halved();
    ASSERT_EQ(half.width, 1);
    ASSERT_EQ(half.height, 1);
    EXPECT_THAT(half.at(0, 0), IsColor(Color{0.5f, 0.5f, 0.5f, 1}, 0.01f));
    // A side of 1 stays 1 and does not shrink to nothing, while 5 rows become 2.
    const Bitmap line = Bitmap(1, 5, colors::white).halved();
    EXPECT_EQ(line.width, 1);
    EXPECT_EQ(line.height, 2);
}

TEST_F(Render, AFarFineTextureIsDrawnInTheMeanOfItsColours) {
    Bitmap checks(64, 64);
    // Black and white alternate texel by texel, so each two-by-two block already averages to mid
    // grey, and every smaller mipmap level is the same flat grey. Picking single texels would
    // instead give black or white.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checks.set(x, y, (x + y) % 2 ? colors::white : colors::black);
    auto texture = std::make_shared<render::Texture>(std::move(checks),
                                                     render::TextureOptions{.mipmaps = true});
    addCamera();
    addNode("far", {0, 0, 30})
        .add<MeshRenderer>(makeMesh(MeshData::quad({4, 4})),
                           makeMaterial({.shader = Shader::Unlit, .texture = texture}));
    EXPECT_THAT(middle(drawn()), IsColor(Color{0.5f, 0.5f, 0.5f, 1}, 0.08f));
}

TEST_F(Render, OnlyWhatIsInViewAndAmongTheCamerasLayersIsDrawn) {
    Camera& camera = addCamera();
    // Everything but layer 5, the layer that the box called hidden is put on.
    camera.cullingMask = render::allLayers & ~render::layerBit(5);
    for (int i = 0; i < 10; ++i) {
        // Six in front, four behind the camera.
        const float z = i < 6 ? 5.f + float(i) : -5.f - float(i);
        addNode("box", {float(i % 3) - 1, 0, z})
            .add<MeshRenderer>(makeMesh(MeshData::box(Vec3{0.5f})), unlit({1, 1, 1}));
    }
    // Stands nearest on the view axis, so if the mask were ignored the middle pixel would turn red
    // as well as the counts going wrong.
    Node& hidden = addNode("hidden", {0, 0, 3});
    hidden.layer = 5;
    hidden.add<MeshRenderer>(makeMesh(MeshData::box(Vec3{1})), unlit({1, 0, 0}));

    const Bitmap picture = drawn();
    // Each box has its own mesh and material and costs one call, and 12 triangles for its six
    // sides.
    EXPECT_EQ(render::frameStats().drawCalls, 6);
    EXPECT_EQ(render::frameStats().triangles, 6 * 12);
    EXPECT_THAT(middle(picture), IsColor(colors::white, 0.01f));
}

TEST_F(Render, DistanceChoosesTheFarVersionAndEndsTheDrawing) {
    // Detail scales both limits, 20 for the far mesh and 50 for drawing at all. At 0.5 they become
    // 10 and 25, so a box at 15 already uses the two-triangle quad and one at 40 is not drawn.
    const struct {
        float distance, detail;
        int triangles;
    } cases[] = {{10, 1, 12}, {30, 1, 2}, {15, 0.5f, 2}, {60, 1, 0}, {40, 0.5f, 0}};
    for (const auto& c : cases) {
        restart();
        addCamera().detail = c.detail;
        MeshRenderer& box = addBox(c.distance, unlit({1, 1, 1}));
        box.farMesh = makeMesh(MeshData::quad({1, 1}));
        box.farDistance = 20;
        box.drawDistance = 50;
        engine->draw();
        EXPECT_EQ(render::frameStats().triangles, c.triangles)
            << "at " << c.distance << " with detail " << c.detail;
        // Visibility reflects the latest draw, so it is asked for only after draw().
        EXPECT_EQ(box.isVisible(), c.triangles > 0);
    }
}

TEST_F(Render, MergingLeavesOneDrawCallForEachMaterial) {
    addCamera();
    Node& row = addNode("row", {0, 0, 10});
    // The boxes share these two material pointers, and merging groups by material: six boxes fall
    // to red and four to blue.
    const MaterialPtr red = unlit({1, 0, 0}), blue = unlit({0, 0, 1});
    for (int i = 0; i < 10; ++i) {
        row.addChild("box", {float(i) - 4.5f, 0, 0})
            .add<MeshRenderer>(makeMesh(MeshData::box(Vec3{0.5f})), i < 6 ? red : blue);
    }
    engine->draw();
    // Sharing a material does not by itself join the draw calls, which gives the count to compare
    // with after merging.
    EXPECT_EQ(render::frameStats().drawCalls, 10);

    render::mergeMeshes(row);
    frames();
    const Bitmap picture = drawn();
    EXPECT_EQ(render::frameStats().drawCalls, 2);
    // Nothing is dropped by merging: 10 boxes of 12 triangles are still 120.
    EXPECT_EQ(render::frameStats().triangles, 120);
    EXPECT_EQ(row.getAllInChildren<MeshRenderer>().size(), 2u);
    // The merged boxes stay where they were, the sixth red and the seventh blue.
    for (const auto& [x, color] : {std::pair{0.5f, Color{1, 0, 0}}, {1.5f, Color{0, 0, 1}}}) {
        // Box i stands at x = i - 4.5, so the sixth (i = 5) is at 0.5 and the seventh at 1.5.
        // Their near faces are at 10 - 0.25 = 9.75.
        const Vec3 box = Camera::main()->worldToScreenPoint({x, 0, 9.75f});
        EXPECT_THAT(picture.at(int(box.x), height / 2), IsColor(color, 0.01f));
    }
}

TEST_F(Render, EdgesAreSmoothFromQualityTwo) {
    for (const int level : {1, 2}) {
        restart();
        Quality::level(level);
        addCamera();
        // The tilt makes the edges cross the pixel grid at a slant. Edges lying along the grid
        // might show no mixed pixels even with smoothing.
        addBox(5, unlit(colors::white), {2, 2, 1}).node().eulerAngles({0, 0, 30});
        const Bitmap picture = drawn();
        int between = 0;
        for (int y = 0; y < height; ++y) {
            // Counts pixels whose red lies between 0.1 and 0.9. A white box on black gives only 0
            // or 1 there unless its edges are smoothed.
            for (int x = 0; x < width; ++x) between += std::abs(picture.at(x, y).r - 0.5f) < 0.4f;
        }
        // Checks both ways: level 1 must have no mixed pixel at all, and level 2 at least one.
        EXPECT_EQ(between > 0, level >= 2) << between << " pixels between at level " << level;
    }
}

TEST_F(Render, CamerasDrawFromTheLowestDepthUp) {
    Camera& back = addCamera();
    back.backgroundColor = {0, 0, 1};
    back.cullingMask = render::layerBit(0);
    back.depth = 0;
    Camera& front = addCamera();
    // Clears depth but keeps the colours already on the screen, so the blue of the first camera
    // survives around the box.
    front.clearMode = render::ClearMode::DepthOnly;
    front.cullingMask = render::layerBit(1);
    front.depth = 1;
    Node& box = addBox(5, unlit({0, 1, 0})).node();
    box.layer = 1;
    const Bitmap picture = drawn();
    // The green middle and the blue corner together prove the order: had the back camera drawn
    // second, its background would have wiped out the box.
    EXPECT_THAT(middle(picture), IsColor(Color{0, 1, 0}, 0.01f));
    EXPECT_THAT(picture.at(2, 2), IsColor(Color{0, 0, 1}, 0.01f));
    EXPECT_EQ(Camera::main(), &back);
}

TEST_F(Render, AWillRenderListenerMayDrawAnotherCameraFirst) {
    // A camera that only draws on request looks at a red box that the main camera cannot see.
    Camera& reflected = addCamera({100, 0, 0});
    // Switched off, it takes no part in engine->draw() and draws only when render() is called on
    // it.
    reflected.enabled(false);
    reflected.cullingMask = render::layerBit(2);
    reflected.targetTexture = std::make_shared<render::RenderTexture>(16, 16);
    Node& redBox = addNode("red", {100, 0, 5});
    redBox.layer = 2;
    redBox.add<MeshRenderer>(makeMesh(MeshData::box(Vec3{4})), unlit({1, 0, 0}));

    Camera& main = addCamera();
    main.cullingMask = render::layerBit(0);
    // The target texture is used as an ordinary texture, so the screen quad shows whatever was
    // last drawn into it.
    auto shown = makeMaterial({.shader = Shader::Unlit, .texture = reflected.targetTexture});
    MeshRenderer& screen =
        addNode("screen", {0, 0, 5}).add<MeshRenderer>(makeMesh(MeshData::quad({2, 2})), shown);
    addNode("green", {3, 0, 5})
        .add<MeshRenderer>(makeMesh(MeshData::box(Vec3{1})), unlit({0, 1, 0}));
    int notices = 0;
    // Called while the main camera is being drawn, before the quad itself is. The inner render()
    // therefore fills the texture in time for the same frame. The other camera's mask leaves out
    // the quad's layer, so its drawing raises no further notice and cannot recurse.
    screen.willRender.add(&main, [&](const Ref<Camera>& by) {
        EXPECT_EQ(by.get(), &main);
        ++notices;
        reflected.render();
    });

    const Bitmap picture = drawn();
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(middle(picture), IsColor(Color{1, 0, 0}, 0.01f));
    // The green box belongs to the main camera's own view, so it also shows that the main camera
    // goes on correctly after the nested drawing.
    const Vec3 green = main.worldToScreenPoint({3, 0, 4.5f});
    EXPECT_THAT(picture.at(int(green.x), height / 2), IsColor(Color{0, 1, 0}, 0.01f));
}

TEST_F(Render, ASnapshotShowsTheSceneAsItWasOnAClearGround) {
    Camera& camera = addCamera();
    camera.enabled(false);
    MeshRenderer& box = addBox(5, unlit({1, 0, 0}), {2, 2, 1});
    const render::TexturePtr still = camera.snapshot(32, 32);
    // The scene is changed after the snapshot, in place and in colour, so a texture that followed
    // the live scene would no longer show a red box.
    box.node().position({0, 100, 0});
    box.material->color = {0, 1, 0};

    // Looks at the picture from 10 away, on a blue ground that can be seen through the clear parts
    // of the snapshot.
    Camera& viewer = addCamera({0, 0, 50});
    viewer.backgroundColor = {0, 0, 1};
    addNode("picture", {0, 0, 60})
        .add<MeshRenderer>(
            makeMesh(MeshData::quad({20, 20})),
            makeMaterial({.shader = Shader::Unlit, .texture = still, .blend = Blend::Alpha}));
    const Bitmap picture = drawn();
    EXPECT_THAT(middle(picture), IsColor(Color{1, 0, 0}, 0.01f));
    EXPECT_THAT(picture.at(width / 2 + 40, height / 2), IsColor(Color{0, 0, 1}, 0.01f));
}

TEST_F(Render, ConvertsBetweenTheWorldAndTheScreen) {
    Camera& camera = addCamera();
    camera.fieldOfView = 90;
    // With a field of view of 90 the view is as high as it is deep on each side: at depth 10, y =
    // 10 is the top edge. For x = 10 the shift is 80 × 9 / 16 = 45 pixels, giving 125. The third
    // value is the depth along the view, negative behind the camera.
    const struct {
        Vec3 world, screen;
    } cases[] = {
        {{0, 0, 10}, {80, 45, 10}},
        {{0, 10, 10}, {80, 90, 10}},
        {{10, 0, 10}, {125, 45, 10}},  // x spans 16 / 9 as far as y
        {{0, 0, -5}, {80, 45, -5}},
    };
    for (const auto& c : cases) {
        const Vec3 screen = camera.worldToScreenPoint(c.world);
        EXPECT_NEAR(glm::distance(screen, c.screen), 0, 1e-3f) << c.world.y << ", " << c.world.x;
        // Only points in front of the camera are taken back to the world.
        if (c.world.z > 0) {
            EXPECT_NEAR(glm::distance(camera.screenToWorldPoint(screen), c.world), 0, 1e-3f);
        }
    }
    const render::Ray ray = camera.screenPointToRay({80, 45});
    // The ray starts on the near plane, 0.3 ahead of the camera, and not at the camera itself.
    EXPECT_NEAR(glm::distance(ray.origin, Vec3{0, 0, 0.3f}), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(ray.direction, Vec3{0, 0, 1}), 0, 1e-4f);

    camera.orthographic = true;
    // Here the view reaches 5 up and 5 × 16 / 9 = 8.889 to the side, so x = 0.5 + 5 / 17.778 =
    // 0.78125 and y = 1. Depth does not shrink anything.
    EXPECT_NEAR(glm::distance(camera.worldToViewportPoint({5, 5, 3}), Vec3{0.78125f, 1, 3}), 0,
                1e-4f);
    // After a quarter turn the camera looks along +x, so the point {10, 0, 0} is dead ahead at
    // depth 10.
    camera.node().eulerAngles({0, 90, 0});
    EXPECT_NEAR(glm::distance(camera.worldToViewportPoint({10, 0, 0}), Vec3{0.5f, 0.5f, 10}), 0,
                1e-4f);
}

TEST_F(Render, ParticlesAreBornWhenDrawnAndDrawnInOneCall) {
    addCamera();
    // Ten births a second, each living one second, settle at about ten particles. Without variety
    // the count is steady, apart from one more or less at the edge of a step.
    const render::ParticleStyle style{.emissionRate = 10, .lifetime = 1, .variety = 0};
    auto& stream = addNode("stream", {0, 0, 5})
                       .add<render::ParticleSystem>(style, unlit(colors::white, Blend::Additive));
    auto& puff = addNode("puff", {1, 0, 5})
                     .add<render::ParticleSystem>(render::ParticleStyle{.burst = 5, .variety = 0},
                                                  unlit(colors::white, Blend::Additive));
    // The burst is born by stepping the game, so the count is asked for after this.
    frames();
    EXPECT_EQ(puff.particleCount(), 5);

    // Five seconds of steps with no drawing leave only the last second's particles.
    run(5);
    EXPECT_THAT(stream.particleCount(), testing::AllOf(testing::Ge(10), testing::Le(11)));
    EXPECT_EQ(puff.particleCount(), 0);
    const int count = stream.particleCount();
    engine->draw();
    // The burst has died out by now, and an empty system costs no call. Each particle of the
    // stream is a quad of two triangles.
    EXPECT_EQ(render::frameStats().drawCalls, 1);
    EXPECT_EQ(render::frameStats().triangles, 2 * count);

    // Stopping ends the births but not the living particles. The last of them is gone after its
    // one second, so 1.1 seconds is enough.
    stream.stop();
    run(1.1f);
    EXPECT_EQ(stream.particleCount(), 0);
}

TEST_F(Render, ParticlesBehindTheEyeAreLeftOutAndEachFrameDrawsThemWhereTheyAreNow) {
    addCamera();
    // One particle of constant size with a long life, so nothing but its position can change what
    // is seen.
    const render::ParticleStyle big{
        .burst = 1, .lifetime = 100, .startSize = 3, .endSize = 3, .variety = 0};
    Node& ahead = addNode("ahead", {0, 0, 5});
    ahead.add<render::ParticleSystem>(big, unlit(colors::white));
    addNode("behind", {0, 0, -5}).add<render::ParticleSystem>(big, unlit(colors::white));
    frames();
    engine->draw();
    // The particle behind is dropped before it is counted, which leaves one quad.
    EXPECT_EQ(render::frameStats().triangles, 2) << "only the one ahead";

    // Drawn frame after frame into the same buffers, the puff is seen where it has gone.
    EXPECT_THAT(middle(drawn()), IsColor(colors::white, 0.05f));
    // The particle goes with its node. Out at x = 8 it must leave the middle black, and on its
    // return it must be seen again, so stale vertices from an earlier frame would be noticed.
    ahead.position({8, 0, 5});
    frames();
    EXPECT_THAT(middle(drawn()), IsColor(colors::black, 0.05f));
    ahead.position({0, 0, 5});
    frames();
    EXPECT_THAT(middle(drawn()), IsColor(colors::white, 0.05f));
}

TEST_F(Render, VerticesTakeTheMaterialsColourByTintAndGlowWhileTheLightsAreOn) {
    // The vertex grey of 0.5 is multiplied by a mix of white and the material's red, as far as
    // tint says: at 0.5 the mix is {1, 0.5, 0.5} and the result {0.5, 0.25, 0.25}. Glow times
    // lights is added on top, and ghost scales the whole against the black ground.
    const struct {
        float tint, lights, ghost;
        Color seen;  // over a black background
    } cases[] = {
        {1, 0, 1, {0.5f, 0, 0}},
        {0, 0, 1, {0.5f, 0.5f, 0.5f}},
        {0.5f, 0, 1, {0.5f, 0.25f, 0.25f}},
        {1, 1, 1, {0.5f, 0, 0.5f}},
        {1, 0, 0.5f, {0.25f, 0, 0}},
    };
    for (const auto& c : cases) {
        restart();
        // Both globals are set for each row, so none depends on what the row before it left.
        render::Globals::set("_Lights", c.lights);
        render::Globals::set("_Ghost", c.ghost);
        addCamera();
        MeshData box = MeshData::box({4, 4, 1}, {0.5f, 0.5f, 0.5f});
        // Vertices are changed in the plain data, before makeMesh() turns it into a mesh.
        for (render::Vertex& corner : box.vertices) {
            corner.tint = c.tint;
            corner.glow = {0, 0, 0.5f};
        }
        auto material = unlit({1, 0, 0});
        // The material holds only the global's name, so one value can fade all materials that name
        // it.
        material->opacityGlobal = "_Ghost";
        addNode("box", {0, 0, 5.5f}).add<MeshRenderer>(makeMesh(box), material);
        EXPECT_THAT(middle(drawn()), IsColor(c.seen, 0.01f))
            << "tint " << c.tint << ", lights " << c.lights << ", ghost " << c.ghost;
    }
}

TEST_F(Render, ADecalIsLaidOnThePaintByItsAlpha) {
    // With no sun and full ambient light the surface shows its colours unchanged.
    Environment& air = Environment::current();
    air.sunColor = {0, 0, 0};
    air.ambientSky = air.ambientGround = {1, 1, 1};
    addCamera();
    auto paint = makeMaterial({.shader = Shader::PaintWithDecal, .color = {1, 0, 0}});
    paint->set("_SpecColor", colors::black);
    paint->set("_Reflection", 0.f);
    // The texel {0, 1, 1} times the decal colour {1, 1, 0} gives green, laid at alpha 0.5 over
    // red: {0.5, 0.5, 0}.
    paint->set("_DecalTex", std::make_shared<render::Texture>(Bitmap{1, 1, {0, 1, 1, 0.5f}}));
    paint->set("_DecalColor", Color{1, 1, 0});
    addBox(5, paint, {4, 4, 1});
    EXPECT_THAT(middle(drawn()), IsColor(Color{0.5f, 0.5f, 0}, 0.02f));
}

/// A shiny surface in the dark shows nothing but what it mirrors.
TEST_F(Render, ShinySurfacesMirrorTheCubeMapTheirGlobalNamesElseTheAirsGradient) {
    const struct {
        Shader shader;
        int quality;
        float share;  // of the mirrored colour, seen straight on
    } cases[] = {{Shader::Paint, 1, 0.2f}, {Shader::Paint, 0, 0.2f}, {Shader::Lit, 1, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("shader {}, quality {}", int(c.shader), c.quality));
        restart();
        // Red to the right, green above, and some blue everywhere; made after each start, as GL
        // objects are.
        const auto sides = std::make_shared<render::CubeMap>(16, [](Vec3 d) {
            return Color{d.x > 0 ? 1.f : 0.f, d.y > 0 ? 1.f : 0.f, 0.5f};
        });
        const auto grey = std::make_shared<render::CubeMap>(4, [](Vec3) {
            return Color{0.5f, 0.5f, 0.5f};
        });
        Quality::level(c.quality);
        Environment& air = Environment::current();
        air.sunColor = air.ambientSky = air.ambientGround = colors::black;
        // The same blue in all three parts makes the gradient blue in every direction, easy to
        // tell from either cube map.
        air.reflection = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
        Camera& camera = addCamera();
        auto shiny = makeMaterial({.shader = c.shader, .reflectionGlobal = "_Shine"});
        shiny->set("_SpecColor", colors::black);
        shiny->set("_Reflection", 1.f);
        MeshData box = MeshData::box(Vec3{1});
        for (render::Vertex& corner : box.vertices) corner.gloss = 1;
        const auto mesh = makeMesh(box);
        // One box in each quarter of the view. A flat face turned to the camera mirrors the ray
        // {2, 1.2, 5} into {2, 1.2, -5}, so x and y keep their signs and each box shows a
        // different corner of the map.
        const Vec2 offsets[] = {{2, 1.2f}, {-2, 1.2f}, {2, -1.2f}, {-2, -1.2f}};
        for (const Vec2 offset : offsets)
            addNode("box", {offset, 5.5f}).add<MeshRenderer>(mesh, shiny);
        const auto seen = [&](const Bitmap& picture, Vec2 offset) {
            const Vec3 at = camera.worldToScreenPoint({offset, 5});
            return picture.at(int(at.x), height - 1 - int(at.y));
        };

        Bitmap picture = drawn();
        for (const Vec2 offset : offsets) {
            EXPECT_THAT(seen(picture, offset), IsColor(Color{0, 0, c.share}, 0.03f))
                << "no cube map yet: the air's gradient";
        }
        // The material named this global before it had a texture, so the name must be looked up at
        // drawing time. Setting it to another map or back to null has to show in the next picture
        // too.
        render::Globals::setTexture("_Shine", sides);
        picture = drawn();
        for (const Vec2 offset : offsets) {
            // Mirrored back toward the camera, so what lies to its right shows on the right.
            const Color mirrored{offset.x > 0 ? 1.f : 0.f, offset.y > 0 ? 1.f : 0.f, 0.5f};
            // The upper right box mirrors {1, 1, 0.5}, which at a share of 0.2 is seen as {0.2,
            // 0.2, 0.1}.
            EXPECT_THAT(seen(picture, offset), IsColor(mirrored.shaded(c.share), 0.03f))
                << offset.x << ", " << offset.y;
        }
        render::Globals::setTexture("_Shine", grey);
        EXPECT_THAT(seen(drawn(), offsets[0]),
                    IsColor(Color{0.5f, 0.5f, 0.5f}.shaded(c.share), 0.03f));
        render::Globals::setTexture("_Shine", nullptr);
        EXPECT_THAT(seen(drawn(), offsets[0]), IsColor(Color{0, 0, c.share}, 0.03f));
    }
}

TEST_F(Render, ACubeSnapshotHoldsWhatLayAroundWhenItWasTaken) {
    const struct {
        Vec3 at;
        Color color;
        render::CubeMap::Face face;
    } around[] = {{{8, 0, 0}, {1, 0, 0}, render::CubeMap::PlusX},
                  {{-8, 0, 0}, {0, 1, 0}, render::CubeMap::MinusX},
                  {{0, 8, 0}, {0, 0, 1}, render::CubeMap::PlusY},
                  {{0, -8, 0}, {1, 1, 0}, render::CubeMap::MinusY},
                  {{0, 0, 8}, {0, 1, 1}, render::CubeMap::PlusZ},
                  {{0, 0, -8}, {1, 0, 1}, render::CubeMap::MinusZ}};
    for (const auto& each : around) {
        addNode("side", each.at)
            .add<MeshRenderer>(makeMesh(MeshData::box(Vec3{4})), unlit(each.color));
    }
    // Up and to the left, seen looking along +x.
    Node& marker = addNode("marker", {7, 2.6f, 2.6f});
    marker.add<MeshRenderer>(makeMesh(MeshData::box(Vec3{0.6f})), unlit(colors::white));
    Camera& camera = addCamera({0, 50, 0});
    camera.enabled(false);
    camera.backgroundColor = colors::black;
    // Taken from the point passed in, not from the camera's own place at y = 50.
    const render::CubeMapPtr cube = camera.cubeSnapshot(Vec3{0}, 32);
    // Moved away after the snapshot: the cube must still hold it, being a picture and not a live
    // view.
    marker.position({0, -100, 0});

    for (const auto& each : around) {
        const Bitmap face = cube->readFace(each.face);
        EXPECT_THAT(face.at(16, 16), IsColor(each.color, 0.01f)) << int(each.face);
    }
    const Bitmap ahead = cube->readFace(render::CubeMap::PlusX);
    const Vec3 toMarker = engine::normalized(Vec3{7, 2.6f, 2.6f});
    // On this face the marker lies 2.6 / 7 = 0.371 from the centre towards up and left, which is
    // (1 - 0.371) / 2 = 0.314 from the corner, or pixel 10 of 32.
    const Vec3 topLeft = render::CubeMap::directionOf(render::CubeMap::PlusX, {0.31f, 0.31f});
    EXPECT_GT(glm::dot(toMarker, topLeft), 0.999f);
    EXPECT_THAT(ahead.at(10, 10), IsColor(colors::white, 0.01f));
    // A face flipped sideways or upside down would have the marker at one of these two places.
    EXPECT_THAT(ahead.at(32 - 10, 10), IsColor(colors::black, 0.01f));
    EXPECT_THAT(ahead.at(10, 32 - 10), IsColor(colors::black, 0.01f));
}

TEST_F(Render, AMultisampledTargetSmoothsEdgesOnceTheCameraHasDrawn) {
    for (const int samples : {1, 8}) {
        restart();
        Camera& camera = addCamera();
        camera.enabled(false);
        const auto target = std::make_shared<render::RenderTexture>(96, 96, samples);
        camera.targetTexture = target;
        addBox(5, unlit(colors::white), {2, 2, 1}).node().eulerAngles({0, 0, 30});
        camera.render();
        const Bitmap picture = target->read();
        int between = 0, white = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                between += std::abs(picture.at(x, y).r - 0.5f) < 0.4f;
                white += picture.at(x, y).r > 0.99f;
            }
        }
        // Makes sure that the box was drawn. An empty picture has no mixed pixels either and would
        // pass the next check for one sample.
        EXPECT_GT(white, 100) << samples;
        EXPECT_EQ(between > 0, samples > 1) << between << " pixels between with " << samples;
        if (samples > 1) {
            // The request for 8 may be met with fewer samples, so only real multisampling is
            // required.
            EXPECT_GE(target->samples(), 2);
        }
    }
}

TEST_F(Render, AnOverlayIsDrawnLastOverEverything) {
    addCamera();
    addBox(3, unlit({1, 0, 0}), {4, 4, 1});
    auto overlay = unlit({0, 1, 0});
    // Both settings are needed: the late queue keeps the red box from being drawn over it, and
    // leaving out the depth test lets it show although it stands further away.
    overlay->renderQueue = render::queues::overlay;
    overlay->depthTest = false;
    addBox(8, overlay, {1, 1, 1});
    EXPECT_THAT(middle(drawn()), IsColor(Color{0, 1, 0}, 0.01f));
}

TEST_F(Render, TheNearestHeadlightShinesForCamerasWithPixelLights) {
    const struct {
        bool pixelLights, nearOn, farOn;
        // At distance 5 the lamp gives 2 × 0.75² = 1.125, and the paint reflects half of it. Had
        // the far lamp been chosen in the first row, the face would be black.
        float light;  // 2 × (1 - 5 / 20)² on a face square to the near lamp
    } cases[] = {
        {true, true, true, 1.125f * 0.5f},
        {false, true, true, 0},
        {true, false, false, 0},
    };
    for (const auto& c : cases) {
        restart();
        Environment& air = Environment::current();
        // With all other light gone, whatever is seen comes from a lamp.
        air.sunColor = air.ambientSky = air.ambientGround = {0, 0, 0};
        addCamera().pixelLights = c.pixelLights;
        const auto addLamp = [](Vec3 at, Vec3 angles, bool on) {
            Node& node = Scene::create("lamp");
            node.position(at);
            node.eulerAngles(angles);
            auto& lamp = node.add<render::SpotLight>();
            lamp.color = {1, 1, 1};
            lamp.intensity = 2;
            lamp.range = 20;
            lamp.enabled(on);
        };
        addLamp({0, 0, 0}, {0, 0, 0}, c.nearOn);
        // Further from the camera, and turned away: it would leave the face dark.
        addLamp({0, 0, -3}, {0, 180, 0}, c.farOn);
        // Paint shades at every pixel: a lamp's cone may miss all the corners of a face.
        auto paint = makeMaterial({.shader = Shader::Paint, .color = {0.5f, 0.5f, 0.5f}});
        paint->set("_SpecColor", colors::black);
        paint->set("_Reflection", 0.f);
        addBox(5, paint, {4, 4, 1});
        EXPECT_THAT(middle(drawn()), IsColor(Color{c.light, c.light, c.light}, 0.02f))
            << c.pixelLights << c.nearOn << c.farOn;
    }
}

TEST_F(Render, AFacingRendererTurnsItsFrontToTheCamera) {
    for (const bool facing : {false, true}) {
        restart();
        addCamera({2, 1, 0});
        // Turned so that its back is seen, which is not drawn.
        Node& node = addNode("halo", {2, 1, 5});
        node.eulerAngles({0, 180, 0});
        auto& halo = node.add<MeshRenderer>(makeMesh(MeshData::quad({2, 2})), unlit({1, 1, 0}));
        // Turns the quad for drawing whatever the node's own rotation, so the half turn above no
        // longer hides it.
        halo.facesCamera = facing;
        const Color expected = facing ? Color{1, 1, 0} : colors::black;
        EXPECT_THAT(middle(drawn()), IsColor(expected, 0.01f)) << facing;
    }
}

TEST_F(Render, ABackdropFollowsTheCameraBehindEverythingButInFrontOfTheSky) {
    Environment::current().fogColor = {0, 0, 1};
    Scene::create("sky").add<MeshRenderer>(
        nullptr, makeMaterial({.shader = Shader::Sky, .sky = {.sunSize = 0, .cloudCover = 0}}));
    // Half out of the fog, and nearer than the box that it must not hide.
    MeshData wall = MeshData::quad({80, 80}, {1, 0, 0, 0.5f});
    addNode("hills", {0, 0, 20})
        .add<MeshRenderer>(makeMesh(wall), makeMaterial({.shader = Shader::Backdrop}));
    addNode("box", {500, 0, 100})
        .add<MeshRenderer>(makeMesh(MeshData::box({20, 20, 1})), unlit({0, 1, 0}));
    // The camera stands 500 away from the backdrop's node, so the hills fill the view only if they
    // move along with it.
    addCamera({500, 0, 0});

    const Bitmap picture = drawn();
    EXPECT_THAT(middle(picture), IsColor(Color{0, 1, 0}, 0.01f)) << "the box is hidden";
    EXPECT_THAT(picture.at(2, 2), IsColor(Color{0.5f, 0, 0.5f}, 0.02f))
        << "the backdrop stayed behind, or under the sky";
}

TEST_F(Render, AMirrorShowsItsReflectionTheRightWayUp) {
    Camera& reflected = addCamera();
    reflected.cullingMask = render::layerBit(2);
    // Has the same 16:9 shape as the screen, so both cameras see the same part of the world.
    reflected.targetTexture = std::make_shared<render::RenderTexture>(64, 36);
    for (const auto& [y, color] : {std::pair{2.f, Color{1, 0, 0}}, {-2.f, Color{0, 1, 0}}}) {
        Node& half = addNode("half", {0, y, 10});
        half.layer = 2;
        half.add<MeshRenderer>(makeMesh(MeshData::quad({30, 4})), unlit(color));
    }
    Camera& main = addCamera();
    main.cullingMask = render::layerBit(0);
    // The higher depth makes this camera draw second, when the reflection for this frame is
    // already in the texture.
    main.depth = 1;
    auto glass = makeMaterial({.shader = Shader::Mirror});
    glass->set("_MirrorReflection", render::TexturePtr{reflected.targetTexture});
    // Takes a world point to its place in the reflected camera's picture. Both cameras stand at
    // the same spot, so the glass shows what would be seen there without it.
    glass->set("_ProjMatrix", reflected.projectionMatrix() * reflected.worldToCameraMatrix());
    addNode("glass", {0, 0, 5}).add<MeshRenderer>(makeMesh(MeshData::quad({20, 20})), glass);

    const Bitmap picture = drawn();
    // Bitmap rows run downwards, so the upper quarter must show the red half, which lies above y =
    // 0. An upside-down reflection would swap the two colours.
    EXPECT_THAT(picture.at(width / 2, height / 4), IsColor(Color{1, 0, 0}, 0.02f));
    EXPECT_THAT(picture.at(width / 2, height * 3 / 4), IsColor(Color{0, 1, 0}, 0.02f));
}

TEST_F(Render, EverySceneStartsWithTheFirstLightEvenWhenLoadedAgain) {
    Scene::define("first", [](Node&) {});
    Scene::define("second", [](Node&) {});
    Scene::load("first");
    // The load is carried out while frames pass, so the environment is fetched afresh after this
    // and not kept from before.
    frames();
    Environment::current().fog = true;
    // Confirms that the change took hold. Otherwise the later checks for no fog would mean
    // nothing.
    EXPECT_TRUE(Environment::current().fog);
    Scene::load("second");
    frames();
    EXPECT_FALSE(Environment::current().fog);
    Environment::current().fog = true;
    Scene::load("second");  // as when a race is restarted
    frames();
    EXPECT_FALSE(Environment::current().fog);
}

TEST_F(Render, WithNoCameraTheScreenIsBlackAndLeftReadyForTheInterface) {
    addNode("box", {0, 0, 5}).add<MeshRenderer>(makeMesh(MeshData::box(Vec3{1})), unlit({1, 1, 1}));
    // Read before drawing, because a frame without a camera still counts as drawn.
    const std::int64_t before = render::drawnFrames();
    EXPECT_THAT(middle(drawn()), IsColor(colors::black, 0));
    EXPECT_EQ(render::drawnFrames(), before + 1);
    EXPECT_EQ(render::frameStats().drawCalls, 0);
}

TEST_F(Render, TextInTheSceneIsReadFromItsFrontAndAnchoredAlongItsLine) {
    addCamera();
    auto& label = addNode("label", {0, 0, 5}).add<render::TextMesh>("IIIIIIII");
    label.size = 1;
    label.color = {1, 1, 0};
    const auto litColumns = [&](const Bitmap& picture) {
        // If nothing is lit these starting values are returned as they are, so first is greater
        // than last and last is -1. The checks below use this to detect an empty picture.
        int first = width, last = -1;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                if (picture.at(x, y).r > 0.5f) first = std::min(first, x), last = std::max(last, x);
            }
        }
        return std::pair{first, last};
    };
    const auto [left, right] = litColumns(drawn());
    ASSERT_LE(left, right) << "nothing was drawn";
    // Allows for a few pixels, since the letters need not fill their own widths evenly.
    EXPECT_NEAR((left + right) / 2, width / 2, 3) << "anchored in the middle";

    label.anchor = 0;  // the node at its left end: the line lies to the right
    const auto [fromLeft, toRight] = litColumns(drawn());
    EXPECT_GE(fromLeft, width / 2 - 2);
    EXPECT_GT(toRight, right);

    label.node().position({0, 0, -5});  // behind the camera
    // Text behind the camera must not appear mirrored in front: no column may be lit.
    EXPECT_EQ(litColumns(drawn()).second, -1);
}

}  // namespace
