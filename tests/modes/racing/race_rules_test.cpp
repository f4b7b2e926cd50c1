/*
 * Rides the first career race under different rules and checks who wins, what is stored and
 * reported, and which panel follows. Most tests go through start(), which boots to the menu, edits
 * the race's data, loads the game scene and hands the bike to the test rider. runUntilDecided()
 * then waits for the game over or for the offer of the extra-life panel. Stored state, such as
 * earlier losses and tickets, is written before start(), and the parameterised suites repeat one
 * ride over rule sets, bonus goals and endings.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/ui/ui.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/end/game_over_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/game_controller.h"
#include "support/game_test.h"

namespace {

using app::DataController, app::LevelType, app::RaceMode;
using modes::RacingUIController;

/// The first career race, ridden by the test rider under rules that each test sets.
class RaceRulesTest : public GameTest {
protected:
    // Does not boot: start() or the test itself does, which leaves room to store losses or tickets
    // first.
    void SetUp() override {
        Prefs::setInt("scenarioVideo", 0);
        Prefs::setInt("lastSelectedGameMode", int(app::GameType::Racing));
    }

    /// The first race under `mode`; `time` is its limit or its interval. The rivals ride at
    /// `difficulty`, from a crawl at 0 to flat out at 1, over `metres`.
    RacingUIController& start(RaceMode mode, float time, float difficulty = -1, float metres = 0,
                              app::RaceBonusType bonus = app::RaceBonusType::None,
                              float bonusTime = 0) {
        // The race is set up from its data as the scene starts: change it in the menu first.
        boot();
        modes::RaceData& race = *modes::RacingController::instance()->currentRace();
        race.raceMode = mode;
        race.time = time;
        race.bonusType = bonus;
        race.bonusTime = bonusTime;
        // The bonus is worth 150 coins whenever there is one; EachBonus expects that same sum at
        // the end.
        race.bonusCoin = bonus == app::RaceBonusType::None ? 0 : 150;
        // The defaults of -1 and 0 leave the race's own values alone. Difficulty 0 is a real
        // setting, the crawl, so it has to pass this check.
        if (difficulty >= 0) race.difficulty = difficulty;
        if (metres > 0) race.distance = metres;
        app::ApplicationController::currentGameType = app::GameType::Racing;
        Scene::load("game");
        awaitScene("game");
        RacingUIController& rivals = *RacingUIController::instance();
        rivals.resetRace();
        stepUntil([&] { return state()["gameStatus"] == "INGAME"; }, 10);  // past the countdown
        ride(true);
        return rivals;
    }

    // False means that the time ran out with neither ending. Waiting for the offer as well matters
    // after a second loss, where it can open in answer to the result.
    bool runUntilDecided(float seconds) {
        return stepUntil(
            [&] {
                return state()["gameStatus"] == "GAMEOVER" || race::ExtraLifeUIController::isOpen();
            },
            seconds);
    }
};

// Does not use start(), which would ride on past the countdown that is examined here.
TEST_F(RaceRulesTest, TheCountdownShowsTheGridsPlacesOnTheRowsAndTheTags) {
    boot();
    modes::RaceData& race = *modes::RacingController::instance()->currentRace();
    // The list holds the rivals only; with the player there are three cursors, and cursor k starts
    // at place 3 - k.
    race.racers = {modes::RacerLabels::Racer1, modes::RacerLabels::Racer2};
    app::ApplicationController::currentGameType = app::GameType::Racing;
    Scene::load("game");
    awaitScene("game");
    step(0.5);
    ASSERT_EQ(state()["gameStatus"], "STARTING");
    const auto& cursors = RacingUIController::instance()->racerCursors;
    ASSERT_EQ(cursors.size(), 3u);
    // The player starts last and the last rival of the list first.
    for (const auto& [k, place] : {std::pair{0, "3"}, {1, "2"}, {2, "1"}}) {
        EXPECT_EQ(cursors[k].row.position->text(), place) << "row " << k;
        EXPECT_EQ(cursors[k].cursor.rank->text(), place) << "tag " << k;
    }
}

TEST_F(RaceRulesTest, AnEliminationPutsTheLastOutAtEachIntervalAndTheOneLeftWins) {
    RacingUIController& rivals = start(RaceMode::Elimination, 4);
    // Half a second short of the four-second interval; the wait that follows covers the moment
    // when somebody goes out.
    step(3.5);
    EXPECT_EQ(state()["gameStatus"], "INGAME") << "nobody is out before the first interval";
    ASSERT_TRUE(runUntilDecided(10));
    const auto& player = rivals.racerCursors[0];
    const auto& rival = rivals.racerCursors[1];
    // Either rider may be the one to go, so the checks tie the result to who is out instead of
    // expecting a certain winner.
    EXPECT_NE(player.eliminated, rival.eliminated) << "one of the two is out";
    EXPECT_EQ(*RacingUIController::isWin, rival.eliminated);
    EXPECT_EQ((player.eliminated ? player : rival).finalPos, 2);
}

TEST_F(RaceRulesTest, ATimedRaceRunOutOfTimeIsLostThoughThePlayerLeads) {
    RacingUIController& rivals = start(RaceMode::Timed, 3);
    ASSERT_TRUE(runUntilDecided(8));
    // The place alone does not decide a timed race: the player is first and still loses once the
    // limit has passed.
    EXPECT_FALSE(*RacingUIController::isWin);
    EXPECT_EQ(rivals.racerCursors[0].finalPos, 1);
    // No loss was stored beforehand, so this one brings the count to 1.
    EXPECT_EQ(DataController::getLoseRaceCountForRace(LevelType::Village, 0), 1);
}

TEST_F(RaceRulesTest, ACareerRaceLostASecondTimeOffersTheSkip) {
    // Stands for an earlier defeat; the two-second time limit then brings the second one.
    DataController::addLoseRaceForRace(LevelType::Village, 0);
    start(RaceMode::Timed, 2);
    ASSERT_TRUE(runUntilDecided(8));
    EXPECT_TRUE(race::ExtraLifeUIController::isOpen());
}

TEST_F(RaceRulesTest, ABossRaceLostASecondTimeNeverOffersTheSkip) {
    DataController::addLoseRaceForRace(LevelType::Village, 0);
    start(RaceMode::Boss, 0);
    // The race is ended directly as lost, so the outcome does not hang on how the boss or the test
    // rider rides.
    RacingUIController::instance()->endRacing(RacingUIController::RaceState::Lost);
    ASSERT_TRUE(runUntilDecided(2));
    EXPECT_FALSE(race::ExtraLifeUIController::isOpen());
    EXPECT_EQ(state()["gameStatus"], "GAMEOVER");
}

/// How a race ended, and the result that the publisher's level report gives for it.
struct LevelReportCase {
    RacingUIController::RaceState end;
    const char* states;
};

class EachRaceEnd : public RaceRulesTest, public testing::WithParamInterface<LevelReportCase> {};

TEST_P(EachRaceEnd, ReportsTheLevelAndItsResultToThePublisher) {
    RacingUIController& rivals = start(RaceMode::Normal, 0);
    // The result is dropped: calls made while the race was starting must not be counted among
    // those of its end.
    takeCalls();
    rivals.endRacing(GetParam().end);
    // The reports are collected only once the end container is up, so that the ending has had time
    // to send them.
    ASSERT_TRUE(stepUntil([&] { return rivals.raceEndContainer->activeSelf(); }, 5));
    std::vector<engine::Json> reports;
    for (const Call& call : takeCalls()) {
        if (call.method == "umaTrackEvent") reports.push_back(call.args);
    }
    // The Village's first race, of the normal racing type: the level "1" "00" "0".
    const std::string sent =
        fmt::format(R"({{"game_level":"1000","game_states":"{}"}})", GetParam().states);
    // The whole list is compared, so a second report fails as well as a wrong one. The doubled
    // braces print as single ones: a loss sends {"game_level":"1000","game_states":"-1"}.
    EXPECT_EQ(reports, std::vector<engine::Json>{
                           engine::Json::array({"level", "um_plus_game_level", sent})});
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, EachRaceEnd,
                         testing::Values(LevelReportCase{RacingUIController::RaceState::Win, "1"},
                                         LevelReportCase{RacingUIController::RaceState::Lost,
                                                         "-1"}));

/// Each rule set, won by play against rivals at a crawl, and lost by a beginner against rivals
/// flat out.
struct RuleCase {
    RaceMode mode;
    float time;  // a timed race's limit, an elimination's interval
    // Chooses the ride as well as the expected result: rivals at difficulty 0 for a win, at 1 for
    // a loss.
    bool win;
};

class EachRuleSet : public RaceRulesTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(EachRuleSet, IsWonAgainstSlowRivalsAndLostAgainstFastOnes) {
    const RuleCase& c = GetParam();
    start(c.mode, c.time, c.win ? 0.f : 1.f, 800);
    // The loser also rides into the traffic ahead, as a beginner does, three times.
    if (!c.win) testRider()->crashesWanted = 3;
    ASSERT_TRUE(runUntilDecided(240));
    ride(false);
    EXPECT_EQ(*RacingUIController::isWin, c.win);
    // The publisher hears how the first race of the map ended.
    const std::string report =
        fmt::format(R"({{"game_level":"1000","game_states":"{}"}})", c.win ? "1" : "-1");
    // Only reports with the expected result are counted, so a wrong result leaves 0 and a repeated
    // one gives 2.
    int reports = 0;
    for (const auto& call : takeCalls()) {
        // The size is tested before args[2] is read, since other tracked events may carry fewer
        // arguments.
        reports +=
            call.method == "umaTrackEvent" && call.args.size() == 3 && call.args[2] == report;
    }
    EXPECT_EQ(reports, 1);
}

// Seven rule sets, each won and lost, make 14 cases. The time matters to the elimination and the
// timed race; the others pass 0.
std::vector<RuleCase> everyRuleSetWonAndLost() {
    std::vector<RuleCase> cases;
    for (const RuleCase& c : {RuleCase{RaceMode::Normal, 0}, RuleCase{RaceMode::NoTraffic, 0},
                              RuleCase{RaceMode::NoNitro, 0}, RuleCase{RaceMode::NoCrash, 0},
                              RuleCase{RaceMode::Elimination, 12}, RuleCase{RaceMode::Timed, 60},
                              RuleCase{RaceMode::Boss, 0}}) {
        for (const bool win : {true, false}) cases.push_back({c.mode, c.time, win});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CareerRules, EachRuleSet, testing::ValuesIn(everyRuleSetWonAndLost()),
                         [](const auto& info) {
                             // The ending keeps the two cases of a mode apart, as googletest needs
                             // a unique name for each case of a suite.
                             return std::string{enumName(info.param.mode)} +
                                    (info.param.win ? "Won" : "Lost");
                         });

/// Each bonus goal, kept and broken in a race won against rivals at a crawl.
struct BonusCase {
    app::RaceBonusType bonus;
    bool earned;
    // Seconds allowed for WhenFinishInTime; the other goals leave it at 0.
    float bonusTime = 0;
};

class EachBonus : public RaceRulesTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(EachBonus, IsPaidOnceKeptAndNotWhenBroken) {
    const BonusCase& c = GetParam();
    // The rivals crawl in the missed cases too, so a broken goal costs the bonus and not the race.
    start(RaceMode::Normal, 0, 0, 800, c.bonus, c.bonusTime);
    if (!c.earned && c.bonus == app::RaceBonusType::WhenDoNotCrash) testRider()->crashesWanted = 1;
    if (!c.earned && c.bonus == app::RaceBonusType::WhenNotUseNitro) {
        // The goal is broken by a press of the nitro key two seconds into the ride.
        step(2);
        tap(engine::Key::Shift);
    }
    ASSERT_TRUE(runUntilDecided(240));
    ride(false);
    // Winning and earning the bonus are separate results: the race must be won in each case, even
    // where the bonus is missed.
    ASSERT_TRUE(*RacingUIController::isWin);
    EXPECT_EQ(*RacingUIController::isBonusWin, c.earned);
    ASSERT_TRUE(stepUntil([] { return *race::GameOverController::isOpen; }, 10));
    EXPECT_EQ(race::GameOverController::instance()->raceBonusCoins, c.earned ? 150 : 0);
    EXPECT_EQ(DataController::getRaceBonusState(LevelType::Village, 0), c.earned);
}

// The timed goal needs no special riding, as its limit decides: 300 seconds are ample, while 800
// metres in 5 would take 160 metres a second.
INSTANTIATE_TEST_SUITE_P(CareerBonuses, EachBonus,
                         testing::Values(BonusCase{app::RaceBonusType::WhenDoNotCrash, true},
                                         BonusCase{app::RaceBonusType::WhenDoNotCrash, false},
                                         BonusCase{app::RaceBonusType::WhenNotUseNitro, true},
                                         BonusCase{app::RaceBonusType::WhenNotUseNitro, false},
                                         BonusCase{app::RaceBonusType::WhenFinishInTime, true, 300},
                                         BonusCase{app::RaceBonusType::WhenFinishInTime, false, 5}),
                         [](const auto& info) {
                             return std::string{enumName(info.param.bonus)} +
                                    (info.param.earned ? "Earned" : "Missed");
                         });

TEST_F(RaceRulesTest, ARaceLostTwiceIsSkippedForTicketsAndTheNextOpens) {
    // With an argument tickets() sets the balance, and without one it reads it.
    DataController::tickets(10);
    DataController::addLoseRaceForRace(LevelType::Village, 0);
    start(RaceMode::Normal, 0, 1, 800);
    testRider()->crashesWanted = 3;
    ASSERT_TRUE(runUntilDecided(240));
    ride(false);
    // runUntilDecided() also accepts a plain game over, so the offer has to be confirmed before
    // its button is pressed.
    ASSERT_TRUE(race::ExtraLifeUIController::isOpen());
    press("ExtraLifeUIController.buttonContinueWithTicketClicked");
    EXPECT_EQ(DataController::tickets(), 10 - race::GameController::skipRacePrice);
    EXPECT_TRUE(*RacingUIController::isWin) << "a skipped race counts as won";
    ASSERT_TRUE(stepUntil([&] { return *race::GameOverController::isOpen; }, 10));
    const auto& end = *race::GameOverController::instance();
    // Skipping pays the race's normal prize, but no bonus.
    EXPECT_EQ(end.scoreCoins, modes::RacingController::instance()->currentRace()->prizeCoin);
    EXPECT_EQ(end.raceBonusCoins, 0);
    // The first race has index 0, so 1 means that the next one is open.
    EXPECT_EQ(modes::RacingController::instance()->currentMap().lastRaceId, 1);
}

}  // namespace
