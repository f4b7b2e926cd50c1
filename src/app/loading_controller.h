#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace modes {
struct RaceData;
struct RacerData;
}  // namespace modes

namespace app {

/// One racer's card on the pre-race panel.
struct RacerLoadingUI {
    Ref<Node> container;
    Ref<ui::Text> name;
    Ref<ui::Image> stars;
    Ref<ui::Text> level;
    Ref<ui::Image> photo, flag;
    Ref<ui::RawImage> car;  // the bike's still, over a frame that shows until there is one
    Ref<ui::Text> pr;       // the rating shown for the bike
};

/// The screen that covers the change to another scene: a plain panel, or, before a race, the
/// cards of the player and of those who ride against them.
class LoadingController : public SceneSingleton<LoadingController> {
public:
    Ref<Node> loadingContainer;  // the plain panel
    Ref<Node> racingContainer;   // the pre-race panel
    Ref<Node> flagContainer;     // a strip of flags, where the scene has one
    Ref<Node> vsContainer;       // the versus group, shown when the race has rivals
    Ref<ui::Text> prize, title, comment;
    ui::Sprite star;  // the level stars of the player and of an online opponent
    Ref<ui::RawImage> playerCar, opponentCar;  // rendered from the bike cards; the cards' `car`
    RacerLoadingUI player, opponent;
    std::vector<RacerLoadingUI> racers;  // as many as a race may list rivals

    /// A race needs the pre-race panel; a scene without this screen shows nothing.
    static void display(bool isRace, bool isOnline);
    static void hide();
    /// While it covers the scene, the menu's back key waits.
    static bool isOpen();

    /// Fills the pre-race panel for the catalogue's current race, which there must be.
    void setRacers(bool isOnlineMode);

private:
    void fillPlayer();
    void fillOpponent();
    static void fillRival(RacerLoadingUI& card, modes::RacerData& racer,
                          const modes::RaceData& race);
};

/// The kept overlay that covers the move from the intro to the menu.
class LoadinManager : public Component {
public:
    Ref<Node> loadingUI;  // made from the template "Loading"; starts hidden

    /// Made on first use, and kept for the rest of the process.
    static LoadinManager& Instance();
    void show();
    void hide();

private:
    static inline Static<Ref<LoadinManager>> made;
};

}  // namespace app
