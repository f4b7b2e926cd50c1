/*
 * Fills seven map buttons with progress, a leader portrait and a lock, and turns a click on an
 * open one into the map choice for the rest of the game. display() does the whole refresh each
 * time the screen opens, taking race progress from RacingController and DataController. A button's
 * node name ties it to a map, while its position in mapButtons ties it to an unlock level, so name
 * and position have to agree. The lock state also decides which click handler the button gets: one
 * leads on to mode selection, the other to a popup.
 */
#include "modes/gangs/gangs_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "modes/career/map_controller.h"
#include "modes/freeride/free_ride_controller.h"
#include "modes/onboarding/trainer_controller.h"
#include "modes/racing/racing_controller.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController, app::LevelType;
using menus::MenuController, menus::PopupController;

// Positions in mapButtons, which follow the same order as the levels in unlockLevel().
constexpr std::size_t village = 0, city = 3;

void showChild(Node& button, std::string_view path, bool on) {
    if (Node* child = button.find(path)) child->setActive(on);
}

ui::Text* textAt(Node& button, std::string_view path) {
    Node* child = button.find(path);
    return child ? child->get<ui::Text>() : nullptr;
}

// The node name is parsed as an enum name. A name that is no LevelType gives Village, so a
// misnamed button would show and open that map.
LevelType levelOf(const Node& button) {
    return parseEnum<LevelType>(button.name).value_or(LevelType::Village);
}

}  // namespace

// Each race can give one win and one bonus, hence 2 * raceCount. With lastRaceId 3, one bonus and
// 10 races it is 4 / 20, shown as "%20". The early return also keeps a raceCount of 0 out of the
// division.
std::string completionText(int lastRaceId, int bonusesWon, int raceCount) {
    if (lastRaceId <= 0 || raceCount <= 0) return "%0";
    const float percent = float(bonusesWon + lastRaceId) / float(2 * raceCount) * 100;
    return "%" + formatFixed(percent, 0);
}

// Setting the thresholds to 0 is enough to open the gangs, because display() compares the player's
// level with them afresh on each opening. It has to run before that loop.
void GangsController::openLocksOfOldInstalls() {
    if (oldInstallsChecked) return;
    oldInstallsChecked = true;
    if (ApplicationController::GetFirstLaunchBuildVersionIntValue() <= 144) {
        desertUnlockLevel = winterUnlockLevel = cityUnlockLevel = 0;
        winter2UnlockLevel = city2UnlockLevel = desert2UnlockLevel = 0;
    }
}

// index must be 0 to 6, a position in mapButtons. The table is built on each call, so it picks up
// thresholds that have been set to 0.
int GangsController::unlockLevel(std::size_t index) const {
    const int levels[] = {0,
                          desertUnlockLevel,
                          winterUnlockLevel,
                          cityUnlockLevel,
                          winter2UnlockLevel,
                          city2UnlockLevel,
                          desert2UnlockLevel};
    return levels[index];
}

bool GangsController::isOpen() const {
    return container && container->activeSelf();
}

void GangsController::display() {
    openLocksOfOldInstalls();
    MenuController::menuState = app::MenuState::GANGS_MENU;
    container->setActive(true);
    const auto racing = RacingController::instance();
    for (std::size_t i = 0; i < mapButtons.size(); ++i) {
        Node& button = *mapButtons[i];
        const Maps* map = racing ? racing->getMapFromLevelType(levelOf(button)) : nullptr;
        // Stays "%0" when there is no racing controller or it knows no such map; the lock is still
        // worked out below.
        std::string percent = "%0";
        if (map) {
            showLeader(button, *map);
            int bonuses = 0;
            for (int race = 0; race < int(map->races.size()); ++race) {
                if (DataController::getRaceBonusState(map->levelType, race)) ++bonuses;
            }
            percent = completionText(map->lastRaceId, bonuses, int(map->races.size()));
        }
        if (auto* label = textAt(button, "percentBack/percent")) label->text(percent);
        // Village is open at any level. The others need the level to reach their threshold: with 8
        // for the second button, 7.9 is still locked and 8 opens it.
        const bool open = i == village || DataController::level() >= float(unlockLevel(i));
        SetMenuButtonState(button, open, i != village && i != city, unlockLevel(i));
    }
    if (DataController::shouldDisplayTutorialForGangSelect()) {
        // Cleared before the hint is scheduled, so later openings don't repeat it.
        DataController::shouldDisplayTutorialForGangSelect(false);
        invoke(&GangsController::pointAtFirstGang, 0.3f, "pointAtFirstGang");
    }
}

void GangsController::pointAtFirstGang() {
    if (!mapButtons[0]) return;
    TrainerController::display(app::TrainingTypes::ShowFirstRaceFromRaceSelect,
                               mapButtons[0]->find("leader"), 100, true, 0);
}

// Leaves the picture as it is unless the map's last race is a boss race whose first racer is known
// and the button has a leader image.
void GangsController::showLeader(Node& button, const Maps& map) {
    if (map.races.empty() || map.races.back().raceMode != app::RaceMode::Boss) return;
    const RaceData& boss = map.races.back();
    if (boss.racers.empty()) return;
    const RacerData* leader = RacingController::instance()->getRacerDataFromName(boss.racers[0]);
    Node* holder = button.find("leader");
    auto* image = holder ? holder->get<ui::Image>() : nullptr;
    if (!leader || !image) return;
    image->sprite(ui::Sprite{leader->avatar.avatar});
    image->setNativeSize();
    // Only avatar20 is hidden this way, coloured black until just the boss race is left: with 10
    // races, black up to lastRaceId 8 and white from 9.
    const bool unseen =
        leader->avatar.avatar == "avatar20" && map.lastRaceId < int(map.races.size()) - 1;
    image->color(unseen ? colors::black : colors::white);
}

void GangsController::SetMenuButtonState(Node& button, bool state, bool saturateLeader,
                                         int lockLevel) {
    // Debug mode overrides the lock ahead of both the look and the click handler, so the two
    // agree.
    if (services::QVGameSdkManager::Instance().DebugMode) state = true;
    showChild(button, "percentBack", state);
    showChild(button, "bottomBar/title", state);
    showChild(button, "bottomBar/lock", !state);
    showChild(button, "bottomBar/lockTitle", !state);
    // The pictures themselves are left as they are; the veils show the lock.
    (void)saturateLeader;
    showChild(button, "half_transparent", state);
    showChild(button, "half_transparent_bw", !state);
    if (!state) {
        if (auto* title = textAt(button, "bottomBar/lockTitle")) {
            title->text(std::to_string(lockLevel) + " " + term("Level"));
        }
    }
    auto* control = button.get<ui::Button>();
    if (!control) return;
    // Each opening of the screen comes through here. Without the clear, handlers would pile up,
    // and a gang that has since opened would still show the locked popup.
    control->onClick.clear();
    if (state) {
        control->onClick.add(BIND(*this, OnButtonMapClicked, button));
    } else {
        control->onClick.add(BIND(*this, showLockedPopup, button));
    }
}

// Builds its sentence from the button's own labels, so it relies on SetMenuButtonState having
// written lockTitle, e.g. 13 and the word for level. A missing label leaves its part empty.
void GangsController::showLockedPopup(Node& button) {
    const auto* title = textAt(button, "bottomBar/title");
    const auto* lock = textAt(button, "bottomBar/lockTitle");
    PopupController::display(term("warning"), (title ? title->text() : std::string{}) +
                                                  term("need") + " " +
                                                  (lock ? lock->text() : std::string{}));
    PopupController::addButton(term("ok"), {}, menus::PopupButtonColor::GRAY);
}

void GangsController::hide() {
    if (container) container->setActive(false);
}

void GangsController::OnButtonBackClicked() {
    app::playMenuSound(app::AudioType::UI_BACK);
    hide();
    MenuController::menuState = app::MenuState::PLAYNOWSCREEN;
    if (const auto menu = MenuController::instance()) menu->displayActiveScreen();
}

// The map choice, menuState and isGangSelected are all set before displayActiveScreen(), so the
// screen it brings up finds the new map.
void GangsController::OnButtonMapClicked(Node& button) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    currentMap = levelOf(button);
    ApplicationController::currentLevelType = currentMap;
    DataController::selectedLevel(currentMap);
    hide();
    MenuController::menuState = app::MenuState::MODESELECT;
    if (const auto map = MapController::instance()) map->setCurrentMapId(currentMap);
    isGangSelected = true;
    if (const auto menu = MenuController::instance()) menu->displayActiveScreen();
}

void GangsController::OnButtonStartRace(Node& button) {
    // The police screen starts chases in just this way.
    if (const auto police = PoliceController::instance()) {
        // The button's name goes through levelOf() and back to text, so an unknown name is passed
        // on as Village.
        police->OnButtonStartRace(std::string{enumName(levelOf(button))});
    }
}

}  // namespace modes
