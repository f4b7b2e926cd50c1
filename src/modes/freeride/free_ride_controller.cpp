/*
 * Runs the screen where a free ride or a police chase is started, and the panel that starts the
 * daily race. The mode given to MapRideController decides which labels of the map buttons are
 * filled and locked, so one set of methods serves both screens. A start puts the menu away, stores
 * game type, level, weather and lane in the shared controllers, and loads the "game" scene after a
 * delay. The daily race takes the same path, but its level and weather come from the
 * RacingController.
 */
#include "modes/freeride/free_ride_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/platform/localization.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "modes/freeride/daily_races_controller.h"
#include "modes/racing/racing_controller.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController, app::LevelType;
using menus::MenuController;

// In the same order as mapButtons and the unlock levels in showLocks; results and locks are
// matched by index alone.
constexpr LevelType maps[] = {LevelType::Village, LevelType::Desert, LevelType::Winter,
                              LevelType::City};

void showChild(Node& button, std::string_view path, bool on) {
    if (Node* child = button.find(path)) child->setActive(on);
}

// Null if either the child or its text is absent, so callers can skip a label that a button does
// not have.
ui::Text* textAt(Node& button, std::string_view path) {
    Node* child = button.find(path);
    return child ? child->get<ui::Text>() : nullptr;
}

}  // namespace

std::string distanceText(float kilometres) {
    return fmt::format("{} KM", formatFixed(kilometres, 1));
}

void leaveMenuForRace() {
    if (const auto bar = menus::SharedMenusController::instance()) bar->hide();
    if (const auto daily = DailyRacesController::instance()) daily->hide();
    if (const auto menu = MenuController::instance()) {
        menu->hideActiveScreen();
        if (menu->containerGO) menu->containerGO->setActive(false);
    }
    app::LoadingController::display(false, false);
    app::MenuSoundController::stopMenuMusic();
}

bool MapRideController::isOpen() const {
    return container && container->activeSelf();
}

void MapRideController::start() {
    // Players whose first launched build was 144 or lower have no level requirements: with all
    // three thresholds at 0, a level above 0 opens every map.
    if (ApplicationController::GetFirstLaunchBuildVersionIntValue() <= 144) {
        dessertUnlockLevel = winterUnlockLevel = cityUnlockLevel = 0;
    }
}

void MapRideController::onEnable() {
    // The lock titles are made of a term and a number.
    listen(engine::Localization::changed, [this] {
        // A closed screen needs no update, because display() writes the lock titles afresh.
        if (isOpen()) showLocks();
    });
}

void MapRideController::display() {
    MenuController::menuState = state;
    container->setActive(true);
    showResults();
    showLocks();
    // Opening the screen is enough to end the mode's introduction, whether or not a ride is
    // started.
    if (mode == app::GameType::FreeRide) {
        DataController::shouldDisplayTrainerForFreeMode(false);
    } else {
        DataController::shouldDisplayTrainerForPoliceMode(false);
    }
}

void MapRideController::hide() {
    if (container) container->setActive(false);
}

void MapRideController::showResults() {
    for (int i = 0; i < 4; ++i) {
        // The button is dereferenced without a test, so all four entries of mapButtons must be set
        // before the screen is displayed.
        Node& button = *mapButtons[std::size_t(i)];
        if (mode == app::GameType::FreeRide) {
            if (auto* title = textAt(button, "titleBack/title")) {
                title->text(distanceText(DataController::getCustomRaceMaxDistance(maps[i])));
            }
        } else {
            if (auto* distance = textAt(button, "bottomBar/distance")) {
                distance->text(distanceText(DataController::getPoliceRaceMaxDistance(maps[i])));
            }
            if (auto* police = textAt(button, "bottomBar/police")) {
                police->text(std::to_string(DataController::getPoliceRaceMaxEliminated(maps[i])));
            }
        }
    }
}

void MapRideController::showLocks() {
    const bool debug = services::QVGameSdkManager::Instance().DebugMode;
    const float level = DataController::level();
    const float unlock[] = {0, dessertUnlockLevel, winterUnlockLevel, cityUnlockLevel};
    // The first map has no lock, so the loop starts at 1; the 0 at the head of the thresholds only
    // keeps the indices in step.
    for (int i = 1; i < 4; ++i) {
        lock(*mapButtons[std::size_t(i)], debug || level > unlock[i], unlock[i]);
    }
}

// Switches a button between its results and its lock. Every part is set in both directions, so a
// map that has since been opened gets its labels, colours and clicks back when the screen is next
// displayed.
void MapRideController::lock(Node& button, bool open, float level) {
    const std::string lockTitle = term("Level") + " " + engine::formatGeneral(level);
    if (mode == app::GameType::FreeRide) {
        showChild(button, "titleBack/title", open);
        showChild(button, "titleBack/lock", !open);
        showChild(button, "titleBack/lockTitle", !open);
        if (auto* title = textAt(button, "titleBack/lockTitle")) title->text(lockTitle);
    } else {
        for (const char* shownWhenOpen : {"bottomBar/labelDistance", "bottomBar/distance",
                                          "bottomBar/labelPolice", "bottomBar/police"}) {
            showChild(button, shownWhenOpen, open);
        }
        showChild(button, "bottomBar/lock", !open);
        showChild(button, "bottomBar/lockTitle", !open);
        if (auto* title = textAt(button, "bottomBar/lockTitle")) title->text(lockTitle);
    }
    if (auto* control = button.get<ui::Button>()) control->interactable(open);
    // Reaches all images below the button, so the whole picture of a locked map turns grey and not
    // just its frame.
    for (auto* image : button.getAllInChildren<ui::Image>()) image->greyscale = !open;
}

void MapRideController::OnButtonStartRace(const std::string& buttonMap) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    leaveMenuForRace();

    // The button passes its map by name, which must be spelled like the enumerator; an unknown
    // name starts a ride in Village.
    const LevelType map = parseEnum<LevelType>(buttonMap).value_or(LevelType::Village);
    const auto weather = app::WeatherType(Random::range(0, 3));
    ApplicationController::currentGameType = mode;
    DataController::selectedGameType(mode);
    DataController::selectedLevel(map);
    // The random weather is also saved as the map's selection, so it replaces the one chosen there
    // before.
    DataController::setSelectedWeatherForLevel(map, weather);
    ApplicationController::currentLevelType = map;
    ApplicationController::currentWeatherType = weather;
    ApplicationController::currentLaneType = app::LaneType::Oneway;
    // Everything the race reads is set by now; the delay leaves the loading screen in view before
    // the scene changes.
    invoke(&MapRideController::loadSceneDelayed, 2, "loadSceneDelayed");
}

void MapRideController::loadSceneDelayed() {
    Scene::load("game");
}

void MapRideController::OnButtonBackClicked() {
    app::playMenuSound(app::AudioType::UI_BACK);
    hide();
    MenuController::menuState = app::MenuState::PLAYNOWSCREEN;
    if (const auto menu = MenuController::instance()) menu->displayActiveScreen();
}

// The daily race

bool DailyRacesController::isOpen() {
    // Static, so it can be asked when the scene has no daily panel; the answer is then false.
    const auto panel = instance();
    return panel && panel->container && panel->container->activeSelf();
}

void DailyRacesController::display() {
    container->setActive(true);
}

void DailyRacesController::hide() {
    if (container) container->setActive(false);
}

void DailyRacesController::OnButtonClose() {
    app::playMenuSound(app::AudioType::UI_BACK);
    hide();
}

void DailyRacesController::gotoDailyRace() {
    // Takes the steps of leaveMenuForRace one by one, because the loading screen is given true as
    // its first argument here and false there.
    if (const auto bar = menus::SharedMenusController::instance()) bar->hide();
    hide();
    if (const auto menu = MenuController::instance()) {
        menu->hideActiveScreen();
        if (menu->containerGO) menu->containerGO->setActive(false);
    }
    app::LoadingController::display(true, false);
    app::MenuSoundController::stopMenuMusic();
    RacingController& racing = *RacingController::instance();
    racing.currentRacingType = app::RacingType::DailyRacing;
    ApplicationController::currentGameType = app::GameType::Racing;
    DataController::selectedGameType(app::GameType::Racing);
    ApplicationController::currentLevelType = racing.currentMap().levelType;
    // Without a current race, the weather set earlier is kept.
    if (const RaceData* race = racing.currentRace()) {
        ApplicationController::currentWeatherType = race->weatherType;
    }
    ApplicationController::currentLaneType = app::LaneType::Oneway;
    invoke(&DailyRacesController::loadSceneDelayed, 2, "loadSceneDelayed");
}

void DailyRacesController::loadSceneDelayed() {
    Scene::load("game");
}

}  // namespace modes
