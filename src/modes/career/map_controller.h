#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace modes {

struct GameData;
struct Maps;
struct RaceData;
class MultiPlayerController;

/// A weather of a map that can be bought.
struct LevelWeatherData {
    app::WeatherType type = app::WeatherType::Day;
    int price = 0;  // coins
    bool isUnlocked = false;
};

/// One map of the career as the map screen draws it.
struct LevelData {
    app::LevelType type = app::LevelType::Village;
    Ref<Node> racePoints;   // named after the map; its children "0".."9" are the race points
    std::string mapSprite;  // the illustrated map
    std::vector<LevelWeatherData> weathers;
    float mapBackgroundLength = 0;  // canvas units
};

/// One row of the weather panel.
struct WeatherUI {
    app::WeatherType type = app::WeatherType::Day;
    Ref<Node> containerGO, lockGO, selection;
    Ref<ui::Text> score, icon;
};

/// The mode tabs beside the map, in the order they show.
NAMED_ENUM(MapTab, Racing, Daily, Missions, Police, Multiplayer, Customizable)

/// The career map: one of the seven maps with its race points, the player's progress through
/// them, the panel of the chosen race and the tabs of the other modes, from which every race of
/// the menu starts.
class MapController : public SceneSingleton<MapController> {
public:
    static constexpr std::array<int, 7> mapUnlockLevels{0, 8, 13, 17, 20, 22, 25};  // by map id

    // Set by the scene.
    Ref<Node> containerGO;
    std::array<LevelData, 7> levels;  // by map id
    Ref<ui::ScrollView> mapScroll;
    /// Of the picture, the strip at its left that the view never shows, and of the view, the
    /// strip at its right that the race panel covers; the map scrolls far enough past the
    /// picture's end that its last race can stand clear of the panel.
    float mapEdge = 0, mapCover = 0;
    Ref<ui::RectTransform> mapRing;
    Ref<ui::Image> mapImage, mapBossPhoto;
    Ref<ui::Text> mapTitle;
    Ref<ui::RectTransform> mapRacesProgress;  // its width shows the share of races won
    Ref<ui::Text> mapRacesProgressText;
    std::array<Ref<Node>, 6> modeToggles;  // by `MapTab`, each with "arrow" and "Lock"/"Text"
    Ref<Node> racesContainer, weathersContainer, onlineContainer, dailyContainer;
    Ref<Node> customizableContainer;
    Ref<ui::Text> customizableVipLock;
    Ref<ui::Image> racesBossPhoto;
    Ref<ui::Text> racesTitle, racesProgress;
    Ref<Node> raceInfoContainer;
    std::array<Ref<Node>, 10> conditionIcons;  // day, evening, night, sunny, snow, rain, police,
                                               // noPolice, traffic, noTraffic
    Ref<ui::Text> raceIcon, raceMode, raceComment;
    std::array<Ref<ui::Image>, 3> racerBg, racerPhoto;
    Ref<Node> bossBg;          // the boss's card, in place of the rivals
    Ref<ui::Image> bossPlate;  // behind the portrait, in the boss's colour
    Ref<ui::Image> bossPhoto, bossStars;
    Ref<ui::Text> bossName;
    Ref<Node> timedBg;
    Ref<ui::Text> timedLabel;
    Ref<ui::RectTransform> difficultyBar;  // its width shows the race's difficulty
    Ref<ui::Text> distanceLabel, distance, prizeCoin, bonusComment, bonusCoin;
    Ref<Node> raceLocked, raceDone, raceButton;
    Ref<ui::Image> raceButtonBg;
    Ref<Node> mapGarageButton;   // to the garage, from the races
    Ref<Node> mapGarageUpgrade;  // the hint beside it, while the guide leads to an upgrade
    Ref<Node> roomInfoContainer, roomLockGO;
    Ref<ui::Text> roomTitle, roomOnline, roomPrize, roomDistance;
    Ref<Node> roomGO, searchingGO, findButtonGO;       // the room's card, and the search under way
    Ref<MultiPlayerController> multiplayerController;  // the win ladder of the map
    std::vector<WeatherUI> weathers;
    Ref<Node> weatherBuyButton, weatherNextButton;
    Ref<ui::Text> weatherTitle, weatherComment;

    int currentMapId = 0;
    app::LevelType currentMap = app::LevelType::Village;
    float mapScrollPos = -1;  // where the map glides to, 0..1; -1 while it stands
    bool isInit = false;
    /// Player levels that open the maps (by map id) and the tabs (by `MapTab`).
    std::array<float, 7> mapLevels{};
    std::array<float, 6> tabLevels{0, 9, 5, 3, 7, 11};

    bool isOpen() const;
    void display(bool gotoRaces);
    void hide();
    void buttonBackClicked();
    void setCurrentMapId(app::LevelType map);
    void buttonMapClicked(app::LevelType map);
    /// The map `step` places on in the career's order, when there is one.
    void buttonMapStep(int step);
    void buttonRaceClicked(int raceIndex);
    void buttonGoRaceList();
    void scrollBeginDrag() { mapScrollPos = -1; }

    // Starts
    void gotoRace();
    void gotoDailyRace();
    void gotoGame();
    /// Opens the custom race set-up.
    void tryCustomizableMode();
    void buttonWeatherClicked(app::WeatherType weather);
    void buttonBuyWeather();
    /// The custom race's VIP requirement leads to the store's VIP club.
    void goToVIPPanel();

    // Tabs and rooms
    void buttonModeClicked(MapTab tab);
    void buttonModeLockClicked(MapTab tab);
    void buttonRoomClicked(int point);
    void buttonFindClicked();
    /// Also when the top bar's buttons are pressed during a search.
    void buttonCancelSearchClicked();

    /// The list index of the room of point 100 + `point` on map `mapId`; -1 where rooms have none.
    static int roomIndexOf(int mapId, int point);
    /// "%30" for 3 of 10 races won.
    static std::string progressText(int lastRaceId, int raceCount);
    /// A race's length as the panel shows it: "2.5 KM" or "1.55343 MI".
    static std::string distanceText(float metres, bool kmh);

private:
    void awake() override;
    void onEnable() override;
    void update() override;

    void init();
    void chooseMapOnOpening(bool gotoRaces, bool& jump);
    void showCurrentMap();
    void refreshMapRaces();
    void paintRacePoint(Node& point, const RaceData& race, int index);
    void paintRoomPoint(Node& point, int index);
    void setCurrentRaceInfo();
    void fillOpponents(const RaceData& race);
    void guideToTheGarage(const Maps& map, int chosen);
    void showConditions(const RaceData& race);
    void scrollToRacePoint(Node* point);
    void scrollToRaceList();
    void scrollToModes();
    void lockTabs();
    void hideAllModeInfo();
    void showModeInfo(MapTab tab);
    void setCurrentRoomInfo(int roomIndex);
    void cancelFindOpponent();
    void onMultiPlayerGameReady(const GameData& gameData);
    void onMultiPlayerGameNotFound();
    /// The room's names, riders and stakes come from the online settings, which can arrive late.
    void onMultiPlayerSettingsReceived();
    void startMultiPlayerGame();
    void activateRoomGOAndDisableFlag();
    bool searchStartedHere = false;
    MapTab shownTab = MapTab::Racing;  // what a change of map shows again
    int shownRoom = -1;                // list index of the room on the panel
    void updateWeathers();
    void getLevelSelections(app::LevelType level);
    void hideMenu(bool isRace);
    void loadSceneDelayed();
    void updateVipLockLabel();
    LevelData& shownLevel() { return levels[std::size_t(currentMapId)]; }
    const LevelWeatherData* weatherForLevel(app::WeatherType weather);
};

}  // namespace modes
