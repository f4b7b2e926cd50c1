#include "app/synced_data.h"
#include "engine/core/json.h"
#include "engine/platform/http.h"
#include "player_data_fixture.h"

namespace {

using namespace app;
using engine::JsonReader;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RemoteSettings : public PlayerDataTest {
protected:
    /// The settings as a scene would give them.
    SyncedData sceneDefaults() {
        // These values differ from what the tests merge in, so it shows whether a default was kept
        // or replaced.
        SyncedData settings;
        settings.versionCode = 46;
        settings.interstitialsMinPlay = 3;
        settings.skus = {"coins_small"};
        return settings;
    }

    static JsonReader json(std::string_view text) { return JsonReader::parse(text, "settings"); }
};

TEST_F(RemoteSettings, TheShippedSettingsOfferTheTicketAndPromoteNothing) {
    const SyncedData settings = SyncedData::shipped();
    EXPECT_FALSE(settings.isWatchAndContinueEnable);
    EXPECT_TRUE(settings.promotions.empty() && settings.exitApps.empty());
    EXPECT_EQ(settings.versionCode, 46);
    ASSERT_EQ(settings.gameTypes.size(), 16u);
    const std::vector<std::string>& maps = engine::enumNames<LevelType>();
    for (std::size_t i = 0; i < settings.gameTypes.size(); ++i) {
        const MultiPlayerGameType& room = settings.gameTypes[i];
        // Four groups of four rooms: entry 6 is room 2 on map 2. The number and the map must agree
        // in each entry.
        EXPECT_EQ(room.RoomID, int(i % 4));
        EXPECT_EQ(room.Level, LevelType(i % 4));  // the rooms screen takes room n for map n
        EXPECT_EQ(std::ranges::count(maps, room.Name), 0) << room.Name;
    }
}

TEST_F(RemoteSettings, StoredSettingsOfAnOlderVersionAreDropped) {
    Prefs::setString("settings", R"({"versionCode": 45, "interstitialsMinPlay": 9})");
    SyncedData settings = sceneDefaults();
    settings.Init();
    EXPECT_TRUE(settings.isReady);
    EXPECT_FALSE(Prefs::hasKey("settings"));
    // The stored 9 came with version 45, below the scene's 46, so the scene's 3 stays.
    EXPECT_EQ(settings.interstitialsMinPlay, 3);
}

TEST_F(RemoteSettings, AMergeTakesNumbersAlwaysAndListsOnlyWhenGiven) {
    note(SyncedData::skusChanged, "skus");
    Prefs::setString("settings", R"({"versionCode": 46, "skus": ["coins_big"]})");
    SyncedData settings = sceneDefaults();
    settings.Init();
    // A number missing from the stored text becomes 0 and does not keep the scene's 3, whereas
    // other missing fields take defaults such as true and 500.
    EXPECT_EQ(settings.interstitialsMinPlay, 0);
    EXPECT_TRUE(settings.isWatchAndEarnEnable);
    EXPECT_EQ(settings.watchAndEarnReward, 500);
    EXPECT_THAT(settings.skus, ElementsAre("coins_big"));
    // This merge brings no list, so the one from the store stays.
    settings.SetValuesWithObject(json(R"({"versionCode": 46})"));
    EXPECT_THAT(settings.skus, ElementsAre("coins_big"));
    EXPECT_THAT(takeHeard(), IsEmpty());  // the start-up load announces nothing
}

TEST_F(RemoteSettings, ALaterMergeAnnouncesWhatChanged) {
    note(SyncedData::skusChanged, "skus");
    note(SyncedData::offersChanged, "offers");
    note(SyncedData::exitAppsChanged, "exit apps");
    SyncedData settings = sceneDefaults();
    settings.Init();
    settings.SetValuesWithObject(json(R"({
        "freeOffers": [{"offerType": 3, "coins": 200, "appPackage": "org.other"}],
        "skus": ["coins_small", "vip"],
        "gameTypes": [{"RoomID": 2, "Level": 3, "Bet": 500, "Color": {"r": 255, "g": 0, "b": 51}}]
    })"));
    // The rooms were replaced too, but no listener here covers them; the exit apps were not given,
    // so their event stays silent.
    EXPECT_THAT(takeHeard(), ElementsAre("skus", "offers"));
    EXPECT_EQ(settings.freeOffers.at(0).offerType, FreeOfferType::APP);
    EXPECT_EQ(settings.gameTypes.at(0).Level, LevelType::Winter);
    // Colour parts are divided by 255, so 51 becomes 0.2f, and a missing alpha becomes 1.
    EXPECT_EQ(settings.gameTypes.at(0).Color, (Color{1, 0, 0.2f, 1}));
}

TEST_F(RemoteSettings, BadSettingsChangeNothing) {
    SyncedData settings = sceneDefaults();
    settings.Init();
    // The 8 is valid and comes before the bad list, so the whole object must be read before a
    // value is assigned.
    EXPECT_THROW(settings.SetValuesWithObject(json(R"({"interstitialsMinPlay": 8, "skus": 4})")),
                 engine::DataError);
    EXPECT_EQ(settings.interstitialsMinPlay, 3);

    Prefs::setString("settings", "{not json");
    SyncedData fromStore = sceneDefaults();
    fromStore.Init();
    // Broken stored text costs a warning but not the start: the settings are ready with the
    // scene's values.
    EXPECT_TRUE(fromStore.isReady);
    EXPECT_EQ(fromStore.interstitialsMinPlay, 3);
    EXPECT_THAT(takeLog(engine::LogLevel::warning),
                ElementsAre(HasSubstr("Settings deserilization error")));
}

TEST_F(RemoteSettings, TheSyncFormCarriesThePlayerInItsOrder) {
    DataController::pass("pw");
    DataController::addCoins(100, CoinTransactionType::QUEST);
    CarData owned, other;
    owned.model = "honda_pcx_125";
    other.model = "sable_900";
    other.price = 1;
    application({owned, other});
    const auto form = SyncedData::FormData(SyncType::USER);
    std::vector<std::string> names;
    for (const auto& [name, value] : form) names.push_back(name);
    // The order is part of the form, and the checks below pick fields by position, so a new field
    // shifts their numbers.
    EXPECT_THAT(names, ElementsAre("user_id", "pass", "uuid", "sync_type", "name", "level",
                                   "viplevel", "wins", "token", "launchcount", "coins",
                                   "purchased_skus", "offer_app_completed", "tickets", "cars[]",
                                   "minigame_spin_count", "ad_impressions", "ad_clicks", "referrer",
                                   "language", "version", "quality", "coin_transactions"));
    EXPECT_EQ(form[1].second, "pw");
    EXPECT_EQ(form[3].second, "USER");
    // A player who has not chosen a name is sent under a made-up one.
    EXPECT_THAT(form[4].second, testing::MatchesRegex("Rider [0-9]{4,5}"));
    EXPECT_EQ(form[10].second, "28100");
    // The bike with a price was not bought and is left out.
    EXPECT_EQ(form[14].second, "honda_pcx_125");
    EXPECT_EQ(form[20].second, "46");
}

TEST_F(RemoteSettings, ASyncReplyStoresTheAccountWithoutLoggingThePass) {
    struct Runner : Component {};
    engine::Http::answerLocally("", [](std::string_view path, const engine::HttpForm&) {
        EXPECT_EQ(path, "/cmd/sync");
        return engine::HttpReply{
            200, R"({"userID": 77, "pass": "hidden-pass", "settings": {"versionCode": 46,
                     "interstitialsMinPlay": 2}, "level": 3})"};
    });
    note(SyncedData::userIDChanged, "user");
    // Must be a reference, since the sync writes into the application's own settings and a copy
    // would not show it.
    auto& settings = application().syncedData;
    auto& runner = Scene::create("runner").add<Runner>();
    runner.startRoutine(settings.SyncWithWebEnumerator(SyncType::ALL));
    // The routine runs up to its first wait as soon as it is started.
    EXPECT_TRUE(settings.isSyncing);
    // The limit of ten rounds lets a sync that hangs fail the next check and not block the test
    // run.
    for (int i = 0; i < 10 && settings.isSyncing; ++i) frames();
    EXPECT_FALSE(settings.isSyncing);
    EXPECT_EQ(DataController::user_id(), 77);
    EXPECT_TRUE(DataController::contactsSynced());
    EXPECT_EQ(DataController::pass(), "hidden-pass");
    EXPECT_EQ(settings.interstitialsMinPlay, 2);
    EXPECT_THAT(Prefs::getString("settings"), HasSubstr("interstitialsMinPlay"));
    EXPECT_THAT(takeHeard(), ElementsAre("user"));
    for (const auto& line : log) EXPECT_THAT(line.text, Not(HasSubstr("hidden-pass")));
}

}  // namespace
