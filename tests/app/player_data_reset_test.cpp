/*
 * Replaces a player's progress in two ways, by clearAll() and by loading a snapshot, and compares
 * what is lost with what must stay. playAWhile() first moves many values off their defaults, so
 * that a value left over or wrongly wiped shows up. A snapshot passes through JsonReader, which
 * refuses bad data before LoadGame() is reached. Most checks follow a restart(), so they read what
 * was stored and not what was still in memory.
 */
#include "app/game_snapshot.h"
#include "engine/core/json.h"
#include "player_data_fixture.h"

namespace {

using namespace app;
using engine::DataError;
using engine::JsonReader;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

class PlayerDataReset : public PlayerDataTest {
protected:
    /// A player well on the way, who has paid for the removal of ads.
    void playAWhile() {
        // Makes 28000 + 9000 = 37000 coins, the figure the test of an interrupted reset looks for.
        DataController::addCoins(9000, CoinTransactionType::SINGLEPLAYER);
        DataController::tickets(7);
        DataController::addXP(5000);
        DataController::vipPoint(350);
        DataController::pushID1(11);
        DataController::pushID5(55);
        DataController::user_id(42);
        DataController::pass("pass-42");
        DataController::offerRateCompleted(true);
        DataController::setOfferAppCompleted("org.other");
        DataController::setCarPurchased("wren_150", true);
        DataController::setCurrentRaceIdForLevel(LevelType::Desert, 6);
        DataController::shouldDisplayTrainerForMap(false);
        DataController::launchCount(12);
        DataController::playCount(30);
        Prefs::setString("remove_ad", "true");
        Prefs::setString("firstlaunch_check_version", "1.4.11");
        Prefs::setString("settings", R"({"versionCode":46})");
        // These choices are static members of the application object and not values set through
        // Prefs, so a reset has to put them back separately.
        ApplicationController::currentLevelType = LevelType::City;
        ApplicationController::currentGameType = GameType::Police;
        // Ends the frame so that this progress is stored before a test resets it or drops the
        // engine.
        frames();
    }

    void expectTheRaceChoiceReset() {
        EXPECT_EQ(*ApplicationController::currentLevelType, LevelType::Village);
        EXPECT_EQ(*ApplicationController::currentWeatherType, WeatherType::Day);
        EXPECT_EQ(*ApplicationController::currentGameType, GameType::Racing);
        EXPECT_EQ(*ApplicationController::currentLaneType, LaneType::Oneway);
    }

    // The name "snapshot" begins the text of each complaint. Checking happens in this conversion,
    // so a bad text throws before there is anything to load.
    static GameSnapshotData snapshot(std::string_view json) {
        return JsonReader::parse(json, "snapshot").as<GameSnapshotData>();
    }
};

TEST_F(PlayerDataReset, StartingOverKeepsWhatThePlayerMustNotLose) {
    playAWhile();
    note(DataController::dataReplaced, "replaced");
    DataController::clearAll();
    restart();
    EXPECT_EQ(DataController::coins(), 28000);
    EXPECT_EQ(DataController::tickets(), 1);
    EXPECT_EQ(DataController::level(), 1.0f);
    EXPECT_FALSE(DataController::isCarPurchased("wren_150"));
    // -1 marks a map that is not open yet; the race 6 reached before is gone.
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Desert), -1);
    EXPECT_TRUE(DataController::shouldDisplayTrainerForMap());
    EXPECT_FALSE(Prefs::hasKey("settings"));
    EXPECT_EQ(DataController::latestCointransactions(), "");

    // From here on come the values that outlive a reset: VIP points, push ids, the account,
    // finished offers, the paid removal of ads and the launch and play counts.
    EXPECT_EQ(DataController::vipPoint(), 350);
    EXPECT_EQ(DataController::pushID1(), 11);
    EXPECT_EQ(DataController::pushID5(), 55);
    EXPECT_EQ(DataController::user_id(), 42);
    EXPECT_EQ(DataController::pass(), "pass-42");
    EXPECT_TRUE(DataController::offerRateCompleted());
    EXPECT_TRUE(DataController::isOfferAppCompleted("org.other"));
    EXPECT_EQ(Prefs::getString("remove_ad"), "true");
    EXPECT_EQ(Prefs::getString("firstlaunch_check_version"), "1.4.11");
    EXPECT_EQ(DataController::launchCount(), 12);
    EXPECT_EQ(DataController::playCount(), 30);
    expectTheRaceChoiceReset();
    EXPECT_THAT(takeHeard(), ElementsAre("replaced"));
}

TEST_F(PlayerDataReset, ATopVipKeepsTheCustomRaceOpen) {
    DataController::vipPoint(500);
    DataController::clearAll();
    // The fallback is true, so a missing key would fail here: the reset has to write false for a
    // player with 500 points.
    EXPECT_FALSE(Prefs::getBool("customizableModeIsLocked", true));
}

TEST_F(PlayerDataReset, AResetIsStoredWholeAtTheEndOfItsFrameOrNotAtAll) {
    playAWhile();
    DataController::clearAll();
    // playAWhile() ended its own frame, so its 37000 coins are stored. The reset has had no frame
    // yet and goes down with the engine.
    engine.reset();  // killed before the frame ended
    restart();
    EXPECT_EQ(DataController::coins(), 37000);
    DataController::clearAll();
    // The same reset, this time with its frame completed, survives the loss of the engine.
    frames();
    engine.reset();
    restart();
    EXPECT_EQ(DataController::coins(), 28000);
    EXPECT_EQ(DataController::vipPoint(), 350);
}

TEST_F(PlayerDataReset, ASnapshotReplacesTheProgress) {
    playAWhile();
    note(DataController::playerNameChanged, "name");
    note(DataController::ticketsChanged, "tickets");
    note(DataController::carChanged, "car");
    note(DataController::dataReplaced, "replaced");
    int coinsHeard = 0;
    // The name is the first of the four events to be raised, so its listener would be the first to
    // see a half-loaded state.
    DataController::playerNameChanged.add(&listener, [&] { coinsHeard = DataController::coins(); });
    DataController::LoadGame(snapshot(R"({
        "UserID": 42, "PlayerName": "Ana", "Country": "PT", "Level": 3.5, "Coins": 1234,
        "Tickets": 3, "CurrentMissionID": 17, "VipPoint": 60, "FirstLaunchVersion": "1.3.9",
        "OfferSigninCompleted": true, "LastSelectedCarModel": "talus_250x",
        "purchasedCars": {"talus_250x": true, "wren_150": false},
        "collectedMissions": {"3": true},
        "currentRaceIdByLevel": {"0": 4},
        "raceBonusStateByLevel": {"Desert_race2_bonus": true},
        "shouldDisplayTrainerForMap": true, "shouldDisplayScenarioVideo": false,
        "shouldDisplayTrainerForFreeMod": true, "controlTutorialStpes": 2, "somethingElse": 1
    })"));
    EXPECT_EQ(coinsHeard, 1234);  // the whole snapshot is in when it is announced
    restart();
    EXPECT_EQ(DataController::playerName(), "Ana");
    EXPECT_EQ(DataController::playerCountry(), "PT");
    EXPECT_EQ(DataController::playerLevel(), 3);
    EXPECT_EQ(DataController::coins(), 1234);
    // Coins from a snapshot arrive without a transaction, and the entry for the 9000 earned
    // earlier is gone.
    EXPECT_EQ(DataController::latestCointransactions(), "");
    EXPECT_EQ(DataController::tickets(), 3);
    EXPECT_EQ(DataController::currentMissionId(), 17);
    // 60 points lie between the thresholds of 50 and 100, which is level 2.
    EXPECT_EQ(DataController::playerVipLevel(), 2);
    EXPECT_EQ(Prefs::getString("firstlaunch_check_version"), "1.3.9");
    EXPECT_TRUE(DataController::offerSigninCompleted());
    // The snapshot does not mention this offer, so the earlier true is replaced by the default and
    // not kept.
    EXPECT_FALSE(DataController::offerRateCompleted());
    EXPECT_EQ(DataController::lastSelectedCarModel(), "talus_250x");
    EXPECT_TRUE(DataController::isCarPurchased("talus_250x"));
    // A bike listed as false still gets its key, but does not count as owned.
    EXPECT_TRUE(Prefs::hasKey("carPurchased_wren_150"));
    EXPECT_FALSE(DataController::isCarPurchased("wren_150"));
    EXPECT_TRUE(Prefs::getBool("missCollect3"));
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Village), 4);
    // The snapshot has a race table, and maps it leaves out get race 0. Desert drops from 6 to 0
    // in this way.
    for (const LevelType map : {LevelType::Desert, LevelType::City, LevelType::Desert2})
        EXPECT_EQ(DataController::getCurrentRaceIdForLevel(map), 0);
    EXPECT_TRUE(DataController::getRaceBonusState(LevelType::Desert, 2));
    EXPECT_TRUE(DataController::shouldDisplayTrainerForMap());
    EXPECT_FALSE(DataController::shouldDisplayScenarioVideo());
    EXPECT_FALSE(DataController::shouldDisplayTutorialForNitro());  // not in the snapshot
    EXPECT_EQ(Prefs::getInt("tutorialStep"), 2);
    // The removal of ads and the launch count are not in the snapshot and keep their earlier
    // values.
    EXPECT_EQ(Prefs::getString("remove_ad"), "true");
    EXPECT_EQ(DataController::launchCount(), 12);
    EXPECT_EQ(DataController::pass(), "pass-42");  // the same account
    expectTheRaceChoiceReset();
    EXPECT_THAT(takeHeard(), ElementsAre("name", "tickets", "car", "replaced"));
}

TEST_F(PlayerDataReset, ASnapshotWithoutRacesLeavesOnlyTheVillageOpen) {
    playAWhile();
    // With null for the table, the maps go back to a new player's state: Village at race 0, Winter
    // closed at -1.
    DataController::LoadGame(snapshot(R"({"UserID": 7, "currentRaceIdByLevel": null})"));
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Village), 0);
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Winter), -1);
    // Each() also holds for an empty list, so this limits what may be logged without demanding a
    // warning.
    EXPECT_THAT(takeLog(engine::LogLevel::warning),
                testing::Each(HasSubstr("Error getting currentRaceId for map:")));
    EXPECT_EQ(DataController::pass(), "");  // another account's
    // A given -1 closes Winter, which is map 3, but Village is raised to 0 so that one map stays
    // playable.
    DataController::LoadGame(snapshot(R"({"currentRaceIdByLevel": {"0": -1, "3": -1}})"));
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Village), 0);
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Winter), -1);
}

TEST_F(PlayerDataReset, ABadSnapshotIsRefusedWhole) {
    // Each complaint gives the path to the bad value. Bonus keys are matched strictly, as
    // "remove_ad" would otherwise name an unrelated stored value, and "desert" in lower case is
    // refused too.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "snapshot: expected an object"},
        {R"({"Coins": "many"})", "snapshot: Coins: expected a whole number"},
        {R"({"Tickets": -1})", "snapshot: Tickets: must be at least 0"},
        {R"({"purchasedCars": {"wren_150": 1}})",
         "snapshot: purchasedCars.wren_150: expected true or false"},
        {R"({"collectedMissions": {"three": true}})",
         "snapshot: collectedMissions.three: the key must be a whole number"},
        {R"({"currentRaceIdByLevel": {"7": 1}})",
         "snapshot: currentRaceIdByLevel.7: the key must be a map's number"},
        {R"({"raceBonusStateByLevel": {"remove_ad": false}})",
         "snapshot: raceBonusStateByLevel.remove_ad: the key must name a map's race bonus"},
        {R"({"raceBonusStateByLevel": {"desert_race2_bonus": true}})",
         "snapshot: raceBonusStateByLevel.desert_race2_bonus: the key must name a map's race "
         "bonus"},
        {R"({"shouldDisplayTrainerForMap": "yes"})",
         "snapshot: shouldDisplayTrainerForMap: expected true or false"},
    };
    for (const auto& [json, complaint] : cases) {
        // The message is compared in full, so a change of wording in the reader has to be made
        // here as well.
        EXPECT_THAT([&] { snapshot(json); }, ThrowsMessage<DataError>(complaint)) << json;
    }
}

}  // namespace
