#include "engine/platform/prefs.h"
#include "services/ads/ad_components.h"
#include "services/ads/ad_manager.h"
#include "services/publisher/game_event.h"
#include "services/publisher/publisher_views.h"
#include "services/publisher/qv_game_analytics.h"
#include "services/publisher/qv_game_sdk_manager.h"
#include "services/publisher/qv_timer.h"
#include "services/publisher_fixture.h"

using engine::Json;
using services::QvAdLocation;
using services::QvUtils;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Looks the manager up at each call, so a test that starts the SDK twice gets the current one.
services::QvAdManager& ads() {
    return QvUtils::adManager;
}

}  // namespace

TEST_F(PublisherTest, NothingShowsBeforeTheFirstShowTime) {
    startSdk(withIdentity({{"first_show_ad_time", 60}}));
    takeCalls();
    // 59.9 s is just short of the 60 configured; the 0.1 s below completes it. The early banner is
    // dropped and not put off, so only one call is sent in the end.
    run(59.9f);
    ads().showBannerAd(13);
    EXPECT_THAT(takeMethods(), IsEmpty());
    run(0.1f);
    ads().showBannerAd(13);
    const auto sent = takeCalls();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "showBanner");
    // The argument is JSON in a string, compared as text, so the order of the keys and the form of
    // the numbers count as well.
    EXPECT_EQ(sent[0].args[0],
              R"({"location":13,"isTimeRefresh":false,"parent":null,"left":-1,"top":-1,)"
              R"("right":-1,"bottom":-1,"scale":1,"winSizeWidth":1280,"winSizeHeight":720})");
}

// Shown at 0 s, refused at 29.9 s, shown at 30 s. Had the refusal restarted the interval, the
// third request would have come only 0.1 s into it.
TEST_F(PublisherTest, InterstitialsKeepTheirLeastIntervalAndARefusalMovesNothing) {
    startSdk(withIdentity({{"interstitial_show_interval_time", 30}}));
    takeCalls();
    ads().showIntersititialAd(7);
    run(29.9f);
    ads().showIntersititialAd(7);
    run(0.1f);
    ads().showIntersititialAd(7);
    EXPECT_THAT(takeMethods(), ElementsAre("showInterstitial", "showInterstitial"));
}

TEST_F(PublisherTest, BoughtAwayAdsStopButVideosIconsAndCustomAdsStay) {
    // A purchase stores "true"; "yes" shows that the SDK does not insist on that word. It is set
    // before the start, so the SDK comes up with the ads already bought away.
    engine::Prefs::setString("remove_ad", "yes");
    startSdk(withIdentity({{"native_icon_refresh_time", 20}}));
    takeCalls();
    ads().showBannerAd(11);
    ads().showIntersititialAd(7);
    ads().showIntersitialVideoAd();
    Listener listener;
    ads().showReardVideoAd(listener.video());
    ads().showNativeIconAd(services::QvAdParame{nullptr, 10, 10, -1, -1});
    EXPECT_THAT(takeMethods(), ElementsAre("showVideo", "showNativeIcon"));
}

// The switch is the text "False" and must be read as false. Placement 13 has no entry and shows
// its banner; asking for 12 then hides that banner where merely doing nothing would leave it up.
TEST_F(PublisherTest, APlacementWithBannersOffHidesTheBannerShownBefore) {
    startSdk(withIdentity(
        {{"ad_location_configs",
          Json::array(
              {{{"location", 12}, {"show_banner_ad", "False"}, {"show_intersitial_ad", true}}})}}));
    takeCalls();
    ads().showBannerAd(13);
    ads().showBannerAd(12);
    const auto sent = takeCalls();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].method, "hideBanner");
    EXPECT_EQ(sent[1].args, Json::array({""}));
}

// The first banner would refresh at 30 s, but the second replaces it at 29 s and the count begins
// again. After 29 s more nothing is due, the pause adds nothing, and the last 1.1 s brings the
// count to 30.1 s.
TEST_F(PublisherTest, BannersRefreshInScaledTimeAndANewBannerRestartsTheCount) {
    startSdk(withIdentity({{"banner_refresh_time", 30}}));
    takeCalls();
    ads().showBannerAd(13);
    run(29);
    ads().showBannerAd(9);
    run(29);
    EXPECT_THAT(takeMethods(), ElementsAre("showBanner", "showBanner"));
    Time::timeScale(0);
    run(10);
    EXPECT_THAT(takeMethods(), IsEmpty());
    Time::timeScale(1);
    run(1.1f);
    const auto refreshed = takeCalls();
    ASSERT_EQ(refreshed.size(), 1u);
    const Json banner = *engine::parseJson(refreshed[0].args[0].get<std::string>());
    // The refresh repeats the banner shown last, at 9 and not 13, and marks itself as a timed one.
    EXPECT_EQ(banner["location"], 9);
    EXPECT_EQ(banner["isTimeRefresh"], true);
    ads().hideBannerAd();
    // Longer than a whole refresh period, so a count still running after the hiding would show
    // here.
    run(31);
    EXPECT_THAT(takeMethods(), ElementsAre("hideBanner"));
}

// The configured 2 s is replaced by 15 s: nothing is added up to 14.9 s, and one refresh has come
// by 15.1 s.
TEST_F(PublisherTest, AnIconRefreshOfThreeSecondsOrLessBecomesFifteen) {
    startSdk(withIdentity({{"native_icon_refresh_time", 2}}));
    takeCalls();
    ads().showNativeIconAd(services::QvAdParame{nullptr, 10, 10, -1, -1});
    run(14.9f);
    EXPECT_THAT(takeMethods(), ElementsAre("showNativeIcon"));
    run(0.2f);
    EXPECT_THAT(takeMethods(), ElementsAre("showNativeIcon"));
}

// The delay of 2 s counts in scaled time. Five seconds at scale 0 leave it untouched, and it runs
// out only in the 2.1 s after the pause.
TEST_F(PublisherTest, ADelayedInterstitialWaitsOutAPause) {
    startSdk(withIdentity({{"interstitial_delay_show_time", 2}}));
    takeCalls();
    ads().showIntersititialAd(12);
    Time::timeScale(0);
    run(5);
    EXPECT_THAT(takeMethods(), IsEmpty());
    Time::timeScale(1);
    run(2.1f);
    EXPECT_THAT(takeMethods(), ElementsAre("showInterstitial"));
}

TEST_F(PublisherTest, TheTimedInterstitialPassesEveryGate) {
    startSdk(
        withIdentity({{"interval_time_show_cp", 10}, {"interstitial_show_interval_time", 15}}));
    takeCalls();
    // The extra 0.1 s keeps each check just past a tick of the 10 s timer, at 10.1, 20.1 and 30.1
    // s.
    run(10.1f);
    run(10);
    run(10);
    // At 10 s it shows; at 20 s the least interval has not passed; at 30 s it has.
    EXPECT_THAT(takeMethods(), ElementsAre("showInterstitial", "showInterstitial"));
}

TEST_F(PublisherTest, ARewardedVideoPaysItsLastCallerOnceForItsFirstResult) {
    startSdk(identity());
    Listener first, second;
    ads().showReardVideoAd(first.video());
    // A second request takes over the wait, so the first caller hears neither success nor failure.
    ads().showReardVideoAd(second.video());
    // Valid JSON is not enough: a list, an object without "msg" and a code that is not a number
    // are refused as well. Each costs one warning, which makes the five counted at the end.
    for (const char* unreadable : {"", "{", "[]", R"({"code":1})", R"({"code":"one","msg":""})"})
        engine::Native::send("QvUtils", "rewardVideoAdCallBack", unreadable);
    frames();
    EXPECT_EQ(second.successes, 0) << "unreadable results leave the video waiting";
    engine::Native::send("QvUtils", "rewardVideoAdCallBack", R"({"code":1,"msg":""})");
    // The repeated result finds no video waiting. It pays nothing and adds no warning to the five.
    engine::Native::send("QvUtils", "rewardVideoAdCallBack", R"({"code":1,"msg":""})");
    frames();
    EXPECT_EQ(first.successes, 0);
    EXPECT_EQ(second.successes, 1);
    EXPECT_THAT(second.failures, IsEmpty());
    EXPECT_EQ(takeLog(engine::LogLevel::warning).size(), 5u);
}

TEST_F(PublisherTest, AVideoResultNeverReachesAnOwnerThatIsGone) {
    startSdk(identity());
    // What the gone owner's handlers would have done is noted out here, where it can be seen.
    int paid = 0;
    std::vector<std::string> refused;
    auto gone = std::make_unique<engine::Object>();
    ads().showReardVideoAd({{gone.get(), [&] { ++paid; }},
                            {gone.get(), [&](const std::string& why) { refused.push_back(why); }}});
    // The owner ends while its video is still waiting, before either result is sent.
    gone.reset();
    // A refusal and then a payment, so that both handlers get their chance to run wrongly.
    for (const char* result : {R"({"code":0,"msg":"closed"})", R"({"code":1,"msg":""})"}) {
        engine::Native::send("QvUtils", "rewardVideoAdCallBack", result);
        frames();
    }
    EXPECT_EQ(paid, 0);
    EXPECT_THAT(refused, IsEmpty());

    // The next owner's video is its own: paid once for its result.
    Listener next;
    ads().showReardVideoAd(next.video());
    engine::Native::send("QvUtils", "rewardVideoAdCallBack", R"({"code":1,"msg":""})");
    frames();
    EXPECT_EQ(next.successes, 1);
    EXPECT_THAT(next.failures, IsEmpty());
    // Checked again after the new owner's payment, which must not reach the old handler as well.
    EXPECT_EQ(paid, 0);
}

// The video has to fail at once, since its caller is waiting for an answer; the banner is dropped
// without a word. The calls of the start were not taken away here, which is why getLocalConfig is
// the one left in the list.
TEST_F(PublisherTest, AVideoAskedBeforeTheSdkIsReadyFailsAtOnce) {
    startSdk({{"app_id", "a"}, {"version", "1"}});  // no channel: the SDK never initialises
    Listener listener;
    ads().showReardVideoAd(listener.video());
    ads().showBannerAd(11);
    EXPECT_THAT(listener.failures, ElementsAre("激励视频加载失败！"));
    EXPECT_FALSE(QvUtils::checkCommonIsInit());
    EXPECT_THAT(takeMethods(), ElementsAre("getLocalConfig"));
}

TEST_F(PublisherTest, ActionsWaitForTheSdkInTheirOrderAndLaterOnesRunAtOnce) {
    // Without a channel the SDK does not come up by itself, so the test decides when the waiting
    // actions are released.
    startSdk(Json{{"app_id", "a"}, {"version", "1"}});
    Listener owner;
    std::vector<int> ran;
    QvUtils::registerServerInitEvent({&owner, [&] { ran.push_back(1); }});
    QvUtils::registerServerInitEvent({&owner, [&] { ran.push_back(2); }});
    EXPECT_THAT(ran, IsEmpty());
    QvUtils::emitServerInit();
    // Registered after the release, it runs inside the call, with no frame needed in between.
    QvUtils::registerServerInitEvent({&owner, [&] { ran.push_back(3); }});
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(PublisherTest, AScreensInterstitialAsksOnlyWhenItsSwitchIsOn) {
    startSdk(withIdentity({{"isShowInterstitial_Mode", true}, {"isShowInterstitial_Race", false}}));
    auto& screen = Scene::create("screen").add<engine::Component>();
    takeCalls();
    takeLog(engine::LogLevel::info);
    QvUtils::showInterstitialIfEnabled(&screen, "isShowInterstitial_Mode", 7);
    QvUtils::showInterstitialIfEnabled(&screen, "isShowInterstitial_Race", 10);
    // A switch missing from the configuration counts as off.
    QvUtils::showInterstitialIfEnabled(&screen, "isShowInterstitial_Stop", 12);  // not configured
    EXPECT_THAT(takeMethods(), ElementsAre("showInterstitial"));
    const auto lines = takeLog(engine::LogLevel::info);
    // Three lines for one ad: the line tells that the SDK was ready for the request, not that an
    // ad was shown.
    EXPECT_EQ(std::ranges::count(lines, std::string("组件初始化成功：开始展示广告！")), 3);
}

// Numbers and booleans may come as JSON values or as text, and both forms must read alike.
TEST_F(PublisherTest, ConfigurationValuesAreReadFromTheirTextForms) {
    startSdk(withIdentity({{"json_true", true},
                           {"word_true", "True"},
                           {"number", 30},
                           {"text_number", "30"},
                           {"fraction", "0.5"},
                           {"word", "yes"}}));
    EXPECT_TRUE(QvUtils::getConfigBooleanValue("json_true", false));
    EXPECT_TRUE(QvUtils::getConfigBooleanValue("word_true", false));
    EXPECT_EQ(QvUtils::getConfigIntValue("number", 0), 30);
    EXPECT_EQ(QvUtils::getConfigIntValue("text_number", 0), 30);
    EXPECT_EQ(QvUtils::getConfigIntValue("missing", -1), -1);
    EXPECT_FLOAT_EQ(QvUtils::getConfigFloatValue("fraction", 0), 0.5f);
    EXPECT_TRUE(QvUtils::getConfigJsonArryValue("missing").is_null());
    // The default serves for a missing key only. A value that is there but cannot be read as the
    // type asked for raises an error: "0.5" is no whole number, and "yes" is no boolean.
    EXPECT_THROW(QvUtils::getConfigIntValue("fraction", 0), engine::DataError);
    EXPECT_THROW(QvUtils::getConfigBooleanValue("word", false), engine::DataError);
}

TEST_F(PublisherTest, LinesStopAfterStartUpUnlessTheConfigurationAsksForThem) {
    startSdk(identity());
    // Drops the lines of the start, which are written whatever the configuration says.
    log.clear();
    QvUtils::showLog("quiet");
    EXPECT_THAT(takeLog(engine::LogLevel::info), IsEmpty());
}

// The second entry is bad because it names location 13 again. The first one stays in force, so the
// banner is hidden and not shown. What would come after the placements is not set up: 6 s pass
// without the interstitial due every 5 s.
TEST_F(PublisherTest, ABadPlacementEntryKeepsTheOnesBeforeItAndTheSdkStaysReady) {
    startSdk(withIdentity(
        {{"ad_location_configs",
          Json::array(
              {{{"location", 13}, {"show_banner_ad", false}, {"show_intersitial_ad", true}},
               {{"location", 13}, {"show_banner_ad", true}, {"show_intersitial_ad", true}}})},
         {"interval_time_show_cp", 5}}));
    takeCalls();
    EXPECT_TRUE(QvUtils::checkCommonIsInit());
    ads().showBannerAd(13);
    run(6);
    EXPECT_THAT(takeMethods(), ElementsAre("hideBanner")) << "and no timed interstitial";
    EXPECT_EQ(takeLog(engine::LogLevel::warning).size(), 1u);
}

// With neither version nor channel the SDK is not ready, yet the player has paid, so the purchase
// must be stored all the same.
TEST_F(PublisherTest, BuyingAdsAwayIsKeptEvenBeforeTheSdkIsReady) {
    startSdk({{"app_id", "a"}});
    takeCalls();
    engine::Native::send("QvUtils", "payCallBack", R"({"code":1,"msg":"ok"})");
    frames();
    EXPECT_EQ(engine::Prefs::getString("remove_ad"), "true");
    EXPECT_THAT(takeMethods(), IsEmpty());
}

TEST_F(PublisherTest, TheRemoveAdsWidgetGoesToNativeCodeWithItsPlace) {
    startSdk(withIdentity({{"is_remove_ad", true}}));
    takeCalls();
    // Adding the widget makes the native call directly; no frame is run before the calls are
    // taken.
    Scene::create("zf").add<services::showZF>();
    const auto sent = takeCalls();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "showRemoveAdWiget");
    const Json place = *engine::parseJson(sent[0].args[0].get<std::string>());
    EXPECT_EQ(place["location"], 0);
    EXPECT_EQ(place["left"], -1);
    EXPECT_EQ(place["top"], 0);
    EXPECT_EQ(place["right"], 550);
    EXPECT_EQ(place["bottom"], 10);
    // Once the ads are bought away the widget is no longer offered, though the configuration still
    // has it switched on.
    engine::Prefs::setString("remove_ad", "true");
    EXPECT_FALSE(QvUtils::isShowRemoveAdWidget());
}

// Adding the component gives the first hide and show, switching the holder off gives the single
// hide in the middle, and switching it on again gives the last pair.
TEST_F(PublisherTest, TheDefaultBannerIsHiddenThenShownEachTimeItIsEnabled) {
    startSdk(identity());
    takeCalls();
    Node& holder = Scene::create("banner");
    holder.add<services::ShowBanner>();
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_THAT(takeMethods(),
                ElementsAre("hideBanner", "showBanner", "hideBanner", "hideBanner", "showBanner"));
}

// Only the win at level 6 gets the video, since 6 divides by the interval of 3. The loss at 6
// fails the "success" condition and the win at 7 fails the interval, so both fall back to an
// interstitial. No least interval is configured, so two may follow in the same frame.
TEST_F(PublisherTest, TheAfterLevelAdFollowsTheConfiguration) {
    startSdk(withIdentity({{"auto_video_interval", 3}, {"auto_video_show_type", "success"}}));
    takeCalls();
    services::QvGameAnalytics::GameWin(6);
    EXPECT_THAT(takeMethods(), ElementsAre("eventLevel", "showFullScreenVideo"));
    services::QvGameAnalytics::GameFail(6);
    services::QvGameAnalytics::GameWin(7);
    EXPECT_THAT(takeMethods(),
                ElementsAre("eventLevel", "showInterstitial", "eventLevel", "showInterstitial"));
}

TEST(PublisherLevelReport, CarriesTheRaceAsText) {
    const auto report = services::GameEvent::ofRace(0, 12, services::GameEventStateEnum::Completed);
    // The 0 becomes "1", then come "00" and "12". The menu bridge's test turns 1 and 3 into "2003"
    // the same way, so the last part is not padded to a fixed width.
    EXPECT_EQ(report.game_level, "10012");
    EXPECT_EQ(report.game_states, "1");
}

TEST_F(PublisherTest, TimersCountTheirTagsAndFireAtMostOnceAFrame) {
    std::vector<int> fired;
    EXPECT_EQ(services::QvTimer::SetInterval(
                  3, [&] { fired.push_back(1); }, -1),
              1001);
    EXPECT_EQ(services::QvTimer::SetTimeout(3, [&] { fired.push_back(2); }), 1002);
    // One frame a second at ten times the speed makes a single frame worth 10 s, more than three
    // periods of the interval.
    Time::targetFrameRate(1);
    Time::timeScale(10);
    frames();  // one step of 10 s
    EXPECT_THAT(fired, ElementsAre(1, 2));
    // With time stopped the next frames add nothing, so what fires now comes from the remainder:
    // 10 - 3 leaves 7, then 4, then 1, which is too little for another.
    Time::timeScale(0);
    frames(2);
    EXPECT_THAT(fired, ElementsAre(1, 2, 1, 1)) << "the 7 s left over fire on the next frames";
    // A timeout is gone once it has fired: looking it up gives null, while clearing it raises an
    // error.
    EXPECT_EQ(services::QvTimer::GetTimer(1002), nullptr);
    EXPECT_THROW(services::QvTimer::ClearTimer(1002), std::out_of_range);
}

TEST_F(PublisherTest, ALateCallIsSetOnceUntilItFires) {
    int fired = 0;
    services::QvTimer::CallerLate(1, "toast", [&] { ++fired; });
    // The tag is still pending, so this call is ignored and does not add a second one. After the
    // first has fired the same tag is free again, which makes two in all and not three.
    services::QvTimer::CallerLate(1, "toast", [&] { ++fired; });
    run(1.1f);
    services::QvTimer::CallerLate(1, "toast", [&] { ++fired; });
    run(1.1f);
    EXPECT_EQ(fired, 2);
}

TEST_F(PublisherTest, TheEditorDrawsItsOwnAdsAndPaysVideosAtOnce) {
    // Comes before the start, as it restarts the engine on the editor platform.
    useEditor();
    startSdk(nullptr);
    Listener listener;
    ads().showReardVideoAd(listener.video());
    // Paid inside the request itself, with no native result and no frame in between.
    EXPECT_EQ(listener.successes, 1);
    ads().showBannerAd(11);
    frames();
    Node* banner = Scene::find("nativeBanner");
    ASSERT_NE(banner, nullptr);
    // Presses the banner's close button by name; the node is looked for again only after a frame,
    // when it has been removed.
    banner->getInChildren<services::NativeBannerAd>()->OnBtnClickListener("BtnClose");
    frames();
    EXPECT_EQ(Scene::find("nativeBanner"), nullptr);
    EXPECT_THAT(takeMethods(), IsEmpty()) << "the editor binds no native class";
}

// The two texts differ in small ways, a colon before the 30 and another key for the icon, and are
// compared as whole lines. Making them alike would break one of the two cases.
TEST_F(PublisherTest, EachAgentSaysItsRefreshPeriodsInItsOwnWords) {
    const struct {
        bool editor;
        const char* banner;
        const char* icon;
    } cases[] = {
        {false, "服务器Banner 配置：#refreshBannerTime30",
         "服务器原生悬浮ICON 配置：#native_icon_refresh_time=15"},
        {true, "服务器Banner 配置：#refreshBannerTime:30",
         "服务器原生悬浮ICON 配置：#icon_jump_native=15"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.editor ? "editor" : "android");
        if (each.editor) useEditor();  // whose section has the same two periods
        startSdk(each.editor ? engine::Json{}
                             : withIdentity({{"show_log_to_console", true},
                                             {"banner_refresh_time", 30},
                                             {"native_icon_refresh_time", 15}}));
        // Both agents are judged only by what they log when an ad is asked for, so the lines of
        // the start are dropped first.
        takeLog(engine::LogLevel::info);
        ads().showBannerAd(11);
        ads().showNativeIconAd(services::QvAdParame{});
        const auto lines = takeLog(engine::LogLevel::info);
        EXPECT_THAT(lines, testing::Contains(std::string{"[QvCommon]:"} + each.banner));
        EXPECT_THAT(lines, testing::Contains(std::string{"[QvCommon]:"} + each.icon));
    }
}

// Both answers hold without starting the SDK.
TEST_F(PublisherTest, TheOldAdShellAlwaysHasAVideo) {
    EXPECT_TRUE(services::AdManager::isRewardBasedVideoLoaded());
    EXPECT_FALSE(services::AdManager::isInterstitialLoaded());
}

TEST_F(PublisherTest, TheMenuBridgeCallsTheNativeClassWhenItIsBound) {
    startSdk(identity());
    takeCalls();
    auto& bridge = services::QVGameSdkManager::Instance();
    // With the native class bound by the start above, the bridge is out of its debug mode and its
    // calls go through.
    EXPECT_FALSE(bridge.DebugMode);
    bridge.HideBannerAd("");
    bridge.GameAnalyseReport(
        services::GameEvent::ofRace(1, 3, services::GameEventStateEnum::Failed));
    const auto sent = takeCalls();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "hideBanner");
    EXPECT_EQ(sent[0].args, Json::array({""}));
    EXPECT_EQ(sent[1].method, "umaTrackEvent");
    // The report travels as JSON text inside the third argument, with its numbers as strings:
    // level "2003" and "-1" for a failed race.
    EXPECT_EQ(sent[1].args, Json::array({"level", "um_plus_game_level",
                                         R"({"game_level":"2003","game_states":"-1"})"}));
}

TEST_F(PublisherTest, AMenuVideoResultIsReadOnceAndAnUnreadableOneKeepsItWaiting) {
    startSdk(identity());
    Listener listener;
    const auto video = listener.video();
    services::QVGameSdkManager::Instance().ShowVideoAD(video.onSuccess, video.onFail);
    // The first three cannot be read, for want of any text, of "result" or of "msg", and give the
    // three warnings. The fourth, a "0" in text form, ends the video as a failure. The fifth would
    // pay, but nothing is waiting by then.
    for (const char* payload : {"", R"({"msg":"x"})", R"({"result":"0"})",
                                R"({"result":"0","msg":"closed"})", R"({"result":1,"msg":""})"})
        engine::Native::send("QVGameSdkManager", "videoAdCallBack", payload);
    frames();
    EXPECT_THAT(listener.failures, ElementsAre("closed"));
    EXPECT_EQ(listener.successes, 0);
    EXPECT_EQ(takeLog(engine::LogLevel::warning).size(), 3u);
}

// Ten seconds at scale 0 do not use up the toast's three; it goes only after 3.1 s of running
// time.
TEST_F(PublisherTest, AToastStaysThreeSecondsOfPlayedTime) {
    startSdk(identity());
    QvUtils::showMsg("激励视频加载失败！");
    Time::timeScale(0);
    run(10);
    EXPECT_NE(Scene::find("Canvas/toast"), nullptr);
    Time::timeScale(1);
    run(3.1f);
    EXPECT_EQ(Scene::find("Canvas/toast"), nullptr);
}

TEST_F(PublisherTest, EveryNativeMessageDropsWhatItCannotReadAndTakesTheNext) {
    startSdk(identity());
    // Four thousand opened and never closed braces: the parser has to give up on them like on any
    // other bad text.
    const std::string deep = std::string(4000, '{');
    // They fail at different depths: no text, text cut short, JSON that is no object, a number far
    // too large for an integer, and fields that are null.
    const std::vector<std::string> unreadable{"",
                                              "{\"code\":",
                                              "null",
                                              "[1]",
                                              R"({"code":1e300,"msg":""})",
                                              R"({"code":"1","msg":null})",
                                              R"({"result":null,"msg":"x"})",
                                              deep};
    const struct {
        const char *object, *method;
    } messages[] = {{"QvUtils", "rewardVideoAdCallBack"},
                    {"QvUtils", "payCallBack"},
                    {"QVGameSdkManager", "videoAdCallBack"}};
    // Called for its effect alone, so that the manager is there before messages are sent to it by
    // name.
    services::QVGameSdkManager::Instance();
    Listener listener;
    ads().showReardVideoAd(listener.video());
    // All 24 messages go out before the next frame, so one that cannot be read must not hold up
    // those behind it.
    for (const auto& message : messages) {
        for (const std::string& payload : unreadable)
            engine::Native::send(message.object, message.method, payload);
    }
    frames();
    // Neither handler has run, so the video is still waiting for the readable result sent below.
    EXPECT_EQ(listener.successes + int(listener.failures.size()), 0);
    EXPECT_EQ(engine::Prefs::getString("remove_ad", "false"), "false");
    EXPECT_FALSE(takeLog(engine::LogLevel::warning).empty());
    // The code is the text "1" here and is accepted; in the list above the same code was refused
    // because its "msg" was null.
    engine::Native::send("QvUtils", "rewardVideoAdCallBack", R"({"code":"1","msg":""})");
    engine::Native::send("QvUtils", "payCallBack", R"({"code":1,"msg":"ok"})");
    frames();
    EXPECT_EQ(listener.successes, 1);
    EXPECT_EQ(engine::Prefs::getString("remove_ad"), "true");
}

// The scale goes down in steps and not evenly with the width. At 1920 it is 0.7 and the centre is
// lifted by 0.7 * 80 = 56, to y = -304. The bottom edge lies at -360 in both cases, so positions
// are in the canvas's units and not in screen pixels.
TEST_F(PublisherTest, TheEditorsBannerScalesInWholeStepsOfAPhonesWidth) {
    useEditor();
    const struct {
        int width, height;
        float scale, y;
    } cases[] = {
        {1280, 720, 1, -360},                  // ratio 0: the centre on the bottom edge
        {1920, 1080, 0.7f, -360 + 0.7f * 80},  // the bottom edge on the bottom edge
    };
    startSdk(nullptr);
    for (const auto& each : cases) {
        // The screen gets its size before the banner is made, so that the banner is laid out for
        // it.
        engine::Screen::resize(each.width, each.height);
        QvUtils::createNativeBanner();
        frames();
        Node* banner = Scene::find("nativeBanner");
        ASSERT_NE(banner, nullptr);
        EXPECT_FLOAT_EQ(banner->localScale().x, each.scale) << each.width;
        EXPECT_FLOAT_EQ(banner->localPosition().y, each.y) << each.width;
    }
}
