/*
 * Checks the events that Analytics logs in memory and in files, and the A/B groups that they
 * carry. A test sets the module up through init(), logs events and reads them back as JSON text
 * from Analytics::eventLog, or looks at the messages that takeLog() returns. The draw of an A/B
 * test is stored in Prefs under "abr_" and the test's name, so a test can plant one. restart()
 * stands for a new process: what was in memory starts over, stored data remains, and init() is
 * called again.
 */
#include "services/analytics/analytics.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"

using engine::Json;
using services::ABTest;
using services::Analytics;
using services::AnalyticsBuilder;
using services::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public EngineTest {
protected:
    // Some tests call this a second time to change the log level midway.
    void init(LogLevel level = LogLevel::WARNING, std::vector<ABTest> tests = {}) {
        AnalyticsBuilder{}
            .SetAbTests(std::move(tests))
            .SetBundleIdentifier("mobi.vantorel.velocrest")
            .SetBundleVersion("v1.56.0")
            .SetLogLevel(level)
            .Build();
    }

    // Needs at least one logged event whose text parses, since neither is checked here.
    Json lastEvent() const { return *engine::parseJson(Analytics::eventLog->back()); }

    // Returns the keys in the order in which the object holds them, so that a test can check the
    // order of an event's fields.
    static std::vector<std::string> keysOf(const Json& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.items()) keys.push_back(key);
        return keys;
    }
};

TEST_F(AnalyticsTest, AnEventCarriesTheDefaultsTheGroupsAndItsParametersInOrder) {
    // With a share of 1 split into four groups, each group is 0.25 wide, so a draw of 0.3 lands in
    // group 2.
    engine::Prefs::setFloat("abr_interstitialInterval", 0.3f);
    init(LogLevel::WARNING, {ABTest{1, "interstitialInterval", 4}, ABTest{0.5f, "colors", 1}});
    engine::Prefs::setFloat("abr_colors", 0.7f);  // drawn after: outside the test
    Analytics::LogEvent("levelQuit", {{"level_id", "12"}, {"mode", 5}, {"share", 0.1f}});
    const Json event = lastEvent();
    // There is no ab_colors key, because a draw of 0.7 is not below that test's share of 0.5.
    EXPECT_THAT(keysOf(event), ElementsAre("type", "time", "sid", "app_id", "version", "os", "udid",
                                           "ab_interstitialInterval", "level_id", "mode", "share"));
    EXPECT_EQ(event["type"], "levelQuit");
    EXPECT_EQ(event["os"], "android");
    EXPECT_EQ(event["ab_interstitialInterval"], 2);
    EXPECT_EQ(event["level_id"], "12");
    EXPECT_EQ(event["mode"], 5);
    // The raw text is compared because parsing would hide how the float was written: 0.1f must
    // appear as 0.1, without the extra digits it shows when widened to a double.
    EXPECT_THAT(Analytics::eventLog->back(), testing::HasSubstr(R"("share":0.1})"));
    EXPECT_EQ(event["time"], 1772366400000) << "2026-03-01 12:00 UTC, in milliseconds, whole";
}

TEST_F(AnalyticsTest, ReservedAndUnsupportedParametersAreLeftOut) {
    init();
    // A parameter may replace a default such as type, but names starting with ab_ are reserved and
    // a bool is not a supported value. Each of these is dropped alone, and the event is still
    // logged.
    Analytics::LogEvent("race", {{"type", "replaced"}, {"ab_mine", 1}, {"won", true}});
    const Json event = lastEvent();
    EXPECT_EQ(event["type"], "replaced");
    EXPECT_FALSE(event.contains("ab_mine"));
    EXPECT_FALSE(event.contains("won"));
    EXPECT_THAT(takeLog(engine::LogLevel::error),
                ElementsAre("PROHIBITED ANALYTICS KEY: ab_mine, RESERVED FOR AB TESTS"));
    EXPECT_THAT(takeLog(engine::LogLevel::warning),
                ElementsAre("Analytics property : won has invalid type of: bool"));
}

TEST_F(AnalyticsTest, APurchaseRecordsItsPriceAsANumberAndAParameterReplacesItsSku) {
    init();
    // The product id given first becomes the sku only if the parameters bring none of their own.
    Analytics::LogPurchase("vlt.premiumcase", 5.47, "USD", {{"sku", "vlt.starter_pack"}});
    const Json event = lastEvent();
    EXPECT_EQ(event["sku"], "vlt.starter_pack");
    EXPECT_DOUBLE_EQ(event["price"].get<double>(), 5.47);
    EXPECT_EQ(event["type"], "purchase");
}

TEST_F(AnalyticsTest, OnlyDebugEchoesEvents) {
    init(LogLevel::WARNING);
    Analytics::LogEvent("quiet");
    EXPECT_THAT(takeLog(engine::LogLevel::info), IsEmpty());
    init(LogLevel::DEBUG);
    Analytics::LogEvent("loud");
    // The echo is the very text that went into the log.
    EXPECT_THAT(takeLog(engine::LogLevel::info), ElementsAre(Analytics::eventLog->back()));
}

TEST_F(AnalyticsTest, TheSessionIsNewInEachProcessAndTheDeviceStays) {
    init();
    Analytics::LogEvent("one");
    Analytics::LogEvent("two");
    const Json first = *engine::parseJson(Analytics::eventLog->front()), second = lastEvent();
    EXPECT_EQ(first["sid"], second["sid"]);
    EXPECT_EQ(first["sid"].get<std::string>().size(), 32u);
    // The session id has to change across this call while the device id, which is stored, has to
    // survive it.
    restart();
    init();
    Analytics::LogEvent("three");
    EXPECT_NE(lastEvent()["sid"], first["sid"]);
    EXPECT_EQ(lastEvent()["udid"], first["udid"]);
    EXPECT_EQ(Analytics::eventLog->size(), 1u) << "a new process keeps only its own events";
}

TEST_F(AnalyticsTest, TheInstallIsRecordedOnce) {
    init();
    Analytics::LogInitialEvents();
    Analytics::LogInitialEvents();
    std::vector<std::string> types;
    for (const auto& text : *Analytics::eventLog)
        types.push_back((*engine::parseJson(text))["type"]);
    // The second call starts a session again but does not repeat the install.
    EXPECT_THAT(types, ElementsAre("install", "session_start", "session_start"));
}

TEST_F(AnalyticsTest, UserPropertiesJoinEveryLaterEventAndSurviveInTheirFile) {
    init();
    Analytics::SetUserID("rider-7");
    Analytics::SetUserProperty("ab_x", "dropped");
    // The refused ab_x logs an error, which is taken out of the log here.
    takeLog(engine::LogLevel::error);
    Analytics::LogEvent("race");
    EXPECT_EQ(lastEvent()["user_id"], "rider-7");
    restart();
    init();
    // Reads back the properties that were written to their file as they were set, before the
    // restart.
    Analytics::LoadUserProperties();
    Analytics::LogEvent("race");
    EXPECT_EQ(lastEvent()["user_id"], "rider-7");
    EXPECT_FALSE(lastEvent().contains("ab_x"));
}

TEST_F(AnalyticsTest, ADamagedFileLeavesWhatIsInMemory) {
    init();
    Analytics::LogEvent("kept");
    // An empty file, a cut-off array, an array with an element of the wrong type, an object, and
    // brackets nested 3000 deep without an end.
    const std::vector<std::string> files{"", "[1,2", R"(["a",null])", "{}", std::string(3000, '[')};
    for (const std::string& damaged : files) {
        ASSERT_TRUE(engine::writeFile(engine::DataFolder::file("vt_an_el"), damaged));
        ASSERT_TRUE(engine::writeFile(engine::DataFolder::file("vt_an_us"), damaged));
        Analytics::LoadEventLog();
        Analytics::LoadUserProperties();
        EXPECT_EQ(Analytics::eventLog->size(), 1u) << damaged;
    }
    const auto errors = takeLog(engine::LogLevel::error);
    // Five files read by two loaders make ten reads. The event log needs an array and refuses {},
    // while the user properties accept it, so nine fail.
    EXPECT_EQ(errors.size(), 9u) << "an empty object is a fine table";
    for (const auto& line : errors)
        EXPECT_THAT(line, testing::MatchesRegex("(LoadEventLog|LoadUserProperties): .+"));
    Analytics::LogEvent("still recording");
    EXPECT_EQ(Analytics::eventLog->size(), 2u);
}

TEST_F(AnalyticsTest, AFileNotYetWrittenIsADebugLineAndOneThatCannotBeWrittenAnError) {
    init(LogLevel::DEBUG);
    // A file that does not exist yet is an expected state, so it is mentioned at DEBUG and passed
    // over in silence at WARNING.
    Analytics::LoadEventLog();
    const auto lines = takeLog(engine::LogLevel::info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::StartsWith("LoadEventLog: "));
    init(LogLevel::WARNING);
    Analytics::LoadUserProperties();
    EXPECT_THAT(takeLog(engine::LogLevel::info), IsEmpty());

    // A folder where the files belong: nothing can be written there, or read.
    for (const char* name : {"vt_an_el", "vt_an_us"})
        std::filesystem::create_directory(engine::DataFolder::file(name));
    // The three errors below belong to the save, the property and the load, in that order; logging
    // an event adds none. A folder in the file's place is an error on loading, unlike a missing
    // file.
    Analytics::LogEvent("race");
    Analytics::SaveEventLog();
    Analytics::SetUserProperty("rider", "7");
    Analytics::LoadEventLog();
    EXPECT_THAT(takeLog(engine::LogLevel::error),
                ElementsAre(testing::StartsWith("SaveEventLog: "),
                            testing::StartsWith("SaveUserProperties: "),
                            testing::StartsWith("LoadEventLog: ")));
}

TEST_F(AnalyticsTest, GroupsFollowTheStoredDraw) {
    // The share is cut into equal groups that include their upper edge: with four groups in a
    // share of 1, a draw of 0.25 is still group 1 and 0.3 is group 2. A draw of zero, or one at or
    // above the share, gives group 0, as 0.5 does for a share of 0.5.
    const struct {
        float percent;
        int groups;
        float draw;
        int group;
    } cases[] = {
        {1, 4, 0.3f, 2},     {1, 4, 0.25f, 1},   {1, 4, 0.75f, 3}, {1, 4, 0.999f, 4}, {1, 4, 1, 0},
        {0.5f, 1, 0.49f, 1}, {0.5f, 1, 0.5f, 0}, {1, 4, 0, 0},     {1, 4, 1.5f, 0},
    };
    for (const auto& each : cases) {
        engine::Prefs::setFloat("abr_case", each.draw);
        ABTest test{each.percent, "case", each.groups};
        EXPECT_EQ(test.GroupID(), each.group) << each.draw;
    }
}

TEST_F(AnalyticsTest, TheFirstReadDrawsAndStoresForGood) {
    ABTest first{1, "fresh", 4};
    const float drawn = first.RandomNumber();
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 1);
    // The fallback of -1 lies outside the range of a draw, so a value that was not stored would
    // fail here.
    EXPECT_FLOAT_EQ(engine::Prefs::getFloat("abr_fresh", -1), drawn);
    // A different share and group count under the same name still read the stored draw, so
    // changing a test's setup does not draw again.
    ABTest again{0.1f, "fresh", 2};
    EXPECT_FLOAT_EQ(again.RandomNumber(), drawn);
}

TEST_F(AnalyticsTest, ADrawOfZeroIsInTheTestWithGroupZero) {
    engine::Prefs::setFloat("abr_zero", 0);
    init(LogLevel::WARNING, {ABTest{1, "zero", 4}});
    Analytics::LogEvent("race");
    // The event carries the key with the value 0, whereas a player outside the test has no key at
    // all. Group 0 alone therefore does not mean being outside.
    EXPECT_EQ(lastEvent()["ab_zero"], 0);
    EXPECT_EQ(Analytics::GetGroupForABTest("zero"), 0);
    // An unknown name gives -1, which keeps it apart from group 0, and logs an error.
    EXPECT_EQ(Analytics::GetGroupForABTest("unknown"), -1);
    EXPECT_THAT(takeLog(engine::LogLevel::error), ElementsAre("AB Test not found: unknown"));
}
