#pragma once

#include <string>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "modes/racing/race_data.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace race {
class AIController;
}

namespace modes {

class RacingController;

/// One participant's standing in a race: 1-based places, 0 while still riding.
struct Standing {
    float distance = 0;  // km
    int finalPos = 0;
    bool eliminated = false;
};

/// The place of participant `k`: one behind each other participant still in the race and further
/// on, then pushed past the places already taken at the end, so that no two share a place.
int racePosition(const std::vector<Standing>& standings, std::size_t k);
/// Who goes out next in an elimination: the one furthest back, the first of equals.
std::size_t lastInRace(const std::vector<Standing>& standings);
/// "mm:ss:hh" of minutes, seconds and hundredths.
std::string raceTimeText(float seconds);

/// One row of a standings list, as its builder makes it; the duels' ladder shows the same rows.
struct StandingsRow {
    Ref<Node> node;
    Ref<ui::Text> position, name, time;
    Ref<ui::Image> background, photo;
    Ref<Node> flag, cross;  // finished, and out of the race
};

/// The tag that floats over a rival's vehicle, as its builder makes it.
struct FloatingCursor {
    Ref<ui::RectTransform> rect;
    Ref<ui::CanvasGroup> group;
    Ref<ui::Text> rank, name;
};

/// One participant's card in the table of results, as its builder makes it.
struct RaceResultCard {
    Ref<Node> node;
    Ref<ui::Image> photo, number, numberbg, flag, stars;
    Ref<ui::Text> name, time, level, pr;
    Ref<ui::RawImage> car;
    Ref<ui::Image> frame;             // the outline of the winner's card, and of a lost race's
    Ref<Node> glow, youwin, youlose;  // the light behind the winner; the player's verdict
};

/// A race against the computer racers: positions, the race's rules and timers, win or loss, and
/// the table of results before the end-of-run screen.
class RacingUIController : public SceneSingleton<RacingUIController> {
public:
    enum class RaceState { None, Win, Lost };

    /// One participant: index 0 is the player, k is the race's racer k - 1.
    struct RacerCursor {
        RacerLabels label = RacerLabels::Player;
        std::string name;
        Ref<race::AIController> aiController;
        StandingsRow row;
        FloatingCursor cursor;
        Ref<ui::RectTransform> progressPoint;
        float finalTime = 0;  // seconds of game time when its race ended
        int finalPos = 0;
        bool eliminated = false, raceEnded = false;
    };

    static constexpr float progressBarSize = 254;

    // Set by the scene.
    Ref<Node> racingContainer, raceEndContainer, timerContainer, bonusContainer, positionGO;
    Ref<ui::Text> titleLabel, timerLabel, playerPosition, messageLabel;
    Ref<ui::Text> bonusCommentLabel, bonusTimeLabel, bonusStateLabel;
    Ref<Node> particles, winnerLabel, loserLabel, vsGO;  // of the table of results
    std::vector<StandingsRow> listRows;       // the standings during the race, as many as can race
    std::vector<RaceResultCard> raceResults;  // in participant order, as many as can race
    std::vector<ui::Sprite> numberSprites;    // element p - 1 shows place p
    ui::Sprite starSprite;                    // the player's stars
    std::vector<Ref<ui::RectTransform>> progressPoints;
    std::vector<FloatingCursor> cursors;  // one for each that can race

    static inline Static<bool> isWin, isBonusWin;

    std::vector<RacerCursor> racerCursors;
    float totalRaceDistance = 0;  // metres; 0 in an elimination
    float playerDistance = 0;     // km
    float raceTime = 0, raceTimer = 0, bonusTime = 0, bonusTimer = 0;  // seconds

    bool isOpen() const;
    void resetRace();
    /// A bonus goal kept or lost.
    void setRaceBonus(bool isSuccess);
    void endRacing(RaceState state);
    void winRacingDelayed() { endRacing(RaceState::Win); }
    void lostRacingDelayed() { endRacing(RaceState::Lost); }
    /// The table of results; `skipRace` when the player paid to pass the race.
    void displayRaceEnd(bool skipRace);
    void buttonContinueClicked();
    void showMessage(const std::string& text, float seconds);

    /// The standings as they are now, in participant order.
    std::vector<Standing> standings() const;

private:
    void start() override;
    void lateUpdate() override;

    void setUpParticipants();
    void findVehicles();
    float distanceOf(const RacerCursor& cursor) const;
    void updateCursor(std::size_t k, int position);
    /// Over the vehicle while it is up to 150 m ahead, larger and clearer the nearer it is.
    void floatCursor(const RacerCursor& cursor, float lead);
    bool coversStandings(ui::RectTransform& tag) const;
    void runRaceTimer();
    void runBonusTimer();
    void eliminateLast();
    void closeStandings();
    bool decideWin(RaceState state);
    void payWin();
    void countLoss();
    void reportLevelResult(RacingController& racing);
    void fillResultCard(std::size_t k);
    void markWinner(std::size_t k);
    Routine stopTheRoad();

    const RaceData* currentRace = nullptr;
    bool active = false;
};

}  // namespace modes
