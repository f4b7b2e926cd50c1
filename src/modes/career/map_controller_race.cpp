/*
 * Fills the map screen's panels and starts its races: the chosen race with its opponents, the
 * weathers, the mode tabs and the online rooms. A tab click goes through buttonModeClicked to
 * showModeInfo, which hides every panel, opens the one wanted and brings the game type in line
 * with the saved selection. Level, weather, lane and game type are passed to the race through the
 * static fields of ApplicationController, so they have to be set before the "game" scene loads.
 * Much of the choice is also saved through DataController, from which the panels are filled again
 * later.
 */
#include <algorithm>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "menus/custom/customize_ui_controller.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/store/store_controller.h"
#include "modes/career/map_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_controller.h"
#include "modes/onboarding/lead_guide.h"
#include "modes/onboarding/trainer_controller.h"
#include "modes/racing/racing_controller.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController, app::LevelType, app::RaceMode;
using app::WeatherType;
using menus::PopupController, menus::PopupButtonColor;

using Colors = app::GameColors;
constexpr Color tabChosen = engine::rgb(0xffb21f), tabIdle = engine::rgb(0xeef1f6);

void show(const Ref<Node>& node, bool on) {
    if (Node* each = node.get()) each->setActive(on);
}
void write(const Ref<ui::Text>& text, const std::string& value) {
    if (ui::Text* label = text.get()) label->text(value);
}
// Makes the tail of a localization key from an enumerator, so renaming an enumerator also changes
// the key that is looked up: NoNitro gives "race_opt_nonitro".
std::string lower(auto value) {
    return engine::toLower(enumName(value));
}

}  // namespace

/// The picture of a race's rules, as an icon.
const char* modeIcon(RaceMode mode) {
    switch (mode) {
        case RaceMode::Normal: return "\ue52f";
        case RaceMode::NoTraffic: return "\ue558";
        case RaceMode::NoNitro: return "\uea0b";
        case RaceMode::NoCrash: return "\ue32a";
        case RaceMode::Elimination: return "\ue15d";
        case RaceMode::Timed: return "\ue425";
        case RaceMode::Boss: return "\ue8e8";
    }
    // A value outside the enumerators, such as one cast from a number, gets the icon of a normal
    // race.
    return "\ue52f";
}

const RacerData* bossCard(RacingController& racing, const RaceData& race);
Color bossTone(const RacerData& card, const Maps& map, int before);

// The panel of the chosen race

void MapController::setCurrentRaceInfo() {
    RacingController& racing = *RacingController::instance();
    const RaceData* race = racing.currentRace();
    if (!race) return;
    const Maps& map = racing.currentMap();
    // Race ids count from 0, and lastRaceId is the race the player has reached. With last = 4,
    // races 0 to 3 are won, race 4 is open and race 5 is locked; after the final race is won, last
    // equals n.
    const int last = map.lastRaceId, chosen = map.currentRaceId, n = int(map.races.size());
    // The panels are swapped only when the race panel is not yet up. Moving from one race to the
    // next therefore just rewrites its contents, without hiding everything first.
    if (!raceInfoContainer || !raceInfoContainer->activeSelf()) {
        hideAllModeInfo();
        show(racesContainer, true);  // the map's name, progress and arrows stand over its races
        show(raceInfoContainer, true);
    }
    write(raceIcon, modeIcon(race->raceMode));
    if (ui::Text* icon = raceIcon.get())
        icon->color(last < chosen ? Colors::racePointLocked : Colors::racePointActive);
    // An elimination race is measured in seconds, so the distance label and its value are reused
    // for the time.
    if (race->raceMode == RaceMode::Elimination) {
        write(distanceLabel, app::term("time"));
        write(distance, fmt::format("{} {}", race->time, app::term("seconds")));
    } else {
        write(distanceLabel, app::term("distance"));
        write(distance, distanceText(race->distance, DataController::speedUnitKMH()));
    }
    write(raceMode,
          fmt::format("{}. {}", race->id + 1, app::term("race_opt_" + lower(race->raceMode))));
    write(raceComment, app::term("race_comment_" + lower(race->raceMode)));
    showConditions(*race);
    if (ui::RectTransform* bar = difficultyBar.get()) {
        // The right anchor is the filled share of the parent's width: a difficulty of 0.35 fills
        // 35 percent. The clamp keeps the bar inside its frame for values below 0 or above 1.
        bar->anchors({0, 0}, {std::clamp(race->difficulty, 0.f, 1.f), 1});
    }
    const bool won = race->id < last;
    write(prizeCoin, won ? "0©" : fmt::format("{}©", race->prizeCoin));
    // The final City race counts as done once the whole map is won, even without a saved bonus.
    // With n = 40 and last = 40 that is race 39, which then shows "0©" and the done mark instead
    // of the start button.
    const bool bonusDone = DataController::getRaceBonusState(map.levelType, race->id) ||
                           (map.levelType == LevelType::City && last == n && race->id == last - 1);
    write(bonusCoin, bonusDone ? "0©" : fmt::format("{}{}©", won ? "" : "+", race->bonusCoin));
    write(bonusComment, engine::replaceAll(app::term("race_bonus_" + lower(race->bonusType)), "%1",
                                           fmt::format("{}", race->bonusTime)));
    // A race without a bonus goal would show a bare "+0" where the goal and its coins stand.
    const bool hasBonus = race->bonusType != app::RaceBonusType::None;
    if (ui::Text* coins = bonusCoin.get()) coins->node().setActive(hasBonus);
    if (ui::Text* goal = bonusComment.get()) goal->node().setActive(hasBonus);
    guideToTheGarage(map, chosen);
    fillOpponents(*race);
    const bool debug = services::QVGameSdkManager::Instance().DebugMode;
    // Outside debug mode exactly one of the three is shown. With last = 4, race 5 shows the lock,
    // race 3 shows the done mark if its bonus is earned, and race 3 without its bonus can be
    // started again. Debug mode shows the start button for every race.
    show(raceLocked, !debug && last < chosen);
    show(raceDone, !debug && last >= chosen && bonusDone);
    show(raceButton, debug || (last >= chosen && !bonusDone));
    if (ui::Image* back = raceButtonBg.get()) {
        back->sprite(ui::Sprite{won ? "kit/button_steel" : "kit/button_amber"});
    }
}

/// Before the third race of the first map, a player who has not yet upgraded is sent back to the
/// garage.
void MapController::guideToTheGarage(const Maps& map, int chosen) {
    // Hidden first, so that the hint from an earlier call disappears when another race is chosen.
    // It comes back only if race id 2 is both the chosen race and the one the player has reached.
    show(mapGarageUpgrade, false);
    if (map.levelType != LevelType::Village || !DataController::shouldDisplayTrainerForUpgrade() ||
        chosen != map.lastRaceId || chosen != 2) {
        return;
    }
    if (auto* guide = newTrainerController::Instanct()) guide->StartEvent("MapGarage");
    show(mapGarageUpgrade, true);
    TrainerController::display(app::TrainingTypes::Upgrade, mapGarageButton.get(), 60, true, 0);
}

void MapController::showConditions(const RaceData& race) {
    // The flags stand in the order of conditionIcons, and the loop reads one flag for each icon.
    // An icon added to that array needs its flag at the same index. The third group, clear sky, is
    // lit only when there is neither rain nor snow.
    const bool on[] = {race.weatherType == WeatherType::Day,
                       race.weatherType == WeatherType::Evening,
                       race.weatherType == WeatherType::Night,
                       !race.rain && !race.snow,
                       race.snow,
                       race.rain,
                       race.policeRate > 0,
                       race.policeRate <= 0,
                       race.trafficRate > 0,
                       race.trafficRate <= 0};
    for (std::size_t i = 0; i < conditionIcons.size(); ++i) show(conditionIcons[i], on[i]);
}

// Shows one of three layouts: a clock for a timed race, a portrait for a boss, or the row of
// racers for the other modes. The first two blocks switch all three on or off on each call, so
// nothing of the previous race's layout is left behind.
void MapController::fillOpponents(const RaceData& race) {
    RacingController& racing = *RacingController::instance();
    const bool timed = race.raceMode == RaceMode::Timed, boss = race.raceMode == RaceMode::Boss;
    show(timedBg, timed);
    show(bossBg, boss);
    for (std::size_t k = 0; k < racerBg.size(); ++k) {
        if (Ref<ui::Image>& back = racerBg[k]; back) back->node().setActive(!timed && !boss);
    }
    if (timed) {
        // The cast drops fractions of a second before the split into minutes and seconds: 95.7
        // becomes 95 and is shown as "01:35".
        const int whole = int(race.time);
        write(timedLabel, fmt::format("{:02}:{:02}", whole / 60, whole % 60));
    } else if (boss) {
        if (const RacerData* card = bossCard(racing, race)) {
            if (ui::Image* photo = bossPhoto.get()) {
                photo->sprite(ui::Sprite{card->avatar.avatar});
                photo->color(
                    bossTone(*card, racing.currentMap(), racing.currentMap().currentRaceId));
            }
            if (ui::Image* plate = bossPlate.get()) plate->color(card->avatar.color);
            if (ui::Image* stars = bossStars.get()) {
                const ui::Sprite rank{card->stars};
                // The stars are a picture found by name. If there is none, the node is hidden and
                // its size is left alone; otherwise it takes the picture's own size.
                stars->node().setActive(rank.exists());
                stars->sprite(rank);
                if (rank.exists()) stars->rect().size(rank.size());
            }
            write(bossName, card->avatar.name);
        }
    } else {
        for (std::size_t k = 0; k < racerBg.size(); ++k) {
            // A slot beyond the end of the race's list, or a name that finds no racer, gives null.
            // Its photo is then hidden and its plate gets the empty colour, so a race with fewer
            // racers than slots still fills the row.
            const RacerData* racer =
                k < race.racers.size() ? racing.getRacerDataFromName(race.racers[k]) : nullptr;
            if (ui::Image* photo = racerPhoto[k].get()) {
                photo->node().setActive(racer != nullptr);
                if (racer) photo->sprite(ui::Sprite{racer->avatar.avatar});
            }
            if (ui::Image* back = racerBg[k].get()) {
                back->color(racer ? racer->avatar.color : Colors::racerBgEmpty);
            }
        }
    }
}

// Starts

void MapController::hideMenu(bool isRace) {
    // The common way out of the menu for the three starts below. The singletons and the menu's
    // container are tested one by one, because each may be absent from the scene.
    hide();
    if (const auto bar = menus::SharedMenusController::instance()) bar->hide();
    if (const auto menu = menus::MenuController::instance()) {
        if (menu->containerGO) menu->containerGO->setActive(false);
    }
    app::LoadingController::display(isRace, false);
    app::MenuSoundController::stopMenuMusic();
}

void MapController::gotoRace() {
    hideMenu(true);
    RacingController& racing = *RacingController::instance();
    racing.currentRacingType = app::RacingType::NormalRacing;
    DataController::selectedGameType(app::GameType::Racing);
    ApplicationController::currentGameType = app::GameType::Racing;
    ApplicationController::currentLevelType = racing.currentMap().levelType;
    // Without a current race the weather chosen earlier stays in force.
    if (const RaceData* race = racing.currentRace()) {
        ApplicationController::currentWeatherType = race->weatherType;
    }
    ApplicationController::currentLaneType = app::LaneType::Oneway;
    // The load is put off so that the loading screen raised by hideMenu is up before the scene
    // changes.
    invoke(&MapController::loadSceneDelayed, 2, "loadSceneDelayed");
}

void MapController::gotoDailyRace() {
    RacingController& racing = *RacingController::instance();
    racing.currentRacingType = app::RacingType::DailyRacing;
    DataController::selectedGameType(app::GameType::Racing);
    hideMenu(true);
    ApplicationController::currentGameType = app::GameType::Racing;
    // The level is the map this screen shows, whereas gotoRace takes it from the racing
    // controller's current map.
    ApplicationController::currentLevelType = currentMap;
    if (const RaceData* race = racing.currentRace()) {
        ApplicationController::currentWeatherType = race->weatherType;
    }
    ApplicationController::currentLaneType = app::LaneType::Oneway;
    invoke(&MapController::loadSceneDelayed, 2, "loadSceneDelayed");
}

// Starts the mode chosen on the tabs. Level and weather are not set here: getLevelSelections and
// the weather buttons have already put them into ApplicationController. The scene is loaded at
// once, not after a delay as in gotoRace.
void MapController::gotoGame() {
    const app::GameType type = ApplicationController::currentGameType;
    DataController::selectedGameType(type);
    // Starting a mode ends its introduction, so the trainer flag of that mode is cleared.
    if (type == app::GameType::Missions) DataController::shouldDisplayTrainerForFreeMode(false);
    if (type == app::GameType::Police) DataController::shouldDisplayTrainerForPoliceMode(false);
    if (type == app::GameType::Multiplayer)
        DataController::shouldDisplayTrainerForOnlineMode(false);
    if (type == app::GameType::Customizable) {
        tryCustomizableMode();  // the set-up starts the race itself
        return;
    }
    hideMenu(false);
    ApplicationController::currentLaneType = app::LaneType::Oneway;
    Scene::load("game");
}

void MapController::tryCustomizableMode() {
    if (const auto custom = menus::CustomizeUIController::instance()) custom->display();
}

void MapController::loadSceneDelayed() {
    Scene::load("game");
}

// The weathers of the shown map

const LevelWeatherData* MapController::weatherForLevel(WeatherType weather) {
    // The result points into the shown map's own list, so it must not be kept once the map changes
    // or the list is resized. Null means that the map does not offer this weather.
    for (const LevelWeatherData& each : shownLevel().weathers) {
        if (each.type == weather) return &each;
    }
    return nullptr;
}

// Takes the saved weather and lane as the current choice. It has to run before updateWeathers,
// which marks its row by currentWeatherType.
void MapController::getLevelSelections(LevelType level) {
    ApplicationController::currentLevelType = level;
    ApplicationController::currentWeatherType = DataController::getSelectedWeatherForLevel(level);
    ApplicationController::currentLaneType = DataController::selectedLaneType();
}

// Redraws the weather rows after each opening, click or purchase. Row k takes its price from entry
// k but its lock and score from the row's own type, so the two lists must keep the same order. The
// loop ends with the shorter list.
void MapController::updateWeathers() {
    std::vector<LevelWeatherData>& entries = shownLevel().weathers;
    const WeatherType chosen = DataController::getSelectedWeatherForLevel(currentMap);
    for (std::size_t k = 0; k < weathers.size() && k < entries.size(); ++k) {
        LevelWeatherData& entry = entries[k];
        const WeatherUI& row = weathers[k];
        entry.isUnlocked = DataController::isWeatherUnlockedForLevel(currentMap, row.type);
        show(row.lockGO, !entry.isUnlocked);
        // The same two labels serve both states: an unlocked weather shows its high score for the
        // selected lane type, a locked one shows the coin sign and its price.
        write(row.icon, entry.isUnlocked ? "\ue838" : "©");
        write(row.score,
              formatThousands(double(
                  entry.isUnlocked ? DataController::getHighScore(
                                         currentMap, row.type, DataController::selectedLaneType())
                                   : entry.price)));
        // The row of the current weather is picked. If the map does not offer that weather, the
        // saved one is picked instead, provided the rows and entries match in number. The picked
        // row also decides whether the next or the buy button is shown.
        const bool picked = ApplicationController::currentWeatherType == row.type ||
                            (row.type == chosen && weathers.size() == entries.size() &&
                             !weatherForLevel(ApplicationController::currentWeatherType));
        show(row.selection, picked);
        if (picked) {
            show(weatherNextButton, entry.isUnlocked);
            show(weatherBuyButton, !entry.isUnlocked);
        }
    }
}

void MapController::buttonWeatherClicked(WeatherType weather) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    ApplicationController::currentWeatherType = weather;
    const LevelWeatherData* entry = weatherForLevel(weather);
    // A locked weather becomes current, so that it is highlighted and can be bought, but it is not
    // saved. The map's saved weather thus stays one the player owns.
    if (entry && DataController::isWeatherUnlockedForLevel(currentMap, weather)) {
        DataController::setSelectedWeatherForLevel(currentMap, weather);
    }
    updateWeathers();
}

void MapController::buttonBuyWeather() {
    const LevelWeatherData* entry = weatherForLevel(ApplicationController::currentWeatherType);
    if (!entry) return;
    // Having exactly the price is enough. With less, nothing is bought and the popup offers the
    // way to the coin store; the choice is kept, so the player can press buy again afterwards.
    if (DataController::coins() < entry->price) {
        PopupController::display(app::term("warning"), app::term("notenoughcoinsforitem"));
        PopupController::addButton(app::term("no"), nullptr, PopupButtonColor::GRAY);
        PopupController::addButton(
            app::term("yes"), [] { menus::StoreController::display(menus::StoreTypes::Coin); },
            PopupButtonColor::YELLOW);
        return;
    }
    DataController::removeCoins(entry->price, app::CoinTransactionType::LEVELPURCHASE);
    DataController::unlockWeatherForLevel(currentMap, entry->type);
    DataController::setSelectedWeatherForLevel(currentMap,
                                               ApplicationController::currentWeatherType);
    // Runs after the unlock is saved, because the rows read their lock state from DataController;
    // the buy button then gives way to the next button.
    updateWeathers();
    app::playMenuSound(app::AudioType::UI_PURCHASE);
}

// The mode tabs

void MapController::lockTabs() {
    const float level = DataController::level();
    // Starts at 1 because the first tab has no level requirement. If tabLevels[t] is 8, a level of
    // 7.9 leaves the tab locked and 8 opens it.
    for (std::size_t t = 1; t < modeToggles.size(); ++t) {
        Node* toggle = modeToggles[t].get();
        if (!toggle) continue;
        const bool open = level >= tabLevels[t];
        if (auto* button = toggle->get<ui::Button>()) button->interactable(open);
        if (Node* arrow = toggle->find("arrow")) arrow->setActive(open);
        if (Node* lock = toggle->find("Lock")) {
            lock->setActive(!open);
            if (Node* text = lock->find("Text")) {
                text->get<ui::Text>()->text(std::to_string(int(tabLevels[t])));
            }
        }
    }
}

void MapController::buttonModeLockClicked(MapTab tab) {
    PopupController::display(app::term("warning"),
                             app::term("reachtounlockmode", int(tabLevels[std::size_t(tab)])));
    PopupController::addButton(app::term("ok"), nullptr, PopupButtonColor::YELLOW);
}

void MapController::buttonModeClicked(MapTab tab) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    hideAllModeInfo();
    if (tab != MapTab::Daily) {
        const bool custom = tab == MapTab::Customizable;
        // A locked customizable mode must not become the current game type, since gotoGame would
        // start whatever is set there.
        if (!custom || !DataController::customizableModeLocked()) {
            ApplicationController::currentGameType = app::GameType(
                parseEnum<app::GameType>(enumName(tab)).value_or(app::GameType::Racing));
        }
    }
    if (tab == MapTab::Police && DataController::shouldDisplayTrainerForPoliceMode()) {
        DataController::shouldDisplayRaceForPoliceMode(true);
    }
    showModeInfo(tab);
}

void MapController::hideAllModeInfo() {
    // Leaving the panels ends a search begun here; otherwise a late match could start a duel while
    // the player is on another tab. It comes before the loop because cancelling shows roomGO
    // again.
    if (searchStartedHere && *MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    for (const Ref<Node>* panel :
         {&racesContainer, &weathersContainer, &customizableContainer, &onlineContainer,
          &dailyContainer, &raceInfoContainer, &roomInfoContainer}) {
        show(*panel, false);
    }
}

void MapController::showModeInfo(MapTab tab) {
    hideAllModeInfo();
    // Remembered so that scrollToModes can reopen the same tab after a change of map.
    shownTab = tab;
    for (std::size_t t = 0; t < modeToggles.size(); ++t) {
        Node* toggle = modeToggles[t].get();
        Node* label = toggle ? toggle->find("arrow/label") : nullptr;
        if (ui::Text* text = label ? label->get<ui::Text>() : nullptr) {
            text->color(t == std::size_t(tab) ? tabChosen : tabIdle);
        }
    }
    switch (tab) {
        case MapTab::Racing:
            show(racesContainer, true);
            DataController::selectedGameType(app::GameType::Racing);
            buttonGoRaceList();
            show(racesContainer, true);
            break;
        case MapTab::Missions:
        case MapTab::Police:
        case MapTab::Customizable: {
            // While the mode is locked, only its own panel appears; the weathers and the saved
            // game type are left as they were.
            if (tab == MapTab::Customizable && DataController::customizableModeLocked()) {
                show(customizableContainer, true);
                break;
            }
            const std::string mode = lower(tab);
            show(weathersContainer, true);
            DataController::selectedGameType(
                parseEnum<app::GameType>(enumName(tab)).value_or(app::GameType::Racing));
            write(weatherTitle, app::term("mode" + mode + "title"));
            write(weatherComment, app::term("mode" + mode + "comment"));
            // Loads the saved choice into ApplicationController first, since updateWeathers
            // highlights from there.
            getLevelSelections(DataController::selectedLevel());
            updateWeathers();
            break;
        }
        case MapTab::Multiplayer:
            show(onlineContainer, true);
            DataController::selectedGameType(app::GameType::Multiplayer);
            // Room indices advance by five for each map: map 2 opens at room 10 and map 3 at 15.
            // Maps from 4 on also open at 15.
            setCurrentRoomInfo(currentMapId < 4 ? 5 * currentMapId : 15);
            break;
        case MapTab::Daily: show(dailyContainer, true); break;
    }
    // Follows the saved type, which the branches above have updated. The daily tab and the locked
    // customizable tab save nothing, so the previous type remains.
    ApplicationController::currentGameType = DataController::selectedGameType();
}

void MapController::buttonRoomClicked(int point) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    setCurrentRoomInfo(roomIndexOf(currentMapId, point));
    Node* points = shownLevel().racePoints.get();
    // The map's points are found by node name, which is 100 plus the number: point 3 is the child
    // "103".
    scrollToRacePoint(points ? points->find(std::to_string(100 + point)) : nullptr);
}

void MapController::setCurrentRoomInfo(int roomIndex) {
    const auto& rooms = ApplicationController::instance()->syncedData.gameTypes;
    show(roomInfoContainer, true);
    // Kept even when the index is not in the list yet, so that onMultiPlayerSettingsReceived can
    // show this room once the list has come.
    shownRoom = roomIndex;
    // Before the room list is synced, any index is out of range. The labels are blanked and the
    // selected room is left unchanged.
    if (roomIndex < 0 || roomIndex >= int(rooms.size())) {
        for (const Ref<ui::Text>* text : {&roomTitle, &roomOnline, &roomPrize, &roomDistance}) {
            write(*text, "");
        }
        return;
    }
    const app::MultiPlayerGameType& room = rooms[std::size_t(roomIndex)];
    // Another room while searching: the search was for the room left.
    if (searchStartedHere && *MultiplayerConnection::isSearching &&
        MultiplayerConnection::SelectedRoomType->RoomID != room.RoomID) {
        buttonCancelSearchClicked();
    }
    // Assigned only after the comparison above, which needs the room the search was started for;
    // set earlier, the two ids would always be equal.
    MultiplayerConnection::SelectedRoomType = room;
    write(roomTitle, room.Name);
    if (ui::Text* title = roomTitle.get()) title->color(room.Color);
    write(roomOnline, formatThousands(room.Online));
    write(roomPrize, formatThousands(room.Bet) + "©");
    write(roomDistance,
          distanceText(float(room.TargetDistance) * 1000, DataController::speedUnitKMH()));
    // A negative lastRaceId closes the map's room: the lock takes the place of the find button, so
    // no search can be started from it.
    const bool closed = RacingController::instance()->currentMap().lastRaceId < 0;
    show(roomLockGO, closed);
    show(findButtonGO, !closed);
    if (MultiPlayerController* ladder = multiplayerController.get()) {
        ladder->calculateReset();
        ladder->SetMultiplayerInformation();
    }
}

/// After a change of map the player stays on the tab they were on, now for the new map.
void MapController::scrollToModes() {
    mapScrollPos = 0;
    showModeInfo(shownTab);
}

void MapController::goToVIPPanel() {
    menus::StoreController::display(menus::StoreTypes::Vip);
}

void MapController::updateVipLockLabel() {
    write(customizableVipLock, app::term("requirevip", 5));
}

}  // namespace modes
