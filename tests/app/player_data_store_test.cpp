/*
 * Covers how DataController keeps its values in Prefs: the defaults on an empty store, the key
 * names, the reading of damaged values and the events that setters raise. Many tests write through
 * DataController, call restart() and read again, which shows what really reached the disk. Others
 * write raw values through Prefs, or look there for the key, to pin down the stored form that
 * existing saves depend on. The pass is the exception and lives in a file of its own.
 */
#include <sys/stat.h>

#include "app/car_data.h"
#include "app/player_keys.h"
#include "engine/platform/files.h"
#include "player_data_fixture.h"

namespace {

using namespace app;
using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using PlayerDataStore = PlayerDataTest;

TEST_F(PlayerDataStore, ANewPlayerStartsWithTheDefaults) {
    EXPECT_EQ(DataController::coins(), 28000);
    EXPECT_EQ(DataController::tickets(), 1);
    EXPECT_EQ(DataController::level(), 1.0f);
    EXPECT_EQ(DataController::vipPoint(), 0);
    EXPECT_EQ(DataController::currentMissionId(), 1);
    EXPECT_EQ(DataController::playerAvatar(), "player");
    EXPECT_EQ(DataController::sfxVolume(), 1.0f);
    EXPECT_EQ(DataController::musicVolume(), 1.0f);
    EXPECT_EQ(DataController::sensitivity(), 6.0f);
    EXPECT_EQ(DataController::cameraMode(), CameraMode::HOOD);
    EXPECT_EQ(DataController::controlMode(), ControlMode::GYRO);
    EXPECT_EQ(DataController::accelerationMode(), AccelerationMode::MANUEL);
    EXPECT_TRUE(DataController::trafficDirRight() && DataController::speedUnitKMH());
    // 4 cores, shader level 35, 512 MB of graphics memory, 2 GB and a 1280-pixel screen score 7.
    EXPECT_EQ(DataController::qualityLevel(), 2);
    EXPECT_EQ(DataController::selectedGameType(), GameType::Racing);
    EXPECT_EQ(DataController::selectedLevel(), LevelType::Village);
    EXPECT_EQ(DataController::selectedLaneType(), LaneType::Oneway);
    EXPECT_EQ(DataController::customizableModeWeatherMode(), "open");
    EXPECT_TRUE(DataController::customizableModeLocked());
    EXPECT_TRUE(DataController::shouldDisplayScenarioVideo());
    EXPECT_FALSE(DataController::shouldDisplayFirstRaceFromMap());
    // Walks over the enum's members, so a map added later is tested too and must start closed,
    // with its weathers locked. A new player has Village at race 0 by day and nothing else.
    for (const LevelType map : engine::enumMembers<LevelType>()) {
        EXPECT_EQ(DataController::getSelectedWeatherForLevel(map), WeatherType::Day);
        EXPECT_EQ(DataController::getCurrentRaceIdForLevel(map),
                  map == LevelType::Village ? 0 : -1);
        for (const WeatherType weather : engine::enumMembers<WeatherType>()) {
            EXPECT_EQ(DataController::isWeatherUnlockedForLevel(map, weather),
                      map == LevelType::Village && weather == WeatherType::Day);
        }
    }
}

TEST_F(PlayerDataStore, ValuesOutliveARestart) {
    DataController::addCoins(500, CoinTransactionType::SINGLEPLAYER);
    DataController::tickets(4);
    DataController::addXP(250);
    DataController::playerName("Ana");
    DataController::selectedLevel(LevelType::Winter2);
    DataController::setSelectedWeatherForLevel(LevelType::City, WeatherType::Night);
    DataController::customizableModeRacerCount(2.5f);
    DataController::setRaceBonusState(LevelType::Desert, 3, true);
    DataController::addLoseRaceForRace(LevelType::City, 2);
    DataController::setHighScore(LevelType::Winter, WeatherType::Evening, LaneType::Twoway, 9100);
    DataController::increaseNitroUpgradeLevel("wren_150");
    DataController::cameraMode(CameraMode::BACK);
    DataController::sfxVolume(0.25f);
    // The time of day is dropped on storing: 18:30 on 4 March comes back as the bare date.
    DataController::nextLoginBonusDate(DateTime::of(2026, 3, 4, 18, 30));
    DataController::setOfferAppCompleted("com.example.race");
    // No frames() is needed before a plain restart(); the reset tests lose unsaved changes because
    // they drop the engine first.
    restart();
    EXPECT_EQ(DataController::coins(), 28500);
    EXPECT_EQ(DataController::tickets(), 4);
    // 250 XP fill level 1's 200 and leave 50 of level 2's 500. The stored float lies just under
    // 2.1, so the XP round down to 49.
    EXPECT_EQ(DataController::getXpForLevel(DataController::level()), 49);
    EXPECT_EQ(DataController::playerName(), "Ana");
    EXPECT_EQ(DataController::selectedLevel(), LevelType::Winter2);
    EXPECT_EQ(DataController::getSelectedWeatherForLevel(LevelType::City), WeatherType::Night);
    EXPECT_EQ(DataController::customizableModeRacerCount(), 2.5f);
    EXPECT_TRUE(DataController::getRaceBonusState(LevelType::Desert, 3));
    EXPECT_EQ(DataController::getLoseRaceCountForRace(LevelType::City, 2), 1);
    EXPECT_EQ(
        DataController::getHighScore(LevelType::Winter, WeatherType::Evening, LaneType::Twoway),
        9100);
    EXPECT_EQ(DataController::getNitroUpgradeLevelForCar("wren_150"), 1);
    EXPECT_EQ(DataController::cameraMode(), CameraMode::BACK);
    EXPECT_EQ(DataController::sfxVolume(), 0.25f);
    EXPECT_EQ(DataController::nextLoginBonusDate(), DateTime::of(2026, 3, 4));
    EXPECT_TRUE(DataController::isOfferAppCompleted("com.example.race"));
}

TEST_F(PlayerDataStore, KeysAreStoredUnderTheirOwnNames) {
    DataController::setRaceBonusState(LevelType::Desert, 3, true);
    // The underscore before the number matters: "City_2" is race 2 of the map City, while "City2"
    // is another map.
    DataController::addLoseRaceForRace(LevelType::City, 2);
    DataController::setHighScore(LevelType::Winter, WeatherType::Evening, LaneType::Twoway, 1);
    DataController::unlockWeatherForLevel(LevelType::City2, WeatherType::Night);
    DataController::setLastSelectedTiresForCar("m", 2);
    DataController::increaseStrafeSpeedUpgradeLevel("m");
    DataController::selectedGameType(GameType::FreeRide);
    DataController::customizableModeRaceMode(RaceMode::Elimination);
    DataController::controlMode(ControlMode::JOYSTICK);
    // The key does not follow the method's name here, so renaming one must not change the other.
    DataController::adImpressions(3);
    for (const char* key :
         {"Desert_race3_bonus", "City_2_loseRaceCount", "Winter_Evening_Twoway_highScore",
          "City2_Night_Unlocked", "carLastSelectedTires_m", "carStrafeSpeed_m",
          "interstitialImpressions"}) {
        EXPECT_TRUE(Prefs::hasKey(key)) << key;
    }
    // These enums are stored by the names of their members, so renaming a member would leave older
    // saves with a value that no longer reads. The control mode is stored as a number and depends
    // on the order instead.
    EXPECT_EQ(Prefs::getString("lastSelectedGameMode"), "FreeRide");
    EXPECT_EQ(Prefs::getString("customizableModeRaceType"), "Elimination");
    EXPECT_EQ(Prefs::getInt("controlMode"), 3);
}

TEST_F(PlayerDataStore, ABadStoredValueReadsAsItsDefaultWithAWarning) {
    Prefs::setString("coins", "lots");
    Prefs::setString("lastSelectedLevel", "Atlantis");
    Prefs::setInt("cameraMode", 9);
    Prefs::setString("nextFreePremiumCaseDate", "soon");
    Prefs::setString("carItems_m_color", "[1,");
    // This one reads correctly, so six bad-looking values make five warnings.
    Prefs::setString("lastSelectedLaneType", "twoway");  // case does not matter
    EXPECT_EQ(DataController::coins(), 28000);
    EXPECT_EQ(DataController::selectedLevel(), LevelType::Village);
    EXPECT_EQ(DataController::cameraMode(), CameraMode::HOOD);
    // An unreadable date reads as the present moment. The comparison needs a clock that stands
    // still between the two calls.
    EXPECT_EQ(DataController::nextFreePremiumCaseDate(), Calendar::now());
    CarColor second;
    // The first item counts as owned without a look at the list, so a later one is asked for to
    // make the broken list be read.
    second.index = 1;
    EXPECT_FALSE(DataController::isGarageItemPurchased("m", second));
    EXPECT_EQ(DataController::selectedLaneType(), LaneType::Twoway);
    EXPECT_THAT(takeLog(LogLevel::warning), SizeIs(5));
}

TEST_F(PlayerDataStore, SettingsAnnounceWhatTheirRulesSay) {
    note(DataController::sfxVolumeChanged, "sfx");
    note(DataController::qualityChanged, "quality");
    note(DataController::controlChanged, "control");
    note(DataController::speedUnitChanged, "unit");
    note(DataController::carChanged, "car");
    // Both calls set what the defaults already give, so they store no key and raise no event.
    DataController::sfxVolume(1);  // as it was: nothing is written
    DataController::qualityLevel(2);
    EXPECT_FALSE(Prefs::hasKey("sfx") || Prefs::hasKey("qualityLevel"));
    DataController::sfxVolume(0.5f);
    DataController::qualityLevel(0);
    // Control mode and speed unit raise their events even when the value stays the same; volume
    // and quality do so on a change.
    DataController::controlMode(ControlMode::GYRO);  // as it was, and announced all the same
    DataController::speedUnitKMH(true);
    DataController::lastSelectedCarModel("wren_150");
    EXPECT_THAT(takeHeard(), ElementsAre("sfx", "quality", "control", "unit", "car"));
}

TEST_F(PlayerDataStore, RecordsKeepTheBestAndCountersAddUp) {
    DataController::highscore(500);
    // A lower score is ignored here, as is the shorter distance below; the maximum is kept inside
    // the setter.
    DataController::highscore(300);
    DataController::highscoreForMaxDistance(2.5f);
    DataController::highscoreForMaxDistance(2.25f);
    DataController::setCustomRaceMaxDistance(LevelType::Desert, 4);
    // This setter overwrites 4 with 1, unlike the two records above, so a caller that does not
    // compare first loses the record.
    DataController::setCustomRaceMaxDistance(LevelType::Desert, 1);  // the caller compares
    DataController::addLoseRaceForRace(LevelType::Village, 0);
    DataController::addLoseRaceForRace(LevelType::Village, 0);
    EXPECT_EQ(DataController::highscore(), 500);
    EXPECT_EQ(DataController::highscoreForMaxDistance(), 2.5f);
    EXPECT_EQ(DataController::getCustomRaceMaxDistance(LevelType::Desert), 1);
    EXPECT_EQ(DataController::getLoseRaceCountForRace(LevelType::Village, 0), 2);
}

TEST_F(PlayerDataStore, GarageItemsAreListedByIndexAndTheFirstIsAlwaysOwned) {
    // An item made without an index is the first one, which is owned from the start and needs no
    // entry in the stored list.
    CarDecal first, third;
    third.index = 2;
    EXPECT_TRUE(DataController::isGarageItemPurchased("m", first));
    EXPECT_FALSE(DataController::isGarageItemPurchased("m", third));
    DataController::setGarageItemPurchased("m", third);
    EXPECT_TRUE(DataController::isGarageItemPurchased("m", third));
    // The list holds the item's own index, 2, under a key made of the model and the kind of item.
    EXPECT_EQ(Prefs::getString("carItems_m_decal"), "[2]");
}

TEST_F(PlayerDataStore, ProductsAndPricesAreKeptAsTexts) {
    DataController::addPurchasedSKU("coins_1");
    DataController::addPurchasedSKU("vip");
    EXPECT_EQ(DataController::purchasedSKUS(), "coins_1|vip");
    // A product without a price gives no value at all, which a caller can tell apart from an empty
    // text.
    EXPECT_EQ(DataController::getPriceOf("vip"), std::nullopt);
    DataController::setPriceOf("vip", "¥6");
    EXPECT_EQ(DataController::getPriceOf("vip"), "¥6");
}

TEST_F(PlayerDataStore, AppOffersMatchWholePackageIds) {
    DataController::setOfferAppCompleted("com.example.racer");
    DataController::setOfferAppCompleted("org.other");
    // A colon stands before each id, the first included.
    EXPECT_EQ(DataController::offerAppCompleted(), ":com.example.racer:org.other");
    for (const char* done : {"com.example.racer", "org.other"})
        EXPECT_TRUE(DataController::isOfferAppCompleted(done)) << done;
    // A plain text search would find all five of these in the stored text, so the ids between the
    // colons must be compared whole.
    for (const char* other : {"com.example", "racer", "org", "", ":org.other"})
        EXPECT_FALSE(DataController::isOfferAppCompleted(other)) << other;
}

TEST_F(PlayerDataStore, TheCustomRaceOpensAtTheTopVipLevel) {
    DataController::vipPoint(499);
    EXPECT_TRUE(DataController::customizableModeLocked());
    DataController::vipPoint(500);
    EXPECT_FALSE(DataController::customizableModeLocked());
    // The lock is worked out from the VIP points when it is asked for. Reaching 500 does not write
    // the stored flag, which still reads as its fallback; clearAll() does write it.
    EXPECT_TRUE(Prefs::getBool("customizableModeIsLocked", true));
}

TEST_F(PlayerDataStore, TheDeviceIdIsMadeOnceAsAnMd5Digest) {
    const std::string id = DataController::deviceUniqueIdentifier();
    // An MD5 digest has 16 bytes, which makes 32 hexadecimal digits.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    restart();
    EXPECT_EQ(DataController::deviceUniqueIdentifier(), id);
}

TEST_F(PlayerDataStore, ThePassIsKeptInAFileOfTheOwnersAloneAndNeverLogged) {
    DataController::pass("s3cret-pass");
    restart();
    EXPECT_EQ(DataController::pass(), "s3cret-pass");
    EXPECT_FALSE(Prefs::hasKey("pass"));
    // The word struct is required, because the function stat hides the type of the same name.
    struct stat status {};
    ASSERT_EQ(stat(engine::DataFolder::file("account_pass").c_str(), &status), 0);
    // The mask 077 picks the permission bits of the group and of others; none of them may be set.
    EXPECT_EQ(status.st_mode & 077, 0u);
    // Looks for the beginning of the pass, so a shortened pass in the log is noticed too.
    for (const auto& line : log) EXPECT_THAT(line.text, Not(HasSubstr("s3cret")));
}

TEST_F(PlayerDataStore, ASecondDamagedSaveIsKeptAsideBesideTheFirst) {
    const std::filesystem::path file = folder.path / "preferences.db";
    // Text that is no database stands in for a damaged save; the next start moves it aside and
    // begins a new one.
    ASSERT_TRUE(engine::writeFile(file, "the first save, damaged"));
    restart();
    // Gives the fresh save something to show: 28000 + 500 coins must be there after the next
    // start.
    DataController::addCoins(500, CoinTransactionType::SINGLEPLAYER);
    frames();
    restart();
    EXPECT_EQ(DataController::coins(), 28500) << "the fresh save works";
    ASSERT_TRUE(engine::writeFile(file, "the second save, damaged"));
    restart();
    // The number goes up because "damaged-1" is taken. Reusing that name would destroy the first
    // save, which might still be rescued.
    EXPECT_EQ(Prefs::movedAside(), folder.path / "preferences.db.damaged-2");
    EXPECT_EQ(engine::readFile(folder.path / "preferences.db.damaged-1"),
              "the first save, damaged");
    EXPECT_EQ(engine::readFile(folder.path / "preferences.db.damaged-2"),
              "the second save, damaged");
    // Two damaged files give two warnings; the healthy start between them adds none.
    EXPECT_THAT(takeLog(LogLevel::warning),
                ElementsAre(HasSubstr("cannot read"), HasSubstr("cannot read")));
}

TEST_F(PlayerDataStore, OwnedBikesAreCountedOverTheCatalogue) {
    CarData free, scooter, tourer;
    free.model = "free";
    scooter.model = "scooter";
    scooter.price = 100;
    tourer.model = "tourer";
    tourer.price = 100;
    // The count goes over the application's list of bikes, so that object has to exist first.
    application({free, scooter, tourer});
    // The bike without a price counts as owned though nothing was stored for it.
    EXPECT_EQ(DataController::getPurchasedCarCount(), 1);
    DataController::setCarPurchased("scooter", true);
    DataController::setCarPurchased("tourer", false);
    // The free bike and the scooter count. The tourer has a key, but its value is false, so
    // counting keys would wrongly give 3.
    EXPECT_EQ(DataController::getPurchasedCarCount(), 2);
    EXPECT_TRUE(Prefs::hasKey("carPurchased_tourer"));
}

}  // namespace
