#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loader_controller.h"
#include "engine/ui/ui.h"
#include "modes/missions/missions_manager.h"
#include "modes/racing/racing_controller.h"
#include "scenes/sound_objects.h"
#include "scenes/stages.h"
#include "services/analytics/analytics.h"
#include "services/bridge/facades.h"
#include "services/bridge/vantorel_manager.h"
#include "services/publisher/qv_utils.h"

namespace scenes {
namespace {

constexpr Color night = rgb(0x0d1117), dusk = rgb(0x1d2a44), amber = rgb(0xffb21f);

Static<bool> begun;  // the first scene has been built once in this run

/// The logo on a dark sky, in front of everything, so that it can outlast its scene.
Node& buildSplash(Node& root, app::LoaderController& loader) {
    auto& canvas = ui::Canvas::create(root, "splash", 1000);
    auto& sky = ui::add<ui::Image>(canvas.node(), "sky", ui::Sprite{}, colors::white);
    sky.gradient = ui::Image::Gradient{dusk, night};
    sky.rect().stretch();

    auto& emblem = ui::add<ui::Image>(canvas.node(), "logo");
    emblem.preserveAspect = true;
    emblem.rect().place(ui::anchor::center, {0, 70}, {300, 200});
    loader.logo = emblem;

    ui::TextStyle title{.font = ui::Font::Heading, .size = 96, .letterSpacing = 0.04f};
    title.shadow = {rgb(0x000000, 0.6f), {0, -4}};
    auto& name = ui::add<ui::Text>(canvas.node(), "name", "", title, colors::white);
    name.rect().place(ui::anchor::center, {0, -90}, {900, 120});
    loader.logoName = name;

    auto& line = ui::add<ui::Image>(canvas.node(), "line", ui::Sprite{}, amber);
    line.skew = 0.5f;
    line.rect().place(ui::anchor::center, {0, -160}, {260, 6});
    return canvas.node();
}

/// The kept objects of the platform's services. The publisher's SDK takes its messages as the
/// node "QvUtils".
void buildServices(Node& root) {
    root.addChild("Analytics").add<services::Analytics>();
    root.addChild("VTAnalytics").add<services::VTAnalytics>();
    givePublisherViews(root.addChild("QvUtils").add<services::QvUtils>());
    services::VantorelManager::ensureExists();
}

/// A race entered straight from the command line runs the stored choice of mode; with none yet, it
/// is a free ride, as if the player had picked one.
void chooseModeForDirectRace(const std::string& nextScene) {
    const auto& mode = app::DataController::selectedGameType;
    if (nextScene == "game" && !engine::Prefs::hasKey(mode.key())) mode(app::GameType::FreeRide);
}

}  // namespace

void buildFirstScene(Node& root, const std::string& nextScene) {
    chooseModeForDirectRace(nextScene);
    root.addChild("data").add<app::DataController>();
    root.addChild("application").add<app::ApplicationController>().loadCatalogues();
    root.addChild("racing").add<modes::RacingController>();
    root.addChild("missions").add<modes::MissionsManager>();
    auto& loader = root.addChild("loader").add<app::LoaderController>();
    loader.nextScene = *begun ? std::string{} : nextScene;
    begun = true;
    loader.sprites = {{{"logo/emblem", "VELOCREST"}, {"logo/emblem", "极速之巅"}}};
    loader.splash = buildSplash(root, loader);
    addMenuSound(root);
    buildServices(root);
}

}  // namespace scenes
