#include "scenes/game_setup.h"

#include <stdexcept>

#include "app/utilities.h"
#include "art/sound/sounds.h"
#include "engine/platform/system.h"
#include "engine/ui/text.h"
#include "modes/racing/race_data.h"
#include "race/bike/bike_templates.h"
#include "race/road/road_templates.h"
#include "race/traffic/traffic_templates.h"
#include "scenes/dev/dev_scenes.h"
#include "scenes/race/run_screens.h"
#include "scenes/shared/loading_screen.h"
#include "scenes/stages.h"
#include "standins/standins.h"

namespace scenes {
namespace {

void defineScenes(const GameOptions& options) {
    Scene::define(firstSceneName, [options](Node& root) { buildFirstScene(root, options.scene); });
    Scene::define("scenario", buildScenarioScene);
    Scene::define("mainmenu", buildMenuScene);
    Scene::define("game", buildRaceScene);
    defineDevScenes();
}

void defineTemplates() {
    race::defineBikeTemplates();
    race::defineTrafficTemplates();
    race::defineRoadTemplates();
    defineRunTemplates();
    defineLoadingTemplate();
}

/// In prices "©" is the coin and "®" the ticket.
void defineSymbols() {
    ui::Text::defineSymbol(U'©', ui::Sprite{"icons/coin"});
    ui::Text::defineSymbol(U'®', ui::Sprite{"icons/ticket"});
}

}  // namespace

void startGame(const GameOptions& options) {
    const engine::Platform platform = engine::System::platform();
    app::PlatUtils::isWechat = platform == engine::Platform::minigame;
    standins::install(platform);
    standins::installMatchService(options.server);
    defineScenes(options);
    defineTemplates();
    art::defineSounds();
    defineSymbols();
    // The career is read when the first scene is built; a fault in it stops the start here, as
    // one in the bikes does, rather than leaving a blank first scene.
    modes::RaceCatalogue::load();
    if (!options.scene.empty() &&
        (!Scene::isDefined(options.scene) || options.scene == firstSceneName)) {
        throw std::runtime_error(fmt::format("There is no scene \"{}\".", options.scene));
    }
    Scene::load(firstSceneName);
}

}  // namespace scenes
