#pragma once

#include <array>
#include <string>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace modes {

struct GameData;
class MultiPlayerController;

/// The menu's screen of the duel rooms: a room for each of the first four maps with its name,
/// players online, distance and stake; the search for an opponent in the chosen room; and the
/// win ladder of the current map.
class OnlineRacesController : public SceneSingleton<OnlineRacesController> {
public:
    /// Too few coins for the room's bet: the popup that a rematch shows, whose yes opens the store.
    static void offerCoinsForTheBet();
    // Set by the scene.
    Ref<Node> container;
    /// Village, Desert, Winter, City, each named by its map, with "titleBack/title",
    /// "titleBack/userCount", "bottomBar/distance", "bottomBar/prize", "bottomBar/lock",
    /// "bottomBar/lockTitle", "winnerBar/winnerPaid", "roomLocked/description" and "selected".
    std::array<Ref<Node>, 4> mapButtons;
    Ref<Node> searchingGO, buttonSearchOpponentGO;
    Ref<ui::Text> buttonSearchLabel;
    Ref<ui::Image> buttonSearchFace;
    Ref<MultiPlayerController> multiplayerController;

    float dessertUnlockLevel = 8, cityUnlockLevel = 13, winterUnlockLevel = 17;
    app::LevelType lastSelectedMap = app::LevelType::Village;

    bool isOpen() const;
    void display();
    void hide();
    void OnButtonBackClicked();
    void OnRoomButtonClicked(const std::string& buttonMap);
    void buttonFindClicked();
    void cancelFindOpponent();
    void CollectReward(int reward);
    /// How a room's duel is won.
    void InfoClicked(const std::string& buttonMap);

private:
    void start() override;
    void onEnable() override;

    void fillRooms();
    void showLocks();
    void markSelected();
    /// The find button as it is while no search runs, or while one does.
    void showSearching(bool searching);
    void onMultiPlayerGameReady(const GameData& gameData);
    void onMultiPlayerGameNotFound();
    void loadSceneDelayed();

    bool searchStartedHere = false;
};

}  // namespace modes
