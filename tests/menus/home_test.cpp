/*
 * Checks the home screen and what is reached from it: locked modes, dialogs, the back key, the top
 * bar, offers, ads and guides. Tests press buttons by the name of their handler, let frames or
 * seconds pass, and then read the menu's state, the controllers or the rendered frame. The
 * fixtures differ mainly in how the game starts: those with an empty set-up write preferences
 * first and call start() themselves. Static flags on the application carry a wish across a reload
 * of the menu scene, and the menu clears the one it follows. Calls to the platform pile up until
 * takeCalls() collects them, so a test empties the list before the press it is about.
 */
#include <cmath>

#include "app/localization_terms.h"
#include "app/utilities.h"
#include "engine/platform/native.h"
#include "engine/ui/ui.h"
#include "menus/cases/case_effects.h"
#include "menus/exit/exit_controller.h"
#include "menus/exit/play_center_controller.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/highlight_controller.h"
#include "menus/navigation/main_menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/profile/profile_editor_controller.h"
#include "menus/settings/settings_controller.h"
#include "menus/store/offer_popups.h"
#include "menus/store/store_controller.h"
#include "menus/widgets/display_widgets.h"
#include "modes/career/map_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/online_races_controller.h"
#include "modes/onboarding/lead_guide.h"

namespace {

using app::ApplicationController, app::DataController;
using menus::PopupController;

class HomeTest : public MenuTest {};

TEST_F(HomeTest, AModeOpensAtItsLevelAndItsLockSaysWhich) {
    // The two levels stand on either side of the lock: at 4.99 the police mode is shut, at 5 it is
    // open.
    const struct {
        float level;
        bool policeOpen;
    } cases[] = {{4.99f, false}, {5.f, true}};
    for (const auto& each : cases) {
        DataController::level(each.level);
        frames();
        EXPECT_EQ(canPress("MenuController.OnButtonPoliceClicked"), each.policeOpen) << each.level;
        // Button and lock are checked as opposites, so a mode that offers both, or neither, fails.
        EXPECT_EQ(canPress("MainMenuController.buttonLockClicked", "BtnPolice"), !each.policeOpen);
    }
    // The level is still 5 from the last case, so free ride is locked and its message has to name
    // level 7.
    press("MainMenuController.buttonLockClicked", "BtnFreeRide");
    frames();
    ASSERT_TRUE(PopupController::isOpen());
    EXPECT_EQ(PopupController::instance()->messageLabel->text(), term("reachtounlockmode", 7));
}

TEST_F(HomeTest, APopupDimsTheGuidesEndButtonAtTheTopAsMuchAsTheRest) {
    // The guide brings its button in after a while, and the lines below need it on the screen.
    stepUntil([&] { return canPress("newTrainerController.LeadEnd"); }, 10);
    Node& end = *modes::newTrainerController::Instanct()->endButton;
    // Draws the frame as it stands at the call and returns the lightest pixel under the button,
    // from 0 to 1, so the same measure serves before and after the popup.
    const auto brightest = [&] {
        const render::Bitmap frame = picture();
        const ui::Rect area = ui::rectOf(end).screenRect();
        float most = 0;
        for (int y = int(area.min.y) + 1; y < int(area.max.y) - 1; ++y) {
            for (int x = int(area.min.x) + 1; x < int(area.max.x) - 1; ++x) {
                // The frame's rows run against the rectangle's, hence the mirrored y.
                const Color c = frame.at(x, frame.height - 1 - y);
                most = std::max(most, 0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
            }
        }
        return most;
    };
    const float bright = brightest();
    // Without a bright caption to begin with, the comparison under the popup would prove nothing.
    ASSERT_GT(bright, 0.8f) << "its white caption";
    press("MainMenuController.buttonLockClicked", "BtnFreeRide");
    step(0.5);
    ASSERT_TRUE(PopupController::isOpen());
    // A caption of 0.9 has to fall below 0.3.
    EXPECT_LT(brightest(), bright / 3) << "as dim as what stands under the dialog";
}

TEST_F(HomeTest, WatchAndEarnPaysWhenTheAdsVideoIsWatchedToTheEnd) {
    const int reward = ApplicationController::instance()->syncedData.watchAndEarnReward;
    // With a reward of 0 the two answers could not be told apart.
    ASSERT_GT(reward, 0);
    const struct {
        const char* answer;
        int paid;
    } cases[] = {{R"({"code":0,"msg":"closed"})", 0}, {R"({"code":1,"msg":""})", reward}};
    for (const auto& each : cases) {
        const int coins = DataController::coins();
        menus::MenuController::instance()->buttonWatchAndEarnClicked();
        // Stands in for the platform's reply about the video: code 0 is one closed early and pays
        // nothing, code 1 is one watched to the end.
        engine::Native::send("QvUtils", "rewardVideoAdCallBack", each.answer);
        frames(2);
        EXPECT_EQ(DataController::coins(), coins + each.paid) << each.answer;
    }
}

TEST_F(HomeTest, TheBackKeyClosesTheOverlayFirstAndOnlyThenAsksToLeave) {
    press("MenuController.buttonSettingsClicked");
    frames(2);
    ASSERT_TRUE(menus::SettingsController::isOpen());
    escape();
    EXPECT_FALSE(menus::SettingsController::isOpen());
    EXPECT_FALSE(menus::ExitController::isOpen());
    // With no overlay left, the key opens the question about leaving; pressed once more, it closes
    // that question and does not quit.
    escape();
    EXPECT_TRUE(menus::ExitController::isOpen());
    escape();
    EXPECT_FALSE(menus::ExitController::isOpen());
    EXPECT_FALSE(engine::System::isQuitting());
}

TEST_F(HomeTest, TheBackKeyClosesTheStoreAndAPopupOverItBeforeAskingToLeave) {
    press("StoreController.display");
    frames(2);
    ASSERT_TRUE(menus::StoreController::isOpen());
    PopupController::display("Title", "Message");
    frames(2);
    ASSERT_TRUE(PopupController::isOpen());
    // One press takes away the front layer only, so the store has to outlive the popup.
    escape();
    EXPECT_FALSE(PopupController::isOpen());
    EXPECT_TRUE(menus::StoreController::isOpen()) << "the popup was in front";
    DataController::lastFreeStoreVisitTime(app::Utilities::currentTimestamp());  // no question
    escape();
    EXPECT_FALSE(menus::StoreController::isOpen());
    // The press that closed the store must not also open the question about leaving.
    EXPECT_FALSE(menus::ExitController::isOpen());
    press("StarterPackController.display");
    frames(2);
    ASSERT_TRUE(menus::StarterPackController::isOpen());
    escape();
    EXPECT_FALSE(menus::StarterPackController::isOpen());
    EXPECT_FALSE(menus::ExitController::isOpen());
}

TEST_F(HomeTest, EveryScreenHasAVisibleWayBack) {
    buyFirstBike();
    // Buying the bike leaves the player in the garage, which has a way back.
    EXPECT_TRUE(canPress("MenuController.buttonBackClicked"));
    escape();
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
    EXPECT_FALSE(canPress("MenuController.buttonBackClicked")) << "home is the way back";
    press("MenuController.buttonPlaynowClicked");
    step(0.5);
    EXPECT_EQ(menuState(), "MODESELECT");
    EXPECT_TRUE(canPress("MenuController.buttonBackClicked"));
    // Two steps lead home from here: the first goes from the map to the gangs, the second from the
    // gangs to home.
    escape();
    step(0.5);
    EXPECT_EQ(menuState(), "GANGS_MENU") << "the map goes back to the gangs";
    escape();
    step(0.5);
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
}

TEST_F(HomeTest, AnyNameIsShownAsPlainTextThatFits) {
    // The samples are a name with markup in it, sixty wide letters, a long Chinese name and
    // accented letters.
    for (const std::string& name :
         std::vector<std::string>{"<color=red>Boss</color>", std::string(60, 'W'),
                                  "疾风骑士之王者归来的传说故事", "Ünïcødé Rïdêr"}) {
        DataController::playerName(name);
        frames();
        const auto& label = menus::SharedMenusController::instance()->usernameLabel;
        // The expected text comes from the same plainName() that the menu offers, so this checks
        // that the label shows its result.
        EXPECT_EQ(label->text(), menus::plainName(name)) << "its tags are not read";
        for (const auto& shown : texts()) {
            if (shown.path.ends_with("profile/username")) {
                EXPECT_TRUE(shown.fits) << name;
            }
        }
    }
}

// The set-up is left empty because the tests write a preference that start() has to find.
class HomeFromARaceTest : public MenuTest {
protected:
    void SetUp() override {}
};

TEST_F(HomeFromARaceTest, TheGarageFlagWinsAndTheOthersWaitTheirTurn) {
    // With this preference at 0 the start leads to the main menu without the intro.
    Prefs::setInt("scenarioVideo", 0);
    start();
    awaitScene("mainmenu");
    step(2.5);
    buyFirstBike();
    // Both flags are raised at once to see which one the menu follows; only that one is cleared,
    // and the other stays for a later visit.
    ApplicationController::shouldForwardToGarage = true;
    ApplicationController::shouldForwardToMap = true;
    Scene::load("mainmenu");
    awaitScene("mainmenu");
    EXPECT_EQ(menuState(), "CARSELECT");
    EXPECT_FALSE(*ApplicationController::shouldForwardToGarage);
    EXPECT_TRUE(*ApplicationController::shouldForwardToMap);
}

TEST_F(HomeFromARaceTest, AfterACareerRaceTheMapMovesOnToItsRacesAndAfterAnyOtherItStands) {
    Prefs::setInt("scenarioVideo", 0);
    start();
    awaitScene("mainmenu");
    step(2.5);
    buyFirstBike();
    DataController::setCurrentRaceIdForLevel(app::LevelType::Desert, 0);
    const struct {
        // A reference to the application's own flag, so that setting it in the loop is what the
        // menu reads.
        Static<bool>& flag;
        app::LevelType shown;
    } cases[] = {{ApplicationController::shouldForwardToRaces, app::LevelType::Village},
                 {ApplicationController::shouldForwardToMap, app::LevelType::Desert}};
    for (const auto& each : cases) {
        // Set again for each case, since following the flag to the races ends on another map and
        // may move the selection.
        DataController::selectedLevel(app::LevelType::Desert);  // where a chase was ridden
        each.flag = true;
        Scene::load("mainmenu");
        awaitScene("mainmenu");
        step(0.5);
        EXPECT_EQ(menuState(), "MODESELECT");
        // From the same selected Desert, the races flag leads to Village and the map flag stays on
        // Desert.
        EXPECT_EQ(modes::MapController::instance()->currentMap, each.shown)
            << "the career's own map, or the map of the race just ridden";
        EXPECT_FALSE(*each.flag);
    }
}

}  // namespace

namespace {

// The set-up is empty here as well, since the launch count has to be written before the start.
class HomeAfterManyLaunchesTest : public MenuTest {
protected:
    void SetUp() override {}
};

TEST_F(HomeAfterManyLaunchesTest, TheSixteenthLaunchPointsAtTheQuestsAndATapThereGoesThrough) {
    Prefs::setInt("scenarioVideo", 0);
    Prefs::setInt("launchCount", 15);
    start();
    awaitScene("mainmenu");
    step(2.5);
    buyFirstBike();
    escape();  // home again: a plain start needs a bike, so launch once more
    relaunch();
    Prefs::setInt("scenarioVideo", 0);
    start();
    awaitScene("mainmenu");
    step(2.5);
    EXPECT_TRUE(menus::HighlightController::isOpen());
    EXPECT_GT(DataController::featureUsageQuests(), 0);
    const auto& services = menus::MenuController::instance()->questsIcon;
    const Vec2 at = ui::rectOf(*services).screenPosition();
    // Canvas units times pixels per unit give the screen's size in pixels, the measure that tap()
    // is given below.
    const Vec2 size = ui::Canvas::size() * ui::Canvas::pixelsPerUnit();
    // Taps count y from the opposite edge to the icon's position: on a screen 720 high, an icon at
    // y = 100 is tapped at 620.
    tap({at.x + 120, size.y - at.y});  // outside the circle: swallowed
    EXPECT_TRUE(menus::HighlightController::isOpen());
    // A tap on the icon itself both closes the highlight and goes on to the button beneath.
    tap({at.x, size.y - at.y});
    EXPECT_FALSE(menus::HighlightController::isOpen());
    frames(2);
    EXPECT_TRUE(menus::PlayCenterController::isOpen()) << "the tap reached the quests' button";
}

}  // namespace

namespace {

class TopBarTest : public MenuTest {};

TEST_F(TopBarTest, CoinsCountUpOverASecondAndTheLevelBarKeepsASliver) {
    auto& bar = *menus::SharedMenusController::instance();
    // Adding the difference brings the balance to exactly 30500, whatever the player started with.
    DataController::addCoins(30500 - DataController::coins(), app::CoinTransactionType::QUEST);
    step(0.5);
    EXPECT_NE(bar.coinsLabel->text(), "30,500") << "still counting";
    // Together with the half second before, 1.1 seconds have passed, just beyond the end of the
    // count.
    step(0.6);
    EXPECT_EQ(bar.coinsLabel->text(), "30,500");
    // An empty level still fills 0.08 of the bar, and 0.2 gives 0.248, which is 0.08 + 0.2 × 0.84.
    EXPECT_FLOAT_EQ(menus::levelBarFill(0.2f), 0.248f);
    EXPECT_FLOAT_EQ(menus::levelBarFill(0), 0.08f);
}

class ProfileTest : public MenuTest {};

TEST_F(ProfileTest, CancelKeepsTheGeneratedNameOnlyWhenThereWasNone) {
    press("MenuController.buttonProfileClicked");
    frames(2);
    press("ProfileEditorController.buttonCancelClicked");
    const std::string generated = DataController::playerName();
    // MatchesRegex wants the whole name to match, so nothing may follow the digits.
    EXPECT_THAT(generated, testing::MatchesRegex("Rider [0-9]+"));
    press("MenuController.buttonProfileClicked");
    frames(2);
    // Changes the name as typing would. There is a name to go back to now, so cancel has to drop
    // the new one.
    menus::ProfileEditorController::instance()->nameChanged("Someone else");
    press("ProfileEditorController.buttonCancelClicked");
    EXPECT_EQ(DataController::playerName(), generated);
}

}  // namespace

namespace {

/// A player of the online duels' level, with a bike, on the rooms screen.
class SearchOverTheRoomsTest : public MenuTest {
protected:
    // Takes the place of the base set-up, which would start an ordinary player.
    void SetUp() override {
        bootAsDuelPlayer();
        press("MenuController.OnButtonOnlineRacesClicked");
    }
};

TEST_F(SearchOverTheRoomsTest, ABikeWonInACaseFromTheRoomsIsShownOnTheMapWithoutTheRooms) {
    ASSERT_TRUE(modes::OnlineRacesController::instance()->isOpen());
    // Called directly in place of winning a case, with the rooms still open behind it.
    menus::MenuController::instance()->displaySelectedCarModelInGarage("honda_pcx_125");
    step(1);
    EXPECT_EQ(menuState(), "MODESELECT");
    EXPECT_TRUE(modes::MapController::instance()->isOpen());
    EXPECT_FALSE(modes::OnlineRacesController::instance()->isOpen());
    keepPicture("bike_from_the_rooms_case");
}

TEST_F(SearchOverTheRoomsTest, TheStoreAndTheProfileEndTheSearchAndTheRoomsSayIt) {
    auto& searching = modes::MultiplayerConnection::isSearching;
    const struct {
        const char* button;
        // Each overlay brings its own way to close, so the loop can treat the store and the
        // profile alike.
        std::function<void()> close;
    } overlays[] = {
        {"SharedMenusController.buttonCoinClicked",
         [] { menus::StoreController::instance()->hide(true); }},
        {"MenuController.buttonProfileClicked",
         [] { menus::ProfileEditorController::instance()->hide(); }},
    };
    for (const auto& each : overlays) {
        press("OnlineRacesController.buttonFindClicked");
        ASSERT_TRUE(*searching) << each.button;
        press(each.button);
        frames(2);
        EXPECT_FALSE(*searching) << each.button;
        each.close();
        frames(2);
        // The same button starts and cancels a search, so it is its caption that shows which of
        // the two it offers.
        EXPECT_TRUE(canPress("OnlineRacesController.buttonFindClicked", term("findopponent")))
            << each.button << ": the rooms offer a new search, not a cancel";
        EXPECT_TRUE(canPress("MenuController.buttonBackClicked")) << each.button;
    }
    // Time enough for a search that had lived on unseen to end in a duel and change the screen.
    step(6);
    EXPECT_EQ(menuState(), "ONLINE_RACES_MENU") << "no duel was started behind the overlays";
}

}  // namespace

namespace {

class GarageColoursTest : public MenuTest {
protected:
    void SetUp() override {}
};

TEST_F(GarageColoursTest, HalfThePlayersSeeBothGarageButtonsInOrange) {
    const struct {
        float draw;  // the device's number in the test, which holds half of them in group 1
        const char* sprite;
    } cases[] = {{0.2f, "kit/button_amber"}, {0.7f, "kit/button_steel"}};
    for (const auto& each : cases) {
        Prefs::setInt("scenarioVideo", 0);
        // Written before the start so that this launch takes the number as its draw: 0.2 falls in
        // the half with orange buttons, 0.7 in the other.
        Prefs::setFloat("abr_mainMenuButtonColors", each.draw);
        start();
        awaitScene("mainmenu");
        frames(2);
        const auto& home = *menus::MainMenuController::instance();
        ASSERT_TRUE(home.garageBG && home.mapGarage);
        EXPECT_EQ(home.garageBG->sprite().name(), each.sprite) << each.draw;
        EXPECT_EQ(home.mapGarage->sprite().name(), each.sprite) << each.draw;
        // Ends this launch, so that the next round starts with its own draw.
        relaunch();
    }
}

}  // namespace

namespace {

class HomeOffersTest : public MenuTest {
protected:
    // Tells whether a call of that method was made since the list was last taken, with the
    // argument found anywhere in its JSON text; an empty argument accepts any call of the method.
    // Asking uses the list up: a second question sees only the calls made after the first.
    bool called(const std::string& method, const std::string& arg = {}) {
        for (const auto& call : takeCalls()) {
            if (call.method == method && (arg.empty() || call.args.dump().find(arg) != npos))
                return true;
        }
        return false;
    }
    static constexpr auto npos = std::string::npos;
};

TEST_F(HomeOffersTest, WithNoOffersTheRatingIsDoneWithOnceAndLikeAndTheGameOfferStayAway) {
    EXPECT_FALSE(canPress("MenuController.buttonGameOfferClicked")) << "no game is offered";
    EXPECT_FALSE(canPress("MenuController.buttonLikeClicked")) << "no page to like";
    ASSERT_TRUE(canPress("MenuController.buttonRateUsClicked"));
    press("MenuController.buttonRateUsClicked");
    EXPECT_TRUE(DataController::offerRateCompleted());
    EXPECT_FALSE(canPress("MenuController.buttonRateUsClicked")) << "nothing left to offer";
    // Leaving home and coming back makes the menu decide on its icons again, and a finished rating
    // must not return.
    press("MenuController.OnButtonGangsClicked");
    escape();
    step(0.5);
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
    EXPECT_FALSE(canPress("MenuController.buttonRateUsClicked")) << "not back on coming home";
}

TEST_F(HomeOffersTest, ALikeOfferShowsTheLikeIconWhichStartsIt) {
    auto& store = *menus::StoreController::instance();
    // The store's own offers are brought up to date first and the new one is added behind them;
    // raising offersChanged then lets the home screen look at the list again.
    store.updateOffers();
    app::FreeOfferData like;
    like.offerType = app::FreeOfferType::FBLIKE;
    like.coins = 300;
    store.offers.push_back(menus::FreeOffer::newOffer(like, *store.offerTemplate));
    menus::StoreController::offersChanged.raise();
    frames();
    ASSERT_TRUE(canPress("MenuController.buttonLikeClicked"));
    press("MenuController.buttonLikeClicked");
    EXPECT_TRUE(like.offerStarted()) << "paid on the way back from the page";
    // Starting the offer is not completing it.
    EXPECT_FALSE(DataController::offerFacebookCompleted());
}

TEST_F(HomeOffersTest, TheRatingOpensTheStorePage) {
    // Empties the list, so that the page found below was opened by this press.
    takeCalls();
    press("MenuController.buttonRateUsClicked");
    EXPECT_TRUE(called("openUrl", "market://details?id=mobi.vantorel.velocrest"));
}

TEST_F(HomeOffersTest, AnOfferedGameShowsItsIconWhichRunsTheStoresOffer) {
    auto& store = *menus::StoreController::instance();
    store.updateOffers();
    app::FreeOfferData game;
    game.offerType = app::FreeOfferType::APP;
    game.appPackage = "mobi.vantorel.harbour";
    game.appLink = "https://example.org/harbour";
    store.offers.push_back(menus::FreeOffer::newOffer(game, *store.offerTemplate));
    menus::StoreController::offersChanged.raise();
    frames();
    ASSERT_TRUE(canPress("MenuController.buttonGameOfferClicked"));
    takeCalls();
    press("MenuController.buttonGameOfferClicked");
    // The start is recorded under the game's package name, separately from the link that is
    // opened.
    EXPECT_TRUE(DataController::isOfferAppStarted(game.appPackage));
    EXPECT_TRUE(called("openUrl", game.appLink));
}

TEST_F(HomeOffersTest, TheStarterPacksVideoPaysWatchAndEarnsCoinsOrSaysWhyNot) {
    const int reward = ApplicationController::instance()->syncedData.watchAndEarnReward;
    // Each row ends the video in its own way: closed by the player, reported by the platform with
    // result 0, or watched to its end. Only the last pays, and it alone opens no popup.
    const struct {
        std::function<void(HomeOffersTest&)> finish;
        int paid;
        const char* popup;  // its message, if one opens
    } cases[] = {
        {[](HomeOffersTest& t) { t.press("VideoCard.buttonCloseClicked"); }, 0, "视频未播放完成"},
        {[](HomeOffersTest&) {
             engine::Native::send("QVGameSdkManager", "videoAdCallBack",
                                  R"({"result":"0","msg":""})");
         },
         0, "视频未有效播放完成，无法获得奖励"},
        {[](HomeOffersTest& t) { t.step(6); }, reward, nullptr},
    };
    for (const auto& each : cases) {
        const int coins = DataController::coins();
        press("MenuController.buttonStarterPackClicked");
        step(0.5);
        each.finish(*this);
        frames(2);
        EXPECT_EQ(DataController::coins(), coins + each.paid);
        // A popup must be open exactly when the row names a message, so an unexpected one fails
        // too.
        EXPECT_EQ(PopupController::isOpen(), each.popup != nullptr);
        if (each.popup) {
            EXPECT_EQ(PopupController::instance()->messageLabel->text(), each.popup);
            // Closed before the next round, whose first press would otherwise meet the dialog.
            PopupController::instance()->buttonCloseClicked();
        }
        // The platform's report may leave the card on the screen, so it is closed here if it is
        // still there.
        if (canPress("VideoCard.buttonCloseClicked")) press("VideoCard.buttonCloseClicked");
        step(0.5);
    }
}

TEST_F(HomeOffersTest, TheFreeTicketBadgeShowsOnTheCasesButtonWithNoTickets) {
    DataController::tickets(0);
    frames(2);
    const auto& badge = menus::MenuController::instance()->freeTicketGO;
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->activeInHierarchy());
    // An active badge is not enough: it also has to hang on the button for the cases.
    EXPECT_EQ(badge->parent()->name, "cases");
}

TEST_F(HomeOffersTest, TheCaseGuideComesFirstOnceFourRacesHaveBeenRidden) {
    DataController::level(9.5f);  // the online duels' guide is due as well
    DataController::shouldDisplayTrainerForOnlineMode(true);
    // Three races leave the case guide waiting and another guide is asked for; with four it comes
    // first, although the online guide is due in both rounds.
    for (const int plays : {3, 4}) {
        DataController::playCount(plays);
        // Raised again in each round, in case the round before used the flag up.
        DataController::shouldDisplayTrainerForCaseOpen(true);
        // Going to the gangs and back makes the home screen choose its guide anew.
        press("MenuController.OnButtonGangsClicked");
        escape();
        step(0.5);
        const auto& home = *menus::MainMenuController::instance();
        ASSERT_TRUE(home.guideAsked) << plays;
        EXPECT_EQ(*home.guideAsked == app::TrainingTypes::CaseOpen, plays == 4) << plays;
    }
}

}  // namespace

namespace {

class GangsFromHomeTest : public MenuTest {};

TEST_F(GangsFromHomeTest, TheGangsButtonOpensTheGangsWithTheirBarPanelBannerAndInterstitial) {
    step(30);  // past the publisher's first delay for ads
    // Drops the calls of those thirty seconds, so that the count of two below covers this press
    // alone.
    takeCalls();
    press("MenuController.OnButtonGangsClicked");
    EXPECT_EQ(menuState(), "GANGS_MENU");
    EXPECT_EQ(*ApplicationController::currentGameType, app::GameType::Racing);
    // The choice is checked in both places, in the running application and in the stored data.
    EXPECT_EQ(DataController::selectedGameType(), app::GameType::Racing);
    std::vector<std::string> ads;
    for (const auto& call : takeCalls()) {
        if (call.method == "showBanner" || call.method == "showInterstitial")
            ads.push_back(call.method + " " + call.args.dump());
    }
    ASSERT_EQ(ads.size(), 2u);
    // The argument is a JSON text inside a JSON array, which is why its quotes appear with
    // backslashes. Only its beginning, up to the location, is compared.
    EXPECT_THAT(ads[0], testing::StartsWith(R"(showBanner ["{\"location\":9,)"));
    EXPECT_THAT(ads[1], testing::StartsWith("showInterstitial"));
    const auto& bar = *menus::SharedMenusController::instance();
    EXPECT_TRUE(bar.gangsMenu->activeSelf());
    escape();
    step(0.5);
    EXPECT_FALSE(bar.gangsMenu->activeSelf());
}

class DuelPlayerHomeTest : public MenuTest {
protected:
    void SetUp() override { bootAsDuelPlayer(); }
};

TEST_F(DuelPlayerHomeTest, TheRoomsGlobeTurnsInItsPanelWithEachFlagOnItsDisc) {
    press("MenuController.OnButtonOnlineRacesClicked");
    const Node& panel = *menus::SharedMenusController::instance()->onlineRacesMenu;
    Node& globe = *panel.findDescendant("globe");
    // rectOf() takes a node that may be changed, so the const is cast away for this reading.
    const ui::Rect plate = ui::rectOf(const_cast<Node&>(panel)).screenRect();
    const ui::Rect disc = ui::rectOf(globe).screenRect();
    EXPECT_GE(disc.min.y, plate.min.y) << "the globe stands inside its panel";
    EXPECT_LE(disc.max.y, plate.max.y);
    EXPECT_GE(disc.min.x, plate.min.x);
    const auto& world = *globe.parent()->findDescendant("axis")->get<menus::World>();
    int seen = 0;
    // 540 frames in steps of 15 give 36 looks at the globe.
    for (int frame = 0; frame < 9 * 60; frame += 15) {  // a whole turn and more
        frames(15);
        for (const menus::WorldPointData& point : world.points) {
            // A flag that has faded out is not seen, so its place does not matter.
            if (point.image->color().a < 0.01f) continue;
            ++seen;
            const ui::Rect flag = point.image->rect().screenRect();
            const Vec2 off = flag.center() - disc.center();
            // A flag's centre has to stay a third of its width within the rim: on a disc 300 wide,
            // a flag 30 wide may be at most 140 from the middle.
            EXPECT_LE(std::hypot(off.x, off.y) + flag.width() / 3, disc.width() / 2)
                << point.image->node().name << " at " << off.x << "," << off.y;
        }
    }
    // Without this, a globe that never showed a flag would pass the loop unchecked.
    EXPECT_GT(seen, 20) << "flags come round as the globe turns";
}

TEST_F(DuelPlayerHomeTest, EachScreenShowsItsOwnPanelOfTheBar) {
    const auto& bar = *menus::SharedMenusController::instance();
    const struct {
        const char* button;
        // Has to be a reference: the loop below recognises the panel by its address, and a copy
        // would match none of the three.
        const Ref<Node>& panel;
    } screens[] = {{"MenuController.OnButtonGangsClicked", bar.gangsMenu},
                   {"MenuController.OnButtonOnlineRacesClicked", bar.onlineRacesMenu},
                   {"MenuController.buttonPlaynowClicked", bar.maps}};
    for (const auto& each : screens) {
        press(each.button);
        step(0.5);
        for (const auto* panel : {&bar.gangsMenu, &bar.onlineRacesMenu, &bar.maps}) {
            // Checks all three panels for each screen, so one left over from the screen before is
            // caught as well.
            EXPECT_EQ((*panel)->activeSelf(), panel == &each.panel) << each.button;
        }
        for (const auto& shown : texts()) {
            if (shown.path.find("topBar/") != std::string::npos) {
                EXPECT_TRUE(shown.fits) << shown.path;
            }
        }
        escape();
        step(0.5);
        // From the map the first press only reaches the gangs, so a second one is needed to be
        // home for the next round.
        if (menuState() != "PLAYNOWSCREEN") escape();  // the map goes back by the gangs
        step(0.5);
    }
}

TEST_F(DuelPlayerHomeTest, ADuelsNextButtonOpensTheRoomsWithTheHomeClearedAway) {
    // Raised before the scene is loaded, since the menu looks at it as it opens.
    ApplicationController::shouldForwardToMultiplayer = true;
    Scene::load("mainmenu");
    awaitScene("mainmenu");
    step(0.5);
    EXPECT_EQ(menuState(), "ONLINE_RACES_MENU");
    const auto& menu = *menus::MenuController::instance();
    EXPECT_FALSE(menu.logoGO->activeSelf());
    // The logo is checked twice, by its node being off and by its group having no opacity.
    EXPECT_FLOAT_EQ(menu.logoGroup->alpha(), 0);
    EXPECT_FALSE(menu.starterPackIconGO->activeSelf());
    EXPECT_FALSE(canPress("MenuController.buttonRateUsClicked"));
    escape();
    step(0.5);
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
    EXPECT_TRUE(canPress("MenuController.buttonRateUsClicked")) << "the home has its icons again";
}

}  // namespace

namespace {

class BarFlightTest : public MenuTest {};

TEST_F(BarFlightTest, CoinsAndTicketsFlyIntoTheBarOnlyWhenTheyRise) {
    const auto& bar = *menus::SharedMenusController::instance();
    // Counts the icons of a flight that are active at this moment, so 0 means that nothing is in
    // the air.
    const auto flying = [](const Ref<menus::PrizeFlight>& flight) {
        int shown = 0;
        for (const ui::Image* icon : flight->node().getAllInChildren<ui::Image>())
            shown += icon->node().activeInHierarchy();
        return shown;
    };
    const struct {
        std::function<void()> pay;
        // A rise and a fall are tried on the same flight, and only the rise may set it going.
        const Ref<menus::PrizeFlight>& flight;
        bool flies;
    } cases[] = {
        {[] { DataController::addCoins(500, app::CoinTransactionType::QUEST); }, bar.coinParticles,
         true},
        {[] { DataController::addCoins(-500, app::CoinTransactionType::QUEST); }, bar.coinParticles,
         false},
        {[] { DataController::tickets(DataController::tickets() + 2); }, bar.ticketParticles, true},
        {[] { DataController::tickets(DataController::tickets() - 2); }, bar.ticketParticles,
         false},
    };
    for (const auto& each : cases) {
        // An icon still in the air from the round before would be taken for one of this round.
        step(2);  // the last flight has landed
        ASSERT_TRUE(each.flight);
        each.pay();
        // Long enough for the flight to begin and short enough for it to be still under way.
        step(0.3);
        EXPECT_EQ(flying(each.flight) > 0, each.flies);
    }
    const int coins = DataController::coins();
    DataController::addCoins(250, app::CoinTransactionType::QUEST);
    step(2);
    // The label may pass through any figures on its way but has to stop on the true balance: 12000
    // coins and 250 more must end as 12,250.
    EXPECT_EQ(bar.coinsLabel->text(), formatThousands(coins + 250)) << "the count ends whole";
}

}  // namespace
