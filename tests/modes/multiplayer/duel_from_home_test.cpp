/*
 * Drives online duels through the menus as a player would, pressing buttons, stepping time and
 * then reading coins, scenes, popups and cards. In the shared fixture, findOpponent goes from the
 * open rooms to a running race and raceToTheEnd from there to the end of the run, so they are
 * called in that order. The match and the search state live in static members of
 * MultiplayerConnection, the money and wins behind DataController. Tests of failing searches point
 * serverAddress elsewhere before they press the find button.
 */
#include "app/application_controller.h"
#include "app/localization_terms.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/popup_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_controller.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "modes/multiplayer/online_races_controller.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"
#include "server/match_service.h"
#include "server/ride_fixture.h"

namespace {

using app::DataController, app::GameStatus;
using modes::MultiplayerConnection, modes::MultiPlayerUIController;
using race::GameController;

/// A player of the online duels' level, on a new data folder: the rooms are the shipped ones and
/// the opponents the shipped house rides.
class DuelFromHome : public MenuTest {
protected:
    void SetUp() override { bootAsDuelPlayer(); }

    /// From the rooms to the start of the race.
    void findOpponent() {
        // Read before the press, because the bet is gone by the time the game scene is up. With
        // 5,000 coins and a bet of 1,000, exactly 4,000 must be left there.
        const int coins = DataController::coins();
        press("OnlineRacesController.buttonFindClicked");
        EXPECT_TRUE(*MultiplayerConnection::isSearching);
        keepPicture("duel_searching");
        awaitScene("game", 15);
        EXPECT_EQ(DataController::coins(), coins - bet());
        ASSERT_TRUE(stepUntil([] { return *GameController::gameStatus == GameStatus::INGAME; }, 8));
    }

    /// Rides to the result screen, and goes on to the end of the run.
    void raceToTheEnd() {
        ride(true);
        step(20);
        keepPicture("duel_racing");
        ASSERT_TRUE(stepUntil([] { return MultiPlayerUIController::instance()->isOpen(); }, 400));
        ride(false);
        step(1);
        keepPicture("duel_result");
        // Each card shows the bike its rider rode, as the loading screen pictured it.
        const auto& cards = MultiPlayerUIController::instance()->raceResults;
        // Both pictures must exist before they are compared, since two empty textures would
        // compare equal and prove nothing. Card 0 is the player's and card 1 the opponent's.
        ASSERT_TRUE(*app::ApplicationController::playerCarPhoto);
        ASSERT_TRUE(*MultiplayerConnection::OpponentCarPicture);
        EXPECT_EQ(cards[0].car->texture(), *app::ApplicationController::playerCarPhoto);
        EXPECT_EQ(cards[1].car->texture(), *MultiplayerConnection::OpponentCarPicture);
        EXPECT_TRUE(cards[1].car->node().activeInHierarchy());
        press("MultiPlayerUIController.buttonContinueClicked");
        step(4);
        keepPicture("duel_end_of_run");
    }

    // Looked up at each call, so it follows the selected room; a room must be selected first.
    static int bet() { return MultiplayerConnection::SelectedRoomType->Bet; }
};

TEST_F(DuelFromHome, AFoundDuelIsRacedPaidByTheRulesRematchedAndClimbsTheLadder) {
    press("MenuController.OnButtonOnlineRacesClicked");
    EXPECT_EQ(menuState(), "ONLINE_RACES_MENU");
    keepPicture("duel_rooms");
    findOpponent();
    EXPECT_NE((*GameController::opponentController).get(), nullptr);
    // A copy, not a reference, because the rematch puts a new match into GameData and its name is
    // compared with this one.
    const std::string opponent = MultiplayerConnection::GameData->Opponent.Name;
    EXPECT_FALSE(opponent.empty());

    // Taken after findOpponent, so the bet is already off and paid holds only what the race gives.
    // From 10,000 coins and a bet of 1,000 the count starts at 9,000; ending at 10,200 makes paid
    // 1,200, which passes as a win.
    const int coinsBefore = DataController::coins();
    raceToTheEnd();
    const bool won = *MultiPlayerUIController::isWin;
    const int paid = DataController::coins() - coinsBefore;
    if (won) {
        EXPECT_GE(paid, bet()) << "a win pays the room's bet and the ride's shares";
        EXPECT_EQ(DataController::multiplayerMap1WonCount(), 1);
        EXPECT_EQ(DataController::wins(), 1);
    } else {
        EXPECT_EQ(paid, 0) << "a lost duel pays nothing";
    }

    // The rematch asks the same rider again, and takes the bet once more.
    const int coinsAtEnd = DataController::coins();
    press("InputController.restartClicked");
    EXPECT_FALSE(menus::PopupController::isOpen());
    // STARTING comes before INGAME, so the opponent's name, the second bet and the cleared request
    // are checked before the race can pay anything out.
    ASSERT_TRUE(stepUntil([] { return *GameController::gameStatus == GameStatus::STARTING; }, 12));
    EXPECT_EQ(MultiplayerConnection::GameData->Opponent.Name, opponent);
    EXPECT_EQ(DataController::coins(), coinsAtEnd - bet());
    EXPECT_FALSE(*MultiplayerConnection::IsRematchRequested);
    ASSERT_TRUE(stepUntil([] { return *GameController::gameStatus == GameStatus::INGAME; }, 8));
    raceToTheEnd();

    // Home, and the win ladder of the map shows the wins.
    press("InputController.homeClicked");
    awaitScene("mainmenu");
    step(1);
    press("MenuController.OnButtonOnlineRacesClicked");
    const auto rooms = modes::OnlineRacesController::instance();
    ASSERT_TRUE(rooms->isOpen());
    // Two races can give 0, 1 or 2 wins, so the ladder is compared with the stored count instead
    // of a fixed number.
    EXPECT_EQ(rooms->multiplayerController->currentMapWinCount,
              DataController::multiplayerMap1WonCount());
    EXPECT_EQ(DataController::wins(), DataController::multiplayerMap1WonCount());
}

TEST_F(DuelFromHome, ARideRacedHereIsHandedOutLaterWithItsRidersFlag) {
    {
        // One steady rider in the room to race first, on a rating far below the player's card.
        server::MatchService store(engine::DataFolder::file("matches.db"));
        engine::Json steady = ridefixture::houseRide(0, 300, "Steady");
        steady["car_data"]["CarModel"] = "honda_pcx_125";
        ASSERT_EQ(store.addHouseRides(engine::dumpJson(engine::Json::array({steady}))), 1u);
    }
    const auto search = [this] {
        press("MenuController.OnButtonOnlineRacesClicked");
        // Set after the rooms are opened and right before the search, so both searches run with
        // 9000. The ride saved by the first duel then has the same CarPR as the second search,
        // while Steady's rating is 8,700 lower.
        MultiplayerConnection::CarData->CarPR = 9000;
        findOpponent();
    };
    search();
    raceToTheEnd();
    press("InputController.homeClicked");
    awaitScene("mainmenu");
    step(1);
    search();
    const modes::GameUserData& rider = MultiplayerConnection::GameData->Opponent;
    // Stops here if another ride was handed out, because the flag checks below would then say
    // nothing about a ride saved by the game.
    ASSERT_EQ(rider.CarData.CarPR, 9000) << "not the ride raced here";
    EXPECT_TRUE(app::ApplicationController::instance()->getCountryFromCode(rider.Country))
        << rider.Country;
    raceToTheEnd();
    const modes::DuelCard& card = MultiPlayerUIController::instance()->raceResults[1];
    EXPECT_TRUE(card.flagImage->node().activeSelf());
    EXPECT_FALSE(card.flag->text().empty());
}

TEST_F(DuelFromHome, TheRoomsHideTheSettingsWhileTheyShowAndGiveThemBackOnTheWayOut) {
    EXPECT_TRUE(canPress("MenuController.buttonSettingsClicked"));
    press("MenuController.OnButtonOnlineRacesClicked");
    step(0.1);
    EXPECT_FALSE(canPress("MenuController.buttonSettingsClicked"));
    press("OnlineRacesController.OnButtonBackClicked");
    step(0.1);
    EXPECT_TRUE(canPress("MenuController.buttonSettingsClicked"));
}

TEST_F(DuelFromHome, ASearchWithoutTheBetDoesNotStartAndAFailedOneGivesTheButtonsBack) {
    press("MenuController.OnButtonOnlineRacesClicked");
    Prefs::setInt("coins", bet() - 1);
    press("OnlineRacesController.buttonFindClicked");
    EXPECT_FALSE(*MultiplayerConnection::isSearching);
    step(0.1);
    ASSERT_TRUE(menus::PopupController::isOpen());
    // Closing this popup matters for the second half, where the popup found open must be the new
    // one from the failed search.
    press("PopupController.button");

    // A dead server: the search fails, the popup says so, and the buttons come back.
    Prefs::setInt("coins", 100000);
    MultiplayerConnection::serverAddress = "http://127.0.0.1:9";
    press("OnlineRacesController.buttonFindClicked");
    ASSERT_TRUE(stepUntil([] { return !*MultiplayerConnection::isSearching; }, 15));
    step(0.1);
    EXPECT_TRUE(menus::PopupController::isOpen());
    // The balance is exactly what was set above, as the bet is taken for a found match and not for
    // a search.
    EXPECT_EQ(DataController::coins(), 100000);
    press("PopupController.button");
    EXPECT_TRUE(canPress("OnlineRacesController.buttonFindClicked"));
    EXPECT_TRUE(canPress("OnlineRacesController.OnButtonBackClicked"));
    EXPECT_EQ(Scene::name(), "mainmenu");
}

}  // namespace

namespace {

TEST_F(DuelFromHome, GarbageRepliesEndInTheRoomsWithTheirButtons) {
    int asked = 0;
    // Addresses that begin with this prefix are answered here, inside the process. The counter
    // picks the reply: the first is not JSON at all, the second is valid JSON with text where
    // GameID needs a number.
    engine::Http::answerLocally("garbage:", [&](std::string_view, const engine::HttpForm&) {
        ++asked;
        return engine::HttpReply{200, {}, asked == 1 ? "}{" : R"({"GameID":"many"})"};
    });
    MultiplayerConnection::serverAddress = "garbage:";
    press("MenuController.OnButtonOnlineRacesClicked");
    const int coins = DataController::coins();
    for (int i = 0; i < 2; ++i) {
        press("OnlineRacesController.buttonFindClicked");
        ASSERT_TRUE(stepUntil([] { return !*MultiplayerConnection::isSearching; }, 15));
        step(0.1);
        ASSERT_TRUE(menus::PopupController::isOpen());
        press("PopupController.button");
        EXPECT_TRUE(canPress("OnlineRacesController.buttonFindClicked"));
    }
    // Two presses make two requests, so a bad reply does not lead to a silent second try.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(DataController::coins(), coins) << "a reply that is not a match takes no bet";
    EXPECT_FALSE((*MultiplayerConnection::GameData).has_value());
}

// The duel is left while the race is still running, so the wins must stay 0. The player lands on
// the play screen, not in the rooms where the search began.
TEST_F(DuelFromHome, LeavingADuelEarlyComesHomeWithNothingWon) {
    press("MenuController.OnButtonOnlineRacesClicked");
    findOpponent();
    ride(true);
    step(5);
    ride(false);
    press("InputController.pauseClicked", "exit");
    press("InputController.pauseClicked", "exit");
    awaitScene("mainmenu");
    step(1);
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
    EXPECT_TRUE(canPress("MenuController.OnButtonOnlineRacesClicked"));
    EXPECT_EQ(DataController::wins(), 0);
}

TEST_F(DuelFromHome, AMatchFoundOnTheMapStartsOneRaceAndTakesOneBet) {
    press("MenuController.buttonPlaynowClicked");
    step(1);
    press("MapController.buttonModeClicked", "Multiplayer");
    const int coins = DataController::coins();
    press("MapController.buttonFindClicked");
    keepPicture("duel_map_searching");
    awaitScene("game", 15);
    // The search starts from the map here instead of the rooms, and the exact balance rules out a
    // second charge, which would leave coins - 2 * bet().
    EXPECT_EQ(DataController::coins(), coins - bet());
    EXPECT_EQ(*app::ApplicationController::currentGameType, app::GameType::Multiplayer);
}

}  // namespace

namespace {

TEST_F(DuelFromHome, ARoomsInfoSaysItsDistanceInMetres) {
    press("MenuController.OnButtonOnlineRacesClicked");
    press("OnlineRacesController.InfoClicked", "Desert");
    step(0.1);
    ASSERT_TRUE(menus::PopupController::isOpen());
    bool said = false;
    for (const auto& text : texts()) said |= text.text.find("5,000 m") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace

namespace {

TEST_F(DuelFromHome, ARoomWaitsForItsMapsDayAndEveryCardSaysWhatTheWinnerGets) {
    press("MenuController.OnButtonOnlineRacesClicked");
    const auto card = [](const char* map) -> Node& {
        return *modes::OnlineRacesController::instance()
                    ->mapButtons[std::size_t(app::mapIdOf(parseEnum<app::LevelType>(map).value()))];
    };
    // The text must match whole and its path must contain the map's name, so 3,000© on another
    // card does not count for Desert.
    const auto says = [&](const char* map, const std::string& wanted) {
        for (const auto& text : texts()) {
            if (text.text == wanted && text.path.find(map) != std::string::npos) return true;
        }
        return false;
    };
    // Both stakes of the shipped rooms.
    EXPECT_TRUE(says("Village", "1,000©"));
    EXPECT_FALSE(card("Desert").at("winnerBar").activeInHierarchy());
    EXPECT_TRUE(says("Desert", "Open the Day weather of Desert on the map"))
        << "the level is reached, not the Day, and the card says where to open it";
    EXPECT_FALSE(canPress("OnlineRacesController.OnRoomButtonClicked", "Desert"));
    EXPECT_TRUE(says("City", term("Level") + " 13")) << "a level lock says the level alone";
    // City is locked too, but by level, so its card must show Level 13 without the roomLocked
    // part.
    EXPECT_FALSE(card("City").at("roomLocked").activeInHierarchy());

    press("OnlineRacesController.OnButtonBackClicked");
    // Unlocked while the rooms are closed and checked after they open again, so the cards must
    // pick up the change on opening.
    DataController::unlockWeatherForLevel(app::LevelType::Desert, app::WeatherType::Day);
    press("MenuController.OnButtonOnlineRacesClicked");
    EXPECT_TRUE(says("Desert", "3,000©"));
    EXPECT_FALSE(card("Desert").at("roomLocked").activeInHierarchy());
    EXPECT_TRUE(canPress("OnlineRacesController.OnRoomButtonClicked", "Desert"));
}

}  // namespace
