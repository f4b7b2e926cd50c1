/*
 * Drives the custom race screen from its controls into the game and checks that what was chosen
 * and shown is what is run and paid. The fixture opens the screen at a raised player level. Tests
 * set the mode and sliders, note the prize, press start, wait for the game scene, and then compare
 * the race data or the result screen with the noted prize. A parameterised suite at the end rides
 * each of six race modes through to a win.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/ui/ui.h"
#include "menus/custom/customize_ui_controller.h"
#include "menus/menu_fixture.h"
#include "modes/racing/racing_controller.h"
#include "race/end/game_over_controller.h"
#include "race/run/game_controller.h"

namespace {

using app::DataController, app::GameType;
using menus::CustomizeUIController;

class CustomRace : public MenuTest {
protected:
    void SetUp() override {
        // Written before the base set-up, so the level is already there when the menu starts.
        Prefs::setFloat("playerLevel", 20);
        MenuTest::SetUp();
        press("MenuController.OnButtonCustomRaceClicked");
        step(0.5);
    }
    static CustomizeUIController& screen() { return *CustomizeUIController::instance(); }
    static std::string prize() { return screen().prizeText->text(); }
    // The mode list has to be opened before a mode in it can be pressed.
    void pickMode(const std::string& mode) {
        press("CustomizeUIController.openModeSelect");
        press("CustomizeUIController.raceModeChanged", mode);
    }
};

TEST_F(CustomRace, OpensOnAFreeRideAndPoliceKeepsItToOneWayRoads) {
    EXPECT_TRUE(CustomizeUIController::isOpen());
    EXPECT_EQ(prize(), "×0.95");
    // The label rounds 0.94921875 to 0.95 while the coin value is 94, so neither should be worked
    // out from the other.
    EXPECT_EQ(screen().prizeCoin, 94);

    press("CustomizeUIController.laneModeChanged");  // the choice's own toggles
    // Two-way is chosen first so that the switch forced by the police can be seen.
    press("Toggle.choose", "twoway");
    EXPECT_EQ(screen().choice.laneType, app::LaneType::Twoway);
    press("Numerator.Increase", "police");
    // Adding police moves the choice back to one-way and locks the other row. Taking the police
    // away unlocks that row but does not bring the earlier choice back.
    EXPECT_EQ(screen().choice.laneType, app::LaneType::Oneway);
    EXPECT_TRUE(screen().oneWayRow->isOn());
    EXPECT_FALSE(screen().twoWayRow->interactable());
    press("Numerator.Decrease", "police");
    EXPECT_TRUE(screen().twoWayRow->interactable());
    EXPECT_TRUE(screen().oneWayRow->isOn());
}

TEST_F(CustomRace, AnEmptyRoadLocksTheTrafficsSpeedAndLaneChanges) {
    EXPECT_FLOAT_EQ(screen().trafficRateSlider->maxValue, 0.9f);
    screen().trafficRateSlider->value(0);
    // Read with no frame in between, so the rate slider's change must reach the other two at once.
    EXPECT_EQ(screen().trafficSpeedSlider->value(), 0);
    EXPECT_EQ(screen().trafficMobilitySlider->value(), 0);
    EXPECT_FALSE(screen().trafficSpeedSlider->interactable());
    EXPECT_FALSE(screen().trafficMobilitySlider->interactable());
}

TEST_F(CustomRace, ARaceInMilesSaysSoAndIsMeasuredInMilesWhenClosed) {
    // Set before the mode is picked, so that the distance label is written in miles.
    DataController::speedUnitKMH(false);
    pickMode("normal");
    screen().raceDistanceSlider->value(3);
    EXPECT_EQ(screen().raceDistanceLabel->text(), "3 MI");
    escape();  // the back key only hides
    EXPECT_FALSE(CustomizeUIController::isOpen());
    // Hiding the screen must not select the custom game; the close button further down does.
    EXPECT_NE(DataController::selectedGameType(), GameType::Customizable);

    press("MenuController.OnButtonCustomRaceClicked");
    press("CustomizeUIController.buttonCloseClicked");
    EXPECT_EQ(DataController::selectedGameType(), GameType::Customizable);
    const modes::RaceData& race = modes::RacingController::instance()->customizedRace;
    // The slider's 3 has survived hiding and reopening. Distances are stored in metres, so 3 miles
    // become 4828.032.
    EXPECT_FLOAT_EQ(race.distance, 3 * 1609.344f);
    EXPECT_EQ(race.raceMode, app::RaceMode::Normal);
    EXPECT_EQ(race.racers.size(), 1u);
    EXPECT_EQ(race.prizeCoin, screen().prizeCoin);
}

TEST_F(CustomRace, AStreetRaceStartsAsARaceOfTheChosenLengthAndPrize) {
    pickMode("normal");
    screen().raceDistanceSlider->value(2);
    // Noted before the start, while the set-up screen is there to be read.
    const int shown = screen().prizeCoin;
    EXPECT_EQ(prize(), formatThousands(shown) + "©");
    press("CustomizeUIController.buttonStartClicked");
    awaitScene("game");
    // A custom race runs under the ordinary racing type; the customizable type is just what the
    // menu has selected. Two kilometres on the slider are 2000 metres in the race.
    EXPECT_EQ(*app::ApplicationController::currentGameType, GameType::Racing);
    const modes::RaceData* race = modes::RacingController::instance()->currentRace();
    ASSERT_NE(race, nullptr);
    EXPECT_FLOAT_EQ(race->distance, 2000);
    EXPECT_EQ(race->prizeCoin, shown);
}

TEST_F(CustomRace, AFreeRideRunsOnTheChosenRoadAndPaysTheMultiplierItShowed) {
    press("Toggle.choose", "twoway");
    press("CustomizeUIController.weatherChanged", "rain");
    const std::string shown = prize();
    // Worked out from the screen's choice before the start, since the label's two decimals are too
    // coarse for the 1e-4 comparison at the end. The label's text serves only as the failure
    // message.
    const float gain =
        menus::customRideGain(screen().choice, *app::ApplicationController::currentWeatherType);
    press("CustomizeUIController.buttonStartClicked");
    awaitScene("game");
    EXPECT_EQ(*app::ApplicationController::currentGameType, GameType::FreeRide);
    EXPECT_EQ(*app::ApplicationController::currentLaneType, app::LaneType::Twoway);
    EXPECT_NE(Scene::root().findDescendant("Rain"), nullptr);
    ride(true);
    step(8);
    ride(false);
    race::GameController::instance()->endGame();
    ASSERT_TRUE(stepUntil([] { return *race::GameOverController::isOpen; }, 5));
    EXPECT_NEAR(race::GameOverController::instance()->gain, gain, 1e-4) << shown;
}

/// The emptiest road pays nothing, as the set-up's multiplier of 0 said: the end says so
/// plainly and offers no video to double nothing.
TEST_F(CustomRace, AFreeRideOnTheEmptiestRoadSaysItPaysNothing) {
    screen().trafficRateSlider->value(0);
    // The set-up writes a zero multiplier with two decimals, the result screen as a plain ×0.
    EXPECT_EQ(prize(), "×0.00");
    press("CustomizeUIController.buttonStartClicked");
    awaitScene("game");
    const int coins = DataController::coins();
    ride(true);
    step(8);
    ride(false);
    race::GameController::instance()->endGame();
    ASSERT_TRUE(stepUntil([] { return *race::GameOverController::isOpen; }, 5));
    const auto& end = *race::GameOverController::instance();
    EXPECT_EQ(end.gainMultiplierLabel->text(), "×0");
    EXPECT_EQ(end.totalCoinsLabel->text(), "0©");
    EXPECT_FALSE(end.watchAndMultiplyButton->activeSelf());
    // Gives any payment time to reach the balance before it is compared.
    step(3);
    EXPECT_EQ(DataController::coins(), coins);
}

}  // namespace

namespace {

/// Each race mode of the screen, set short and easy, started from the screen and ridden through
/// by the test rider: the race runs with what was chosen, and a win pays the prize shown.
struct ModeCase {
    const char* mode;
    app::RaceMode raceMode;
    float distance;  // kilometres, where the mode has one
    float time;      // seconds, where it has one
};

// CustomRace is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CustomModes : public CustomRace, public testing::WithParamInterface<ModeCase> {};

TEST_P(CustomModes, RunWithTheChosenValuesAndAWinPaysThePrizeShown) {
    const ModeCase& c = GetParam();
    pickMode(c.mode);
    // The lowest difficulty, as the test rider has to win for the prize to be paid.
    screen().raceDifficultySlider->value(0);
    if (c.distance > 0) screen().raceDistanceSlider->value(c.distance);
    if (c.time > 0) screen().raceTimeSlider->value(c.time);
    // Read after the sliders are set, because the prize may change with them.
    const int shown = screen().prizeCoin;
    EXPECT_EQ(prize(), formatThousands(shown) + "©");
    press("CustomizeUIController.buttonStartClicked");
    awaitScene("game");

    const modes::RaceData* race = modes::RacingController::instance()->currentRace();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->raceMode, c.raceMode);
    if (c.distance > 0) {
        // The table holds kilometres and the race metres: 1 becomes 1000.
        EXPECT_FLOAT_EQ(race->distance, c.distance * 1000);
    }
    if (c.time > 0) {
        EXPECT_FLOAT_EQ(race->time, c.time);
    }
    EXPECT_EQ(race->prizeCoin, shown);

    const int coins = DataController::coins();
    ride(true);
    // Riding a whole race takes much longer than the other waits, hence the larger limit.
    ASSERT_TRUE(stepUntil([] { return *race::GameOverController::isOpen; }, 240));
    ride(false);
    const auto& end = *race::GameOverController::instance();
    ASSERT_TRUE(end.raceWon) << c.mode;
    // The prize is checked on its own here. The balance below is compared with the total, which is
    // the sum that is actually paid.
    EXPECT_EQ(end.scoreCoins, shown);
    step(3);  // the coins count up as they are paid
    EXPECT_EQ(DataController::coins(), coins + end.totalCoins);
}

// The last argument names each test by its mode. gtest requires these names to be unique and made
// of letters, digits and underscores, so a new mode string must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryRaceMode, CustomModes,
                         testing::Values(ModeCase{"normal", app::RaceMode::Normal, 1, 0},
                                         ModeCase{"nocrash", app::RaceMode::NoCrash, 1, 0},
                                         ModeCase{"nonitro", app::RaceMode::NoNitro, 1, 0},
                                         ModeCase{"notraffic", app::RaceMode::NoTraffic, 1, 0},
                                         ModeCase{"elimination", app::RaceMode::Elimination, 0, 20},
                                         ModeCase{"timed", app::RaceMode::Timed, 1, 90}),
                         [](const auto& info) { return std::string{info.param.mode}; });

}  // namespace
