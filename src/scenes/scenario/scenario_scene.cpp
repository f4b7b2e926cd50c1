#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/gpu_cacher.h"
#include "art/sound/sounds.h"
#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "engine/render/camera.h"
#include "engine/scene/animator.h"
#include "engine/ui/ui.h"
#include "modes/onboarding/scenario_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/scenario/intro_ride.h"
#include "scenes/shared/popup_screen.h"
#include "scenes/stages.h"

namespace scenes {
namespace {

using app::ApplicationController;

constexpr int introSortOrder = 700;  // under the popup and the loading overlay
constexpr const char* skipIcon = "\ue044";

/// The road's light is chosen from the race choice as the road wakes; the intro borrows it for the
/// City at night and gives it back before anything else reads it.
class BorrowedRaceChoice : public Component {
public:
    BorrowedRaceChoice()
        : level(ApplicationController::currentLevelType),
          weather(ApplicationController::currentWeatherType) {
        ApplicationController::currentLevelType = app::LevelType::City;
        ApplicationController::currentWeatherType = app::WeatherType::Night;
    }

private:
    void start() override {
        ApplicationController::currentLevelType = level;
        ApplicationController::currentWeatherType = weather;
    }

    app::LevelType level;
    app::WeatherType weather;
};

audio::Source& sound(Node& parent, std::string name, const char* clip, bool loop, float volume) {
    auto& source = parent.addChild(std::move(name)).add<audio::Source>();
    if (audio::Clips::isDefined(clip)) source.clip(clip);
    source.loop = loop;
    source.volume = volume;
    return source;
}

void buildScreen(Node& root, modes::ScenarioController& scenario) {
    auto& canvas = ui::Canvas::create(root, "intro", introSortOrder);
    auto& black = ui::add<ui::Image>(canvas.node(), "blackScreen", ui::Sprite{}, colors::black);
    black.rect().stretch();
    black.blocksPointer = false;
    scenario.blackScreen = black;

    auto skip = kit::button(canvas.node(), skipIcon, "", BIND(scenario, goToMenu));
    skip.label.term("skip");
    skip.face.rect().place(ui::anchor::bottomRight, {-4 * kit::grid::unit, 4 * kit::grid::unit},
                           skip.face.rect().size());
    scenario.skipBtn = skip.button.node();
}

/// What the menu and the first race show at once: drawn once each before the intro starts, out
/// of the intro's sight, so that the menu does not stall on its first picture.
void buildWarmUp(Node& root) {
    Node& cacherNode = root.addChild("gpuCacher");
    auto& cacher = cacherNode.add<app::GPUCacher>();
    Node& lens = cacherNode.addChild("camera");
    cacher._camera = lens.add<render::Camera>();

    Node& shelf = root.addChild("preload");
    shelf.position({0, -1000, 0});
    auto& loader = shelf.add<app::AssetGPULoader>();
    const std::string firstBike =
        ApplicationController::instance()
            ? "Cars/" + ApplicationController::instance()->cars.at(0).model
            : std::string{};
    for (const std::string& path :
         {firstBike, std::string{"Traffic/saloon"}, std::string{"Traffic/vdl_bus"},
          std::string{"Traffic/daf_xf"}}) {
        if (path.empty() || !Templates::isDefined(path)) continue;
        Node& made = Templates::instantiate(path, &shelf);
        made.setActive(false);
        loader.preloadObjs.emplace_back(made);
    }
}

}  // namespace

void buildScenarioScene(Node& root) {
    root.addChild("data").add<app::DataController>();
    root.addChild("raceChoice").add<BorrowedRaceChoice>();
    Node& holder = root.addChild("scenario");
    auto& scenario = holder.add<modes::ScenarioController>();

    Node& container = holder.addChild("sceneContainer");
    if (Templates::isDefined("Theme/City")) Templates::instantiate("Theme/City", &container);
    scenario.anim = buildIntroRide(container, scenario);
    scenario.sceneContainer = container;
    scenario.music = sound(holder, "music", art::sounds::raceMusic[1], true, 0.55f);
    scenario.carAudio = sound(holder, "carAudio", art::sounds::introRide, false, 0);

    buildScreen(root, scenario);
    buildWarmUp(root);
    // A first launch comes here, so a save that could not be read is told of at once.
    buildPopup(root);
}

}  // namespace scenes
