/*
 * Rides a whole career race through the loading screen to the table of results and checks its
 * cards, once after a win and once after a loss. The fixture sets its preferences and boots to the
 * menu; rideToTheTable() then rewrites the current race's data, loads the game scene and lets the
 * test rider ride until the table opens. expectCard() covers what a card shows in either outcome,
 * and each test adds the marks that depend on winning or losing.
 */
#include "app/application_controller.h"
#include "app/game_colors.h"
#include "app/loading_controller.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/run/game_controller.h"
#include "support/game_test.h"

namespace {

using app::GameColors, app::RaceMode;
using modes::RaceResultCard, modes::RacingUIController;

// A null reference counts as not shown, and so does an active node under an inactive parent, since
// the whole hierarchy is asked.
bool shown(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}
template <class T>
bool shown(const Ref<T>& part) {
    return part && part->node().activeInHierarchy();
}

/// The first career race against its one rival, started from its pre-race cards as the map
/// starts it, and ridden to its table of results.
class RaceResults : public GameTest {
protected:
    void SetUp() override {
        Prefs::setInt("scenarioVideo", 0);
        Prefs::setInt("lastSelectedGameMode", int(app::GameType::Racing));
        Prefs::setString("playerCountry", "US");  // the profile puts its flag on the player's card
        Prefs::setString("lastSelectedCarModel", "honda_pcx_125");
        boot();
    }

    RacingUIController& rideToTheTable(RaceMode mode, float time, float difficulty, float metres) {
        // A reference to the live race data, not a copy, so the changes are there when the scene
        // loads. They have to be written before Scene::load().
        modes::RaceData& race = *modes::RacingController::instance()->currentRace();
        race.raceMode = mode;
        race.time = time;
        race.difficulty = difficulty;
        race.distance = metres;
        race.bonusType = app::RaceBonusType::None;
        app::ApplicationController::currentGameType = app::GameType::Racing;
        app::LoadingController::display(true, false);
        Scene::load("game");
        awaitScene("game");
        stepUntil([&] { return state()["gameStatus"] == "INGAME"; }, 10);
        ride(true);
        RacingUIController& racing = *RacingUIController::instance();
        // EXPECT rather than ASSERT, because a googletest ASSERT returns without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(stepUntil([&] { return racing.isOpen(); }, 60)) << "the table opens";
        step(1);
        return racing;
    }

    /// The share of the card's bike box that its picture paints: the frame as drawn against the
    /// same frame with the picture left out.
    float paintedByTheBike(const RaceResultCard& card) {
        const render::Bitmap with = picture();
        // Only the bike's picture changes between the two frames, so a pixel that differs was
        // painted by it.
        card.car->node().setActive(false);
        const render::Bitmap without = picture();
        // Switched back on so that the card is left as it was found.
        card.car->node().setActive(true);
        const ui::Rect box = ui::rectOf(card.car->node()).screenRect();
        int painted = 0, count = 0;
        // The box is clipped to the bitmap, so a card partly off the screen never reads outside
        // the pixels.
        for (int y = std::max(0, int(box.min.y)); y < std::min(with.height, int(box.max.y)); ++y) {
            for (int x = std::max(0, int(box.min.x)); x < std::min(with.width, int(box.max.x));
                 ++x) {
                // Screen rows count up from the bottom and bitmap rows down from the top: y = 0
                // reads row height - 1.
                const Color a = with.at(x, with.height - 1 - y);
                const Color b = without.at(x, with.height - 1 - y);
                // The three channel differences are added up: 0.06 in each makes 0.18 and counts
                // as painted, 0.04 in each makes 0.12 and does not.
                painted += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
                ++count;
            }
        }
        // A box with no pixels on the screen gives 0 instead of a division by zero.
        return float(painted) / float(std::max(count, 1));
    }

    // `k` picks the racer in both raceResults and racerCursors, with the player at 0; `place`
    // counts from 1, so second place uses numberSprites[1]. A failed ASSERT in here leaves only
    // this helper, and the calling test goes on.
    void expectCard(const RacingUIController& racing, std::size_t k, int place) {
        const RaceResultCard& card = racing.raceResults.at(k);
        SCOPED_TRACE(k);
        EXPECT_TRUE(shown(card.node));
        EXPECT_EQ(racing.racerCursors[k].finalPos, place);
        ASSERT_TRUE(shown(card.number));
        EXPECT_EQ(card.number->sprite(), racing.numberSprites.at(std::size_t(place - 1)));
        for (const auto& picture : {card.photo, card.flag, card.stars}) {
            ASSERT_TRUE(shown(picture)) << picture->node().name;
            EXPECT_TRUE(picture->sprite().exists()) << picture->node().name;
            EXPECT_GT(picture->rect().size().x, 1);
        }
        ASSERT_TRUE(shown(card.car));
        const modes::RacerData& racer = *modes::RacingController::instance()->getRacerDataFromName(
            racing.racerCursors[k].label);
        // The player's photo comes from the application, a rival's from its racer data.
        EXPECT_EQ(card.car->texture(),
                  k == 0 ? *app::ApplicationController::playerCarPhoto : racer.vehiclePhoto);
        // Two missing textures would pass the comparison above, so null is ruled out separately.
        EXPECT_NE(card.car->texture(), nullptr);
        // The machine is drawn in its box, not only handed to it.
        EXPECT_GT(paintedByTheBike(card), 0.12f) << "the bike's picture is on the card";
        EXPECT_FALSE(card.pr->text().empty());
        EXPECT_EQ(card.time->text(), modes::raceTimeText(racing.racerCursors[k].finalTime));
        // The winner's card is lit, framed in the winner's colour and raised.
        EXPECT_EQ(shown(card.glow), place == 1);
        EXPECT_EQ(card.numberbg->color(),
                  place == 1 ? GameColors::racerWinnerColors : GameColors::racerLoserColors);
        EXPECT_FLOAT_EQ(card.node->localScale().x, place == 1 ? 1.1f : 1.f);
    }
};

TEST_F(RaceResults, AWonRaceLightsThePlayersCardAndMarksItWon) {
    // The rival crawls, and goes out at the first interval.
    RacingUIController& racing = rideToTheTable(RaceMode::Elimination, 3, 0, 0);
    // The checks below describe a won table, so the test stops here if the race went the other
    // way.
    ASSERT_TRUE(*RacingUIController::isWin);
    keepPicture("race_results_won");
    expectCard(racing, 0, 1);
    expectCard(racing, 1, 2);
    const RaceResultCard& player = racing.raceResults[0];
    EXPECT_TRUE(shown(player.youwin));
    EXPECT_FALSE(shown(player.youlose));
    EXPECT_EQ(player.stars->sprite(), racing.starSprite);
    EXPECT_TRUE(shown(player.frame));
    EXPECT_EQ(player.frame->color(), GameColors::racerWinnerColors);
    EXPECT_FALSE(shown(racing.raceResults[1].frame)) << "a rival that lost has no frame";
    EXPECT_TRUE(shown(racing.vsGO)) << "two riders face each other";
    EXPECT_TRUE(shown(racing.particles));
    EXPECT_TRUE(shown(racing.winnerLabel));
    EXPECT_FALSE(shown(racing.loserLabel));
    // There are only two racers, so the cards from index 2 on have nobody to show and must stay
    // hidden.
    for (std::size_t k = 2; k < racing.raceResults.size(); ++k) {
        EXPECT_FALSE(shown(racing.raceResults[k].node)) << k;
    }
}

TEST_F(RaceResults, ALostRaceFramesThePlayersCardAndMarksItLost) {
    // The rival rides flat out to a near line, and the first bike cannot keep up.
    RacingUIController& racing = rideToTheTable(RaceMode::Normal, 0, 1, 500);
    ASSERT_FALSE(*RacingUIController::isWin);
    keepPicture("race_results_lost");
    // Cards keep the order of the racers, not of the places: the player's card is still the first,
    // now with place 2.
    expectCard(racing, 0, 2);
    expectCard(racing, 1, 1);
    const RaceResultCard& player = racing.raceResults[0];
    EXPECT_FALSE(shown(player.youwin));
    EXPECT_TRUE(shown(player.youlose));
    EXPECT_TRUE(shown(player.frame)) << "a lost race frames the player's card";
    EXPECT_EQ(player.frame->color(), GameColors::racerLoserColors);
    // After a loss both cards are framed, while after a win only the player's is.
    EXPECT_TRUE(shown(racing.raceResults[1].frame));
    EXPECT_FALSE(shown(racing.particles));
    EXPECT_FALSE(shown(racing.winnerLabel));
    EXPECT_TRUE(shown(racing.loserLabel));
}

}  // namespace
