#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "modes/racing/racing_ui_controller.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace modes {

/// One rider's card on a duel's result screen.
struct DuelCard {
    Ref<Node> node;
    Ref<ui::Text> number, name, time, level, rating, flag, outcome;
    Ref<ui::Image> frame, glow, flagImage;
    Ref<ui::RawImage> car;  // the bike ridden, as the loading screen pictured it
};

/// The duel's own screen in the race: both riders' places and progress while they ride, the
/// marker over the opponent's bike when it is just ahead, and at the end who won, the two result
/// cards, and the upload of the player's ride. It works only in a duel.
class MultiPlayerUIController : public SceneSingleton<MultiPlayerUIController> {
public:
    static constexpr float progressBarSize = RacingUIController::progressBarSize;

    /// One rider: index 0 the player, 1 the opponent.
    struct RacerCursor {
        RacerLabels label = RacerLabels::Player;
        std::string name;
        StandingsRow row;
        Ref<ui::RectTransform> progressPoint;
        float finalTime = 0;  // run clock, seconds
        int finalPos = 0;     // 0 while riding
        bool raceEnded = false;
    };

    // Set by the scene.
    Ref<Node> racingContainer, raceEndContainer, clickArea;
    Ref<ui::Text> titleLabel, playerPosition, winnerLabel, loserLabel;
    std::array<StandingsRow, 2> listRows;
    std::array<Ref<ui::RectTransform>, 2> progressPoints;
    Ref<ui::RectTransform> racerCursor;  // the marker over the opponent
    Ref<ui::CanvasGroup> racerCursorGroup;
    Ref<ui::Text> racerCursorName;
    std::array<DuelCard, 2> raceResults;

    /// The last duel's result, until the next one ends.
    static inline Static<bool> isWin;

    std::array<RacerCursor, 2> racerCursors;
    float totalRaceDistance = 0;  // km
    float playerDistance = 0;     // km, as of its last update

    bool isOpen() const;
    /// The duel's bikes are on the road: its rows are made.
    void begin();
    void displayRaceEnd();
    void buttonContinueClicked();
    void endRacing(RacingUIController::RaceState state);
    /// "--:--:--" for no time, unless `showZero`.
    static std::string timeToString(float time, bool showZero);
    /// Counts the win into the player's records: in all, and on the room's map.
    static void countWin(app::LevelType map);

private:
    void start() override;
    void update() override;
    /// Before the race's own step, which ends the run on the player's finish: this screen sees
    /// the finish first.
    int priority() const override { return -30; }

    void SetPlayers();
    void resetRace();
    float distanceOf(std::size_t k) const;
    int getRacePosition(std::size_t k) const;
    void UpdateCursor(std::size_t k, int position);
    void placeMarker(float gap);
    void racerReachedFinish(std::size_t k);
    void displayRaceEndDelayed();
    void fillCard(std::size_t k);
    void enableRaceEndMenus();
    void recordMultiDelayed();
};

}  // namespace modes
