#include "app/localization_terms.h"
#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "menus/exit/billboard_controller.h"
#include "menus/exit/exit_controller.h"
#include "menus/garage/garage_controller.h"
#include "menus/menu_fixture.h"
#include "menus/menu_terms.h"
#include "menus/navigation/popup_controller.h"
#include "menus/share/share_controller.h"
#include "menus/store/store_controller.h"

namespace {

using app::ApplicationController;
using menus::ExitController, menus::PopupController, menus::ShareController;

class ExitDialogTest : public MenuTest {};

TEST_F(ExitDialogTest, AnAppIsOpenedOnlyAtAWebOrStoreAddressAndOnlyOnceItsIconHasCome) {
    auto& apps = ApplicationController::instance()->syncedData.exitApps;
    const std::string noIcon = "http://127.0.0.1:9/icon.png";  // nothing answers there
    apps = {{.icon = noIcon, .name = "Web", .url = "https://example.org/app"},
            {.icon = noIcon, .name = "Script", .url = "javascript:alert(1)"},
            {.icon = noIcon, .name = "Store", .url = "market://details?id=ours"}};
    escape();
    ASSERT_TRUE(ExitController::isOpen());
    // Declared before the watcher, as locals are destroyed in reverse order: the list the handler
    // writes to outlives the object it is registered under.
    std::vector<std::string> opened;
    engine::Object watcher;
    engine::System::urlOpened.add(&watcher, [&](const std::string& url) { opened.push_back(url); });
    // The click is raised on the button itself, because a row without its icon is hidden and could
    // not be pressed on the screen. This tests the choice of addresses apart from the hiding:
    // three clicks, two addresses opened, the script one dropped.
    for (auto& row : ExitController::instance()->exitAppsUI) row.button->onClick.raise();
    EXPECT_THAT(opened,
                testing::ElementsAre("https://example.org/app", "market://details?id=ours"));

    // Gives the icon requests time to fail, so that the rows are judged after the answer and not
    // while still waiting for it.
    step(1);
    for (auto& row : ExitController::instance()->exitAppsUI) {
        EXPECT_FALSE(row.container->activeSelf()) << "a row without its icon stays hidden";
    }
    takeLog();
}

class ShareTest : public MenuTest {
protected:
    explicit ShareTest(engine::Platform platform = engine::Platform::android)
        : MenuTest(withPlatform(platform)) {}

    // Static, because it runs to make the base class's argument, before there is an object to call
    // it on.
    static Options withPlatform(engine::Platform platform) {
        Options options;
        options.engine.platform = platform;
        return options;
    }

    // Starts from the home screen and ends where the share button can be pressed. The calls made
    // on the way are taken and dropped, so that a test reads those of its own share.
    void openPhotoScreen() {
        buyFirstBike();
        press("ShareController.buttonPictureClicked");
        takeCalls();
    }
};

TEST_F(ShareTest, ThePictureIsSavedAndSharedAsAPngWithTheGamesPage) {
    openPhotoScreen();
    press("ShareController.buttonPictureShareClicked");
    frames(2);
    std::vector<Call> shares;
    for (auto& call : takeCalls()) {
        if (call.method == "startActivity") shares.push_back(call);
    }
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args[0]["type"], "image/png");
    // The game's page goes with the picture, as its subject and its text.
    EXPECT_EQ(shares[0].args[0]["subject"],
              "https://play.google.com/store/apps/details?id=mobi.vantorel.velocrest");
    EXPECT_EQ(shares[0].args[0]["text"], shares[0].args[0]["subject"]);
    const std::string path = shares[0].args[0]["path"];
    EXPECT_TRUE(std::filesystem::exists(path));
    // The name is the simulated date and time. The seconds are left open, as they depend on how
    // long the way here took, but the minute is not: 2026-03-01-120042.png passes,
    // 2026-03-01-120105.png does not.
    EXPECT_THAT(std::filesystem::path(path).filename().string(),
                testing::MatchesRegex("2026-03-01-1200[0-9][0-9]\\.png"));
    press("TextCard.buttonCloseClicked");  // the sheet says where the picture lies
    EXPECT_TRUE(canPress("ShareController.buttonPictureShareClicked")) << "its controls are back";
}

class ShareWithNoSheetTest : public ShareTest {
protected:
    ShareWithNoSheetTest() : ShareTest(engine::Platform::editor) {}
};

TEST_F(ShareWithNoSheetTest, AFailedShareGivesTheControlsBackAndSaysSo) {
    openPhotoScreen();
    press("ShareController.buttonPictureShareClicked");
    frames(2);
    EXPECT_TRUE(PopupController::isOpen());
    // The flag has to fall on failure too, not just after a share that worked.
    EXPECT_FALSE(ShareController::instance()->isProcessingScreenshot);
    press("PopupController.button");
    EXPECT_TRUE(canPress("ShareController.buttonPictureShareClicked"));
    takeLog();
}

TEST(MenuTerms, EachLanguageHasEveryTermOfTheMenus) {
    tools::Driver driver;
    for (const auto& language : engine::Localization::languages()) {
        const auto terms = engine::Localization::load(language);
// MENU_TERMS applies this macro to each term. #key turns the term's name into the string that is
// looked up, and joins it to the message; the semicolon inside ends each check, so the list needs
// none.
#define EXPECT_TERM(key) EXPECT_TRUE(terms.contains(#key)) << language.name << ": " #key;
        MENU_TERMS(EXPECT_TERM)
#undef EXPECT_TERM
    }
}

}  // namespace

namespace {

TEST(BillboardName, ABoardShowsTheFirstTwentyFiveCharacters) {
    // Thirty letters are cut to 25; a name below the limit comes back whole.
    EXPECT_EQ(menus::boardName(std::string(30, 'a')), std::string(25, 'a'));
    EXPECT_EQ(menus::boardName("短名"), "短名");
}

class BillboardTest : public MenuTest {};

TEST_F(BillboardTest, WithNoAppToShowTheBoardStaysAwayAndTakesNoTap) {
    auto& board = *menus::BillboardController::instance();
    EXPECT_FALSE(board.billboard->activeSelf());
    EXPECT_FALSE(board.boxCollider);
}

TEST_F(BillboardTest, ATapForTheStoreOrAControlIsNotTheBoards) {
    ApplicationController::instance()->syncedData.exitApps = {
        {.image = "https://example.org/board.png",
         .name = "Other",
         .url = "https://example.org/app"}};
    press("MenuController.buttonGarageClicked");
    auto& board = *menus::BillboardController::instance();
    board.billboard->setActive(true);  // as when its picture has come
    board.boxCollider = true;
    board.faceSize = {1000, 1000};  // so large that it lies behind every control of the garage
    menus::GarageController::instance()->showroomCamera->localEulerAngles({14, 180, 0});
    frames(2);
    std::vector<std::string> opened;
    engine::Object watcher;
    engine::System::urlOpened.add(&watcher, [&](const std::string& url) { opened.push_back(url); });

    // The tap and the hit test count y from opposite edges of a screen 720 high, so 280 here is
    // 440 there.
    const engine::Vec2 open{640, 280};  // the showroom, with nothing of the screen over it
    // Must hold before the tap: with a control at this point, the tap would say nothing about the
    // board.
    ASSERT_EQ(ui::hitTest({open.x, 720 - open.y}), nullptr);
    tap(open);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/app"));
    press("GarageController.buttonNextCarClicked");
    EXPECT_EQ(opened.size(), 1u) << "the arrow is pressed, and the board behind it is not";
    menus::StoreController::display(menus::StoreTypes::Coin);
    // Called directly, since a tap on the screen would meet the store first; this way it is the
    // board's own refusal that is tested.
    board.tapped({open.x, 720 - open.y});
    EXPECT_EQ(opened.size(), 1u) << "nothing behind the store is tapped";
}

}  // namespace

namespace {

/// The home of a player past the intro, in one edition.
class PublisherWidgetsTest : public MenuTest {
protected:
    explicit PublisherWidgetsTest(engine::Platform platform) : MenuTest(withPlatform(platform)) {}

    static Options withPlatform(engine::Platform platform) {
        Options options;
        options.engine.platform = platform;
        return options;
    }

    // Gives the names alone and uses the calls up, so a test that needs their arguments must read
    // those first.
    std::vector<std::string> methods() {
        std::vector<std::string> made;
        for (const auto& call : takeCalls()) made.push_back(call.method);
        return made;
    }
};

class PhoneWidgetsTest : public PublisherWidgetsTest {
protected:
    PhoneWidgetsTest() : PublisherWidgetsTest(engine::Platform::android) {}
};

TEST_F(PhoneWidgetsTest, TheHomeAsksTheSdkForItsAdRemovalWidgetAndTheMoreGamesWidgetOpensItsPage) {
    std::vector<engine::Json> asked;
    for (const auto& call : takeCalls()) {
        // The argument is a string that holds JSON, so it is parsed before its members can be
        // read.
        if (call.method == "showRemoveAdWiget")
            asked.push_back(*engine::parseJson(call.args[0].get<std::string>()));
    }
    // Stops the test here if the count is wrong, as asked[0] is read below.
    ASSERT_EQ(asked.size(), 1u);
    const struct {
        const char* member;
        float value;
    } place[] = {{"location", 0}, {"left", -1},   {"top", 0},
                 {"right", 550},  {"bottom", 10}, {"scale", 1}};
    for (const auto& each : place) EXPECT_EQ(asked[0][each.member], each.value) << each.member;
    EXPECT_EQ(asked[0]["winSizeWidth"], 1280);
    EXPECT_FALSE(canPress("RemoveAdWidget.OnBtnClickListener")) << "the SDK draws its own";

    press("MoreGameWidget.OnBtnClickListener");
    EXPECT_THAT(methods(), testing::Contains("showNativeMoreGame"));
    press("TextCard.buttonCloseClicked");
}

class EditorWidgetsTest : public PublisherWidgetsTest {
protected:
    EditorWidgetsTest() : PublisherWidgetsTest(engine::Platform::editor) {}

    // Takes the whole log, even when the first line matches, so two texts from the same stretch
    // cannot be looked for in two calls. Each use follows a press of its own.
    bool logged(const std::string& text) {
        for (const auto& line : takeLog()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(EditorWidgetsTest, TheDrawnAdRemovalWidgetTakesTheAdsAwayForGood) {
    // Drops the lines of the start, so that a match below comes from the press.
    takeLog();
    press("MoreGameWidget.OnBtnClickListener");
    EXPECT_TRUE(logged("点击了更多游戏挂件"));
    press("RemoveAdWidget.OnBtnClickListener");
    EXPECT_EQ(Prefs::getString("remove_ad"), "true");
    EXPECT_FALSE(canPress("RemoveAdWidget.OnBtnClickListener"));
    EXPECT_TRUE(logged("payCallBack #code=1"));

    // The choice must outlast the running game: it is read back from the stored preference after a
    // new start.
    relaunch();
    boot();
    step(2.5);
    EXPECT_FALSE(canPress("RemoveAdWidget.OnBtnClickListener"));
    // Shows that the widgets are drawn again after the restart, so the missing one is gone by
    // choice.
    EXPECT_TRUE(canPress("PrivacyWidget.OnBtnClickListener"));
}

TEST_F(EditorWidgetsTest, EachOfThePublishersPagesHasOneButtonOnTheHome) {
    // Adds up the controls bound to any of the handlers. With the widget and the home's icon both
    // listed, 1 means that exactly one of the two is offered, and 2 would be a double.
    const auto buttons = [&](std::initializer_list<const char*> handlers) {
        int found = 0;
        for (const auto& control : controls()) {
            for (const char* handler : handlers) found += control.handler == handler;
        }
        return found;
    };
    const auto privacy = {"PrivacyWidget.OnBtnClickListener", "MenuController.PrivacyAgreement"};
    const auto games = {"MoreGameWidget.OnBtnClickListener", "MenuController.openGames"};
    EXPECT_EQ(buttons(privacy), 1);
    EXPECT_EQ(buttons(games), 1);
    EXPECT_TRUE(canPress("PrivacyWidget.OnBtnClickListener")) << "the publisher's widget first";

    // The garage takes the more-games widget away; the home's own icon stands in for it.
    buyFirstBike();
    escape();
    step(0.5);
    ASSERT_EQ(menuState(), "PLAYNOWSCREEN");
    EXPECT_EQ(buttons(privacy), 1);
    EXPECT_EQ(buttons(games), 1);
    EXPECT_TRUE(canPress("MenuController.openGames"));
}

}  // namespace
