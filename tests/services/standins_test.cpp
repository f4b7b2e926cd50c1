/*
 * Runs the game through the driver and checks the services by what a player or the disk would
 * show: rewards counted, cards of text on the screen, HTTP requests asked for, and events saved.
 * The fixture settles the platform before the driver is built, because the choice of ad agent and
 * tool depends on it. A test starts the game first and uses the managers afterwards, then lets
 * frames or seconds pass before it looks at the result. A small listener object counts payments
 * and keeps the words of refusals.
 */
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/native.h"
#include "services/analytics/analytics.h"
#include "services/publisher/ad_agents.h"
#include "services/publisher/qv_game_sdk_manager.h"
#include "services/publisher/qv_tools.h"
#include "services/publisher/qv_utils.h"
#include "support/game_test.h"

using services::QVGameSdkManager;
using services::QvUtils;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Both callbacks capture the address of this object, so it has to stay in place for as long as a
// video may still answer. Counting payments, rather than keeping a flag, is what lets a test
// notice a second payment.
struct Player : engine::Object {
    int paid = 0;
    std::vector<std::string> refusals;

    services::RewardVideoCallBack video() {
        return {{this, [this] { ++paid; }},
                {this, [this](const std::string& message) { refusals.push_back(message); }}};
    }
};

// Compares whole texts, so "Video" does not match a longer text that merely contains it.
bool hasText(const tools::Driver& driver, const std::string& wanted) {
    for (const auto& text : driver.texts()) {
        if (text.text == wanted) return true;
    }
    return false;
}

}  // namespace

class ServicesStandIns : public GameTest {
protected:
    explicit ServicesStandIns(engine::Platform platform = engine::Platform::android)
        : GameTest(optionsFor(platform)) {}

    // Static because it runs while the GameTest base is still being constructed, when no member of
    // the fixture exists yet.
    static Options optionsFor(engine::Platform platform) {
        Options options;
        options.engine.platform = platform;
        return options;
    }

    /// Watches a video to its end, then asks for one more and closes it early.
    template <class Ask>
    void watchThenClose(Ask ask, Player& player) {
        ask();
        step(1);
        EXPECT_TRUE(hasText(*this, "Video"));
        keepPicture("video_card");
        // With the second already stepped this makes 5.5 seconds from the request, by which time
        // the reward must have come.
        step(4.5);
        EXPECT_EQ(player.paid, 1);
        step(6);
        ask();
        // Two seconds is well short of the watched video, so the card is still up and can be
        // closed by its button.
        step(2);
        press("VideoCard.buttonCloseClicked");
        // Waits past the moment at which the video would have paid had it stayed open: 2 + 6
        // seconds against the 5.5 that sufficed above. A late payment would therefore be counted.
        step(6);
        EXPECT_EQ(player.paid, 1) << "once for the video watched, never for the one closed";
        // Counts refusals over both requests, so the watched video must not have added one of its
        // own.
        EXPECT_EQ(player.refusals.size(), 1u);
        EXPECT_FALSE(hasText(*this, "Video"));
    }
};

TEST_F(ServicesStandIns, TheAdManagersVideoPaysOnceWhenWatchedAndNotWhenClosed) {
    boot();
    Player player;
    watchThenClose([&] { QvUtils::adManager->showReardVideoAd(player.video()); }, player);
}

TEST_F(ServicesStandIns, TheMenuBridgesVideoPaysOnceWhenWatchedAndNotWhenClosed) {
    boot();
    Player player;
    EXPECT_FALSE(QVGameSdkManager::Instance().DebugMode);
    watchThenClose(
        [&] {
            // A fresh pair of callbacks is made for each request, as this lambda runs twice.
            const auto video = player.video();
            QVGameSdkManager::Instance().ShowVideoAD(video.onSuccess, video.onFail);
        },
        player);
    EXPECT_THAT(player.refusals, ElementsAre("视频未播放完成"));
}

TEST_F(ServicesStandIns, ThePlatformsPagesAreCardsOfText) {
    boot();
    (*QvUtils::qvTool)->jumpPravicy();
    frames();
    EXPECT_TRUE(hasText(*this, "Privacy agreement"));
    keepPicture("privacy_card");
    press("TextCard.buttonCloseClicked");
    // Read straight after the press with no frames in between, so the press itself has to leave
    // the card gone.
    EXPECT_FALSE(hasText(*this, "Privacy agreement"));
    QVGameSdkManager::Instance().OpenMoreGame();
    frames();
    EXPECT_TRUE(hasText(*this, "More games"));
}

TEST_F(ServicesStandIns, TheDefaultGameOpensNoConnection) {
    std::vector<std::string> asked;
    // The local answers are in place before the boot, so that a request made during startup is
    // caught too. Each path is copied into a string, since the view need not outlast the call.
    for (const char* scheme : {"http", "https"}) {
        engine::Http::answerLocally(scheme, [&](std::string_view path, const engine::HttpForm&) {
            asked.emplace_back(path);
            return engine::HttpReply{.status = 500, .body = {}, .error = "refused"};
        });
    }
    boot();
    step(40);
    EXPECT_THAT(asked, IsEmpty());
    // Initialisation has to finish even though no request was made.
    EXPECT_TRUE(QvUtils::checkCommonIsInit());
}

TEST_F(ServicesStandIns, TheEventFileIsWrittenAtPauseAndAtQuit) {
    boot();
    const auto file = engine::DataFolder::file("vt_an_el");
    services::Analytics::LogEvent("levelStarted", {{"level_id", "3"}});
    // Leaving the game is what has the event written; nothing here saves it directly.
    away(1);
    const auto paused = engine::parseJson(engine::readFile(file).value_or(""));
    // Stops the test here if nothing could be parsed, because the next line dereferences the
    // result.
    ASSERT_TRUE(paused);
    EXPECT_EQ(paused->size(), 1u);
    services::Analytics::LogEvent("levelQuit");
    relaunch();
    const auto quit = engine::parseJson(engine::readFile(file).value_or(""));
    ASSERT_TRUE(quit);
    // Two, not one: the event written at the pause must still be there beside the one written at
    // the quit.
    EXPECT_EQ(quit->size(), 2u);
}

class ServicesEditor : public ServicesStandIns {
protected:
    ServicesEditor() : ServicesStandIns(engine::Platform::editor) {}
};

TEST_F(ServicesEditor, VideosArePaidAtOnceAndOnlyOnceInDebugMode) {
    boot();
    Player player;
    const auto video = player.video();
    // No frame is stepped before the payment is checked, so the callback has to run inside this
    // call.
    QVGameSdkManager::Instance().ShowVideoAD(video.onSuccess, video.onFail);
    EXPECT_TRUE(QVGameSdkManager::Instance().DebugMode);
    EXPECT_EQ(player.paid, 1);
    // An answer from the native side that comes after the payment must find nothing left to pay,
    // so the count stays at 1.
    engine::Native::send("QVGameSdkManager", "videoAdCallBack", R"({"result":"1","msg":""})");
    frames();
    EXPECT_EQ(player.paid, 1);
    QVGameSdkManager::Instance().GameExit();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// Uses no fixture, since a fixture's driver is bound to one platform. Each round builds its own
// driver and destroys it before the next, so the tool and agent pointers are good for that round
// only. A dynamic_cast gives null when the object is of another edition's type, which is what
// fails the check.
TEST(ServicesPlatforms, EachEditionStartsItsOwnAgentAndTool) {
    using engine::Platform;
    for (const Platform platform : {Platform::android, Platform::editor, Platform::minigame}) {
        tools::Driver::Options options;
        options.engine.platform = platform;
        tools::Driver driver{options};
        driver.start();
        driver.step(1);
        services::QvTool* tool = (*QvUtils::qvTool).get();
        auto* agent = QvUtils::adManager->agent();
        switch (platform) {
            case Platform::android:
                EXPECT_NE(dynamic_cast<services::QvToolNativeAndroid*>(tool), nullptr);
                EXPECT_NE(dynamic_cast<services::QvAdAgentNativeAndroid*>(agent), nullptr);
                break;
            case Platform::editor:
                EXPECT_NE(dynamic_cast<services::QvToolDebug*>(tool), nullptr);
                EXPECT_NE(dynamic_cast<services::QvAdAgentDebug*>(agent), nullptr);
                break;
            case Platform::minigame:
                EXPECT_NE(dynamic_cast<services::QvToolWechat*>(tool), nullptr);
                EXPECT_NE(dynamic_cast<services::QvAdAgentWechat*>(agent), nullptr);
                break;
        }
        // Checked by hand because the GameTest destructor, which does this for the other tests, is
        // not involved.
        EXPECT_THAT(driver.errors, IsEmpty()) << enumName(platform);
    }
}
