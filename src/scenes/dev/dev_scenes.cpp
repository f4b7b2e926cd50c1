/*
 * Defines scenes for working on models, riders and services by hand, and picks the data folder
 * that such a scene runs on. The builders share a few helpers: buildStage gives the photo scenes a
 * floor, a camera and an anchor, and buildBench puts a bike on show for the two rider benches.
 * Models come from the application's catalogue, so an ApplicationController has to exist before a
 * scene is built for a bike or tire to appear. Each builder ends by leaving a component in the
 * scene that does the actual work.
 */
#include "scenes/dev/dev_scenes.h"

#include "app/application_controller.h"
#include "app/capture/capture_tools.h"
#include "app/car_data.h"
#include "art/kit/solids.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/cube_map.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "race/bike/car_controller.h"
#include "race/bike/rider_bench.h"
#include "scenes/kit/kit.h"
#include "scenes/stages.h"
#include "services/dev/test_screens.h"

namespace scenes {
namespace {

// Used both to register the scene and to test for it in deletesPreferences, so the two cannot
// drift apart.
constexpr std::string_view analyticsScene = "analyticsdemo";
const Color backdropTone = rgb(0x1c2230), floorTone = rgb(0x2a3245);

// The list is empty when there is no application yet; callers that take the first model check for
// that.
std::vector<std::string> bikeModels() {
    std::vector<std::string> models;
    if (auto application = app::ApplicationController::instance()) {
        for (const app::CarData& bike : application->cars) models.push_back(bike.model);
    }
    return models;
}

// Names count from 1 while the index counts from 0, so index 0 gives "tire1".
std::string tireName(std::size_t index) {
    return fmt::format("tire{}", index + 1);
}

/// A tire on its rim, standing on the ground with its axle along x: a silver lip round a dark
/// face, and five spokes in the rim's colour.
void buildTire(Node& root, const app::CarTire& look) {
    // Half the width is 0.065. Lip, face, spokes and hub each stand out further along the axle, at
    // 0.069, 0.073, about 0.077 and 0.085, so that no two layers lie in the same plane and
    // flicker.
    constexpr float radius = 0.3f, width = 0.13f, rim = 0.22f, side = width / 2;
    art::Shape wheel =
        art::cylinder({-side, 0, 0}, {side, 0, 0}, radius, 48).paint(rgb(0x16171a), 0.2f);
    wheel.add(art::cylinder({-side - 0.004f, 0, 0}, {side + 0.004f, 0, 0}, rim, 48)
                  .paint(rgb(0xb4bcc6), 0.9f));
    wheel.add(art::cylinder({-side - 0.008f, 0, 0}, {side + 0.008f, 0, 0}, rim - 0.02f, 48)
                  .paint(rgb(0x2a2d33), 0.4f));
    // Five spokes 72 degrees apart make a full turn; the first points along z. The second beam
    // mirrors the tip in x for the wheel's other side.
    for (int i = 0; i < 5; ++i) {
        const float angle = float(i) * 72 * engine::pi / 180;
        const Vec3 tip{side + 0.012f, std::sin(angle) * (rim - 0.02f),
                       std::cos(angle) * (rim - 0.02f)};
        wheel.add(
            art::beam({side + 0.012f, 0, 0}, tip, {0.028f, 0.01f}).paint(look.mainColor, 0.8f));
        wheel.add(art::beam({-side - 0.012f, 0, 0}, tip * Vec3{-1, 1, 1}, {0.028f, 0.01f})
                      .paint(look.mainColor, 0.8f));
    }
    wheel.add(art::cylinder({-side - 0.02f, 0, 0}, {side + 0.02f, 0, 0}, 0.045f, 16)
                  .paint(rgb(0x9aa3ad), 0.9f));
    // Raising the centre by the radius makes the tire touch the ground at y = 0.
    root.addChild("wheel", {0, radius, 0})
        .add<render::MeshRenderer>(wheel.mesh(), render::makeMaterial());
}

/// The first bike's tires, as "Tires/tire1/model" and onwards.
std::vector<std::string> defineTireModels() {
    std::vector<std::string> names;
    auto application = app::ApplicationController::instance();
    if (!application || application->cars.empty()) return names;
    const auto& tires = application->cars.front().availableTires;
    for (std::size_t i = 0; i < tires.size(); ++i) {
        names.push_back(tireName(i));
        const std::string path = "Tires/" + names.back() + "/model";
        // Templates outlast a scene, so on a second visit the path may be taken already; the name
        // is listed either way. The look is copied into the builder, which can then run after this
        // loop has ended.
        if (!Templates::isDefined(path)) {
            Templates::define(path, [look = tires[i]](Node& root) { buildTire(root, look); });
        }
    }
    return names;
}

render::Environment studioLight() {
    render::Environment light;
    light.reflection = {rgb(0xf4f6fa), rgb(0x8a93a6), rgb(0x1c2230)};
    light.toSun = {0.5f, 1, -0.6f};
    light.sunColor = {0.9f, 0.88f, 0.84f};
    light.ambientSky = {0.7f, 0.72f, 0.8f};
    light.ambientGround = {0.4f, 0.4f, 0.42f};
    return light;
}

/// A floor, a camera that looks at "carPos" from the front quarter, and the anchor itself.
struct Stage {
    // Both refer to objects owned by the scene's tree, so a Stage is good for use while building
    // and not for keeping beyond the scene.
    render::Camera& camera;
    Node& carPos;
};
// The anchor is left empty at the floor's centre; the caller or its tool puts the model there.
Stage buildStage(Node& root, Vec3 cameraAt, Vec3 lookAt, float fieldOfView) {
    Node& floor = root.addChild("floor");
    floor.add<render::MeshRenderer>(art::disc(6, 48).paint(floorTone, 0.4f).mesh(),
                                    render::makeMaterial());
    Node& carPos = root.addChild("carPos");
    Node& lens = root.addChild("camera", cameraAt);
    lens.lookAt(lookAt);
    auto& camera = lens.add<render::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.backgroundColor = backdropTone;
    camera.environment = studioLight();
    return {camera, carPos};
}

/// One line of help along the bottom of the screen.
void hint(Node& root, std::string text) {
    auto& canvas = ui::Canvas::create(root, "hint", 10);
    auto& line = kit::label(canvas.node(), "hint", std::move(text), 24, kit::palette::muted);
    // Both anchors lie on the bottom edge, so a negative top inset reaches upward: the line runs
    // from 16 to 56 above the edge, 40 high.
    line.rect().stretch({0, 0}, {1, 0}, {.left = 24, .bottom = 16, .right = 24, .top = -56});
}

void buildStudioScene(Node& root) {
    auto stage = buildStage(root, {2.6f, 1.2f, 2.8f}, {0, 0.6f, 0}, 34);
    auto& studio = root.addChild("studio").add<app::Studio>();
    studio.cars = bikeModels();
    studio.carPos = stage.carPos;
    studio.camera = stage.camera;
    hint(root, "Space: photograph the bike    Right: the next bike");
}

// The camera looks at height 0.3, the tire's axle, from about 26 degrees off the axle's direction,
// so the rim's face is in view. The studio gets bare names such as "tire1", and defineTireModels
// has defined their templates by then.
void buildTireStudioScene(Node& root) {
    auto stage = buildStage(root, {1.15f, 0.55f, 0.55f}, {0, 0.3f, 0}, 36);
    auto& studio = root.addChild("tireStudio").add<app::TireStudio>();
    studio.cars = defineTireModels();
    studio.carPos = stage.carPos;
    studio.camera = stage.camera;
    hint(root, "Space: photograph the tire    Right: the next tire");
}

void buildCaptureScene(Node& root) {
    auto stage = buildStage(root, {2.6f, 1.2f, 2.8f}, {0, 0.6f, 0}, 34);
    const auto models = bikeModels();
    // With no catalogue or no such template the scene still opens, with an empty stage to capture.
    if (!models.empty() && Templates::isDefined("Cars/" + models.front())) {
        Node& bike = Templates::instantiate("Cars/" + models.front(), &stage.carPos);
        if (auto* controller = bike.get<race::CarController>()) app::dressForCatalogue(*controller);
    }
    root.addChild("capture").add<app::CaptureScreen>();
    hint(root, "R: start or stop capturing, one picture a frame");
}

/// A studio about the bench for the paint to mirror: two long soft lights overhead and one at
/// the side, over a dark floor that fades up into the backdrop.
render::CubeMapPtr studioReflection() {
    return std::make_shared<render::CubeMap>(64, [](Vec3 d) {
        const float up = d.y;
        // Above the horizon the tone reaches the backdrop's at up = 0.5 and stays there; at 0.25
        // it is halfway.
        Color seen = up < 0 ? lerp(rgb(0x2a3245), floorTone, std::min(-up * 4, 1.f))
                            : lerp(rgb(0x3a4458), backdropTone, std::min(up * 2, 1.f));
        // Two strips along z above, and a panel off to the right.
        const auto strip = [&](float x) {
            // Dividing by the height gives the point where the ray meets a ceiling at height 1,
            // which keeps the strips straight along z. The direction (0.36, 0.8, 0.48) gives 0.45,
            // the middle of the right strip. The floor of 0.01 avoids dividing by zero at the
            // horizon.
            return smoothStep(0.09f, 0.05f, std::abs(d.x / std::max(up, 0.01f) - x));
        };
        // The cut at 0.35 ends the strips well above the horizon. The side panel exists on +x
        // alone, centred at height 0.15. Below, the stronger of the two lights wins instead of
        // their sum, which keeps the blend within 1.
        const float overhead = up > 0.35f ? std::max(strip(-0.45f), strip(0.45f)) : 0;
        const float side = d.x > 0.6f ? smoothStep(0.35f, 0.25f, std::abs(d.y - 0.15f)) *
                                            smoothStep(0.5f, 0.35f, std::abs(d.z))
                                      : 0;
        return lerp(seen, rgb(0xf4f6fa), std::max(overhead, side * 0.8f));
    });
}

/// The first bike on show, at rest, with the goals that a bench's hands may bend toward.
void buildBench(Node& root) {
    root.addChild("floor").add<render::MeshRenderer>(art::disc(8, 48).paint(floorTone, 0.4f).mesh(),
                                                     render::makeMaterial());
    const auto models = bikeModels();
    // Without a bike the bench ends here, with the floor and no camera of its own.
    if (models.empty() || !Templates::isDefined("Cars/" + models.front())) return;
    Node& bike = Templates::instantiate("Cars/" + models.front(), &root);
    auto* controller = bike.get<race::CarController>();
    if (controller && controller->steeringTransform) {
        // As children of the steering the goals turn with it, and they mirror each other in x.
        controller->steeringTransform->addChild("rightKneeGoal", {0.3f, -0.5f, -0.2f});
        controller->steeringTransform->addChild("leftKneeGoal", {-0.3f, -0.5f, -0.2f});
    }
    Node& lens = root.addChild("camera", {0, 1.6f, -2});
    auto& camera = lens.add<render::Camera>();
    camera.fieldOfView = 60;
    camera.backgroundColor = backdropTone;
    camera.environment = studioLight();
}

void buildRiderBenchScene(Node& root) {
    buildBench(root);
    // The bench component is added after the bike and its goals, so they are already in the scene
    // when it starts.
    root.addChild("bench").add<race::Test>().reflectionTexture = studioReflection();
}

void buildIkBenchScene(Node& root) {
    buildBench(root);
    root.addChild("bench").add<race::Test1>().reflectionTexture = studioReflection();
}

// Gives each screen type a plain builder function to register; the type has to be a component that
// can be added without arguments.
template <class Screen>
void buildTestScreen(Node& root) {
    root.addChild("tests").add<Screen>();
}

void buildMoreGamesScene(Node& root) {
    auto& canvas = ui::Canvas::create(root, "moreGames", 10);
    auto& holder = ui::addRect(canvas.node(), "widget");
    holder.stretch();
    auto& screen = holder.node().add<services::TestScene>();
    screen.startScene = firstSceneName;
    auto& buttons = kit::buttonRow(canvas.node());
    // Anchored like the hint: the row spans 24 to 120 above the bottom edge.
    buttons.rect().stretch({0, 0}, {1, 0}, {.bottom = 24, .top = -120});
    kit::mainButton(buttons.node(), kit::icons::home, "Start the game",
                    BIND(screen, onBtnClickListener));
}

}  // namespace

void defineDevScenes() {
    Scene::define("studio", buildStudioScene);
    Scene::define("tirestudio", buildTireStudioScene);
    Scene::define("capture", buildCaptureScene);
    Scene::define("riderbench", buildRiderBenchScene);
    Scene::define("riderbench_ik", buildIkBenchScene);
    Scene::define("admobtest", buildTestScreen<services::AdmobTest>);
    // A string_view does not turn into a std::string by itself, hence the explicit one.
    Scene::define(std::string{analyticsScene}, buildTestScreen<services::AnalyticsDemo>);
    Scene::define("billingtest", buildTestScreen<services::BillingTest>);
    Scene::define("moregames", buildMoreGamesScene);
    Scene::define("gifts", buildTestScreen<services::level>);
}

bool deletesPreferences(std::string_view scene) {
    return scene == analyticsScene;
}

std::filesystem::path standardDataFolder(std::string_view scene) {
    const auto standard = engine::DataFolder::standard();
    if (!deletesPreferences(scene)) return standard;
    // The developers' folder is a sibling, not a child: "saves/game" becomes
    // "saves/game-developer". This relies on the standard path not ending in a separator, which
    // would leave its filename empty.
    return standard.parent_path() / (standard.filename().string() + "-developer");
}

}  // namespace scenes
