/*
 * Drives the career map screen: which map is on show, how its points are painted and where the
 * view scrolls. Opening the screen settles the map first, then repaints it and lands either on the
 * race list or on the racing tab. The chosen map is kept as a type and as an index that must
 * agree, and the racing controller is told of it before any point is painted, because colours and
 * progress are read from its current map. Scrolling is only requested by the click handlers; the
 * per-frame update carries it out.
 */
#include "modes/career/map_controller.h"

#include <algorithm>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/platform/system.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "modes/gangs/gangs_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/racing/racing_controller.h"
#include "services/publisher/qv_ad_manager.h"
#include "services/publisher/qv_game_sdk_manager.h"
#include "services/publisher/qv_utils.h"

namespace modes {
namespace {

constexpr int mapAdPlacement = 10;  // the map's banner and its interstitial

using app::ApplicationController, app::DataController, app::LevelType, app::RaceMode;
using menus::MenuController, menus::PopupController, menus::PopupButtonColor;

using Colors = app::GameColors;

// Like the two helpers below, does nothing when the reference holds no object, so callers can pass
// optional scene parts unchecked.
void show(const Ref<Node>& node, bool on) {
    if (Node* each = node.get()) each->setActive(on);
}
void write(const Ref<ui::Text>& text, const std::string& value) {
    if (ui::Text* label = text.get()) label->text(value);
}
void tint(Node& point, std::string_view child, Color color) {
    if (Node* part = point.find(child)) {
        if (auto* image = part->get<ui::Image>()) image->color(color);
    }
}
/// A point's face ("bg", and "selected" where it has one) and the line that leads to it.
void paint(Node& point, Color face, Color line) {
    tint(point, "bg", face);
    tint(point, "selected", face);
    tint(point, "line", line);
}

}  // namespace

const char* modeIcon(RaceMode mode);

// The share is cut, not rounded: 2 of 3 gives "%66". The first test also keeps a negative race id
// and a division by zero out of the sum.
std::string MapController::progressText(int lastRaceId, int raceCount) {
    if (lastRaceId <= 0 || raceCount <= 0) return "%0";
    const float share = float(lastRaceId) / float(raceCount);
    return "%" + std::to_string(int(share * 100));
}

std::string MapController::distanceText(float metres, bool kmh) {
    return kmh ? fmt::format("{} KM", metres / 1000) : fmt::format("{} MI", metres / 1609.344f);
}

// Rooms lie in one flat list, four to a map, for map ids 0 to 3: point 1 of map 2 is room 4 * 2 +
// 1 = 9. Callers must check for -1 and for an index past the list's end.
int MapController::roomIndexOf(int mapId, int point) {
    return mapId < 4 ? 4 * mapId + point : -1;
}

bool MapController::isOpen() const {
    return containerGO && containerGO->activeSelf();
}

void MapController::awake() {
    init();
}

void MapController::onEnable() {
    listen(MultiplayerConnection::GameReady, &MapController::onMultiPlayerGameReady);
    listen(MultiplayerConnection::GameNotFound, &MapController::onMultiPlayerGameNotFound);
    listen(MultiplayerConnection::MultiPlayerSettingsReceived,
           &MapController::onMultiPlayerSettingsReceived);
    listen(engine::Localization::changed, [this] { updateVipLockLabel(); });
    // A new VIP level can open rooms and the custom race, so the custom panel is rebuilt if that
    // game type is current, and the points are repainted if the map is on screen.
    listen(DataController::vipLevelChanged, [this] {
        if (ApplicationController::currentGameType == app::GameType::Customizable) {
            hideAllModeInfo();
            showModeInfo(MapTab::Customizable);
        }
        if (isOpen()) refreshMapRaces();
    });
}

// Reached from both awake and display, whichever comes first; the flag makes the later call a
// no-op, so it can't overwrite a map chosen since.
void MapController::init() {
    if (isInit) return;
    currentMap = DataController::selectedLevel();
    ApplicationController::currentGameType = DataController::selectedGameType();
    for (std::size_t i = 0; i < mapLevels.size(); ++i) mapLevels[i] = float(mapUnlockLevels[i]);
    // Players whose first launch was on build 144 or earlier get every map and tab limit set to 0.
    // This must follow the copy of the default limits, which would otherwise restore them.
    if (ApplicationController::GetFirstLaunchBuildVersionIntValue() <= 144) {
        mapLevels.fill(0);
        tabLevels.fill(0);
    }
    updateVipLockLabel();
    isInit = true;
}

// Opening and closing

void MapController::display(bool gotoRaces) {
    if (DataController::shouldDisplayFirstRaceFromMap()) {
        DataController::shouldDisplayFirstRaceFromMap(false);
        DataController::shouldDisplayTrainerForMap(false);
    }
    MenuController::menuState = app::MenuState::MODESELECT;
    show(containerGO, true);
    init();
    bool jump = false;
    chooseMapOnOpening(gotoRaces, jump);
    currentMapId = app::mapIdOf(currentMap);
    showCurrentMap();
    if (const auto gangs = GangsController::instance()) gangs->isGangSelected = true;
    lockTabs();
    if (jump) {
        scrollToRaceList();
    } else {
        showModeInfo(MapTab::Racing);
    }
}

/// After a map's last race the map moves on to the next, once the player's level is past it.
void MapController::chooseMapOnOpening(bool gotoRaces, bool& jump) {
    // Leaves the map as it is and jump false, so display opens on the racing tab.
    if (!gotoRaces) return;
    // A map just picked on the gangs screen stands: straight to its races.
    if (const auto gangs = GangsController::instance(); gangs && gangs->isGangSelected) {
        jump = true;
        return;
    }
    RacingController* racing = RacingController::instance().get();
    if (!racing) return;
    // The decision starts from the racing controller's map, the one last raced, not from the map
    // this screen holds.
    const Maps& shown = racing->currentMap();
    jump = true;
    if (shown.isComplete() && shown.levelType != LevelType::Desert2) {
        const int next = app::mapIdOf(shown.levelType) + 1;
        // The level must be strictly above the limit: with the next map at 8, level 9 moves on
        // while level 8 stays on the finished map without a jump to its races.
        if (DataController::level() > mapLevels[std::size_t(next)]) {
            currentMap = app::levelOfMapId(next);
            // A negative last race id marks a map whose races have not been opened, so there is no
            // race to jump to.
            jump = racing->maps[std::size_t(next)].lastRaceId >= 0;
        } else {
            currentMap = shown.levelType;
            jump = false;
        }
    } else {
        currentMap = shown.levelType;
    }
    // Saves the outcome for the next start. The early returns above skip this and leave the saved
    // map alone.
    DataController::selectedLevel(currentMap);
}

void MapController::hide() {
    // A search begun here ends as the map goes; a found match has ended it already.
    if (searchStartedHere && *MultiplayerConnection::isSearching) buttonCancelSearchClicked();
    show(containerGO, false);
    services::QVGameSdkManager::Instance().HideBannerAd("");
}

void MapController::buttonBackClicked() {
    app::playMenuSound(app::AudioType::UI_BACK);
    hide();
    MenuController::menuState = app::MenuState::GANGS_MENU;
    if (const auto menu = MenuController::instance()) menu->displayActiveScreen();
}

// Changes only the held map and its picture; points, progress and the racing controller keep their
// state until showCurrentMap runs.
void MapController::setCurrentMapId(LevelType map) {
    currentMap = map;
    currentMapId = app::mapIdOf(map);
    if (ui::Image* image = mapImage.get()) image->sprite(ui::Sprite{shownLevel().mapSprite});
}

void MapController::buttonMapClicked(LevelType map) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    const int id = app::mapIdOf(map);
    // Reaching the limit is enough here: for a map at 13, level 12 gets the popup and level 13
    // opens it. A refusal returns before any state changes.
    if (DataController::level() < mapLevels[std::size_t(id)]) {
        PopupController::display(app::term("warning"),
                                 app::term("reachtounlockmap", int(mapLevels[std::size_t(id)])));
        PopupController::addButton(app::term("ok"), nullptr, PopupButtonColor::YELLOW);
        return;
    }
    currentMap = map;
    ApplicationController::currentLevelType = map;
    DataController::selectedLevel(map);
    currentMapId = id;
    showCurrentMap();
    scrollToModes();
}

void MapController::buttonMapStep(int step) {
    const int id = currentMapId + step;
    // Steps past either end are ignored, so there is no wrap-around from the last map to the
    // first.
    if (id >= 0 && id < int(levels.size())) buttonMapClicked(app::levelOfMapId(id));
}

// The map and its points

void MapController::showCurrentMap() {
    // Matches by type and takes the index from the match, which brings currentMapId back in line
    // with currentMap. The picture below is looked up by that index, so it has to come after the
    // loop.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const bool shown = levels[i].type == currentMap;
        show(levels[i].racePoints, shown);
        if (!shown) continue;
        currentMapId = int(i);
        Log::info("Map Name : {}", enumName(currentMap));
        Log::info("Map Name : {}", i);
        services::QvUtils::adManager->showBannerAd(mapAdPlacement);
        services::QvUtils::showInterstitialIfEnabled(this, "isShowInterstitial_Race",
                                                     mapAdPlacement);
    }
    if (ui::Image* image = mapImage.get()) image->sprite(ui::Sprite{shownLevel().mapSprite});
    if (RacingController* racing = RacingController::instance().get()) {
        // Must precede refreshMapRaces, which takes race data and progress from the racing
        // controller's current map.
        racing->setCurrentMap(currentMapId);
    }
    write(mapTitle, app::term(engine::toLower(enumName(currentMap))));
    refreshMapRaces();
    updateWeathers();
}

void MapController::refreshMapRaces() {
    // Parks the ring first; painting the current race's point then moves it there. On a map where
    // no point is current, it stays parked.
    if (ui::RectTransform* ring = mapRing.get()) ring->anchoredPosition({0, 1000});
    if (ui::Image* image = mapImage.get()) {
        image->rect().size({shownLevel().mapBackgroundLength, image->rect().size().y});
    }
    RacingController* racing = RacingController::instance().get();
    Node* points = shownLevel().racePoints.get();
    if (!racing || !points) return;
    for (Node* point : points->children()) {
        // The node's name is its number. Names from 100 up are online rooms, so "102" is room
        // point 2, and lower ones are race indices.
        const int index = std::atoi(point->name.c_str());
        if (index >= 100) {
            paintRoomPoint(*point, index - 100);
        } else if (const RaceData* race = racing->getRaceData(index)) {
            paintRacePoint(*point, *race, index);
        }
    }
    const Maps& map = racing->currentMap();
    const int n = int(map.races.size());
    // Capped at 1, so the bar never outgrows its frame even if the last race id runs past the
    // count.
    const float share = map.lastRaceId <= 0 ? 0.f : std::min(float(map.lastRaceId) / float(n), 1.f);
    if (ui::RectTransform* bar = mapRacesProgress.get()) {
        bar->anchors({0, 0}, {share, 1});
    }
    write(mapRacesProgressText, progressText(map.lastRaceId, n));
    write(racesProgress, progressText(map.lastRaceId, n));
    write(racesTitle, app::term(engine::toLower(enumName(currentMap)) + "CrewName"));
}

/// The boss's card: the map's boss, or the player once the City, and with it the career, is won.
const RacerData* bossCard(RacingController& racing, const RaceData& race) {
    const Maps& map = racing.currentMap();
    if (map.levelType == LevelType::City && map.isComplete()) return racing.getPlayerData();
    // The first racer listed in a boss race names the boss. With no racers the result is null, and
    // the caller then leaves the portraits untouched.
    return race.racers.empty() ? nullptr : racing.getRacerDataFromName(race.racers.front());
}

/// The City's boss stays a silhouette until its race is the one to win.
Color bossTone(const RacerData& card, const Maps& map, int before) {
    return card.avatar.avatar == "avatar20" && map.lastRaceId < before ? colors::black
                                                                       : colors::white;
}

// Colours a point by its place relative to the last race id. With that id at 3, points 0 to 2 are
// won, 3 is current and gets the ring, and 4 onwards keep the locked colours set at the start.
void MapController::paintRacePoint(Node& point, const RaceData& race, int index) {
    const Maps& map = RacingController::instance()->currentMap();
    const int last = map.lastRaceId;
    Color face = Colors::racePointLocked, line = Colors::racePointLine;
    if (index == last) {
        face = Colors::racePointCurrent;
        if (ui::RectTransform* ring = mapRing.get()) {
            ring->anchoredPosition(point.get<ui::RectTransform>()->anchoredPosition());
        }
    } else if (index < last) {
        // A won race has two looks, depending on whether the bonus state for it is set; the line
        // leading to it is the same in both.
        face = DataController::getRaceBonusState(map.levelType, index) ? Colors::racePointDone
                                                                       : Colors::racePointActive;
        line = Colors::racePointDone;
    }
    paint(point, face, line);
    if (Node* icon = point.find("icon")) {
        if (auto* text = icon->get<ui::Text>()) text->text(modeIcon(race.raceMode));
    }
    if (race.raceMode != RaceMode::Boss) return;
    const RacerData* card = bossCard(*RacingController::instance(), race);
    if (!card) return;
    const ui::Sprite face2{card->avatar.avatar};
    // Passes the index of the final race. On a map of 10 races that is 9, so the silhouette stays
    // up to a last race id of 8 and lifts at 9.
    const Color tone = bossTone(*card, map, int(map.races.size()) - 1);
    // The same portrait appears on the point itself, on the map and in the races panel. All three
    // are set together so they can't differ, and absent ones are skipped.
    for (ui::Image* image :
         {point.find("mask/avatar") ? point.find("mask/avatar")->get<ui::Image>() : nullptr,
          mapBossPhoto.get(), racesBossPhoto.get()}) {
        if (!image) continue;
        image->sprite(face2);
        image->color(tone);
    }
}

void MapController::paintRoomPoint(Node& point, int index) {
    const auto& rooms = ApplicationController::instance()->syncedData.gameTypes;
    const int room = roomIndexOf(currentMapId, index);
    // A point beyond the list of rooms has no room, and stays as drawn.
    if (room < 0 || room >= int(rooms.size())) return;
    // Two conditions open a room: the map's races have been opened, shown by a last race id of 0
    // or more, and the player's VIP level is at least the room's.
    const bool open = RacingController::instance()->currentMap().lastRaceId >= 0 &&
                      DataController::playerVipLevel() >= rooms[std::size_t(room)].VipLevel;
    if (open) {
        paint(point, Colors::onlinePointActive, Colors::onlinePointLine);
    } else {
        paint(point, Colors::onlinePointLocked, Colors::racePointLine);
    }
}

void MapController::buttonRaceClicked(int raceIndex) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    RacingController& racing = *RacingController::instance();
    racing.currentRacingType = app::RacingType::NormalRacing;
    // Keeps the chosen race inside the map's list. The list must not be empty, since std::clamp
    // requires an upper bound no lower than its lower one. The id is set before setCurrentRaceInfo
    // so that the panel is filled for the new choice.
    racing.currentMap().currentRaceId =
        std::clamp(raceIndex, 0, int(racing.currentMap().races.size()) - 1);
    setCurrentRaceInfo();
    Node* points = shownLevel().racePoints.get();
    scrollToRacePoint(points ? points->find(std::to_string(raceIndex)) : nullptr);
}

void MapController::buttonGoRaceList() {
    DataController::shouldDisplayFirstRaceFromMap(false);
    const Maps& map = RacingController::instance()->currentMap();
    // On a finished map the last race id can equal the count, so 10 of 10 selects race 9; a
    // negative id selects race 0.
    buttonRaceClicked(std::clamp(map.lastRaceId, 0, int(map.races.size()) - 1));
}

void MapController::scrollToRaceList() {
    hideAllModeInfo();
    show(racesContainer, true);
    buttonGoRaceList();
    // Selecting the race has just set a glide target. Here the view goes straight to it and the
    // glide is cancelled, so the list opens already in place. The test for 0 or more skips the
    // jump when no target was set.
    if (ui::ScrollView* scroll = mapScroll.get(); scroll && mapScrollPos >= 0) {
        scroll->horizontalNormalizedPosition(mapScrollPos);
    }
    mapScrollPos = -1;
}

void MapController::scrollToRacePoint(Node* point) {
    ui::ScrollView* scroll = mapScroll.get();
    if (!point || !scroll || !scroll->content) return;
    // The point is centred in what the view shows of the map beside the race panel, as far as
    // the map goes.
    const float width = scroll->content->size().x;
    const float x = point->get<ui::RectTransform>()->anchoredPosition().x - mapEdge;
    const float visible = ui::rectOf(scroll->node()).size().x;
    // Half of the part left uncovered by the race panel. With a view of 1000 and a cover of 200,
    // the point should sit 400 from the left.
    const float centre = (visible - mapCover) / 2;
    // Turns a distance into a scroll share. For a map 3000 wide in that view, a point at 1400
    // gives (1400 - 400) / 2000 = 0.5, and one at 2900 gives 1.25, cut to 1. Points nearer than
    // the centre give 0, as does a map no wider than the view, which also avoids dividing by zero
    // or less.
    mapScrollPos = x < centre || width <= visible
                       ? 0.f
                       : std::clamp((x - centre) / (width - visible), 0.f, 1.f);
}

// Eases towards the target by a share of the distance left: a frame of 0.02 seconds covers 10% of
// it. The share is capped at 1, as a frame longer than 0.2 seconds would otherwise overshoot.
void MapController::update() {
    ui::ScrollView* scroll = mapScroll.get();
    if (mapScrollPos <= -1 || !scroll) return;
    const float now = scroll->horizontalNormalizedPosition();
    scroll->horizontalNormalizedPosition(
        lerp(now, mapScrollPos, std::clamp(Time::deltaTime() * 5, 0.f, 1.f)));
    // Such easing keeps shrinking its steps, so a small remainder counts as arrival. Resetting to
    // -1 stops this method from writing the position, which leaves the view free for dragging.
    if (std::abs(scroll->horizontalNormalizedPosition() - mapScrollPos) < 0.001f) {
        mapScrollPos = -1;
    }
}

}  // namespace modes
