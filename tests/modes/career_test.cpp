/*
 * Checks the racing career on a small catalogue built in memory and on the shipped catalogue
 * files. The progress tests build a RacingController from smallCareer(), win races through it, and
 * read the outcome from the controller's maps or from the race ids that DataController stores.
 * Stored ids are read when the controller starts, so a test that needs older progress writes it
 * first. The catalogue tests need no controller: they load or parse RaceCatalogue directly and
 * look at sizes, ratings and error texts.
 */
#include "app/data_controller.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "modes/racing/racing_controller.h"
#include "support/engine_test.h"

namespace {

using app::DataController, app::LevelType;
using modes::RaceCatalogue, modes::RacingController;

// Also the value that lastRaceId reaches on a finished map: the race ids run from 0 to 2, and
// winning race 2 moves it to 3.
constexpr int racesOnEachMap = 3;

/// Seven maps of three races, in play order.
RaceCatalogue smallCareer() {
    RaceCatalogue catalogue;
    for (int id = 0; id < 7; ++id) {
        modes::Maps& map = catalogue.maps.emplace_back();
        // The level comes from the index, so a map's place in the catalogue and its map id agree.
        // setCurrentMap(0) relies on this to mean the Village.
        map.levelType = app::levelOfMapId(id);
        map.name = enumName(map.levelType);
        for (int race = 0; race < racesOnEachMap; ++race) map.races.push_back({.id = race});
    }
    catalogue.dailyRaces.resize(3);
    // One daily race alone gets a distance, so reading 2500 later proves which entry was chosen.
    catalogue.dailyRaces[1].distance = 2500;
    return catalogue;
}

class CareerProgress : public EngineTest {
protected:
    RacingController& startCareer() {
        return Scene::create("racing").add<RacingController>(smallCareer());
    }
    static modes::Maps& map(RacingController& racing, LevelType level) {
        // The lookup is dereferenced unchecked, so the level must be one of the seven in the
        // catalogue.
        return *racing.getMapFromLevelType(level);
    }
    /// Wins every race of the map in turn.
    static void winAll(RacingController& racing, LevelType level) {
        racing.setCurrentMap(app::mapIdOf(level));
        for (int race = 0; race < racesOnEachMap; ++race) {
            // The race is chosen by hand each time because setToNextRace() leaves currentRaceId
            // where it was. After the loop the map and its last race stay selected, which the end
            // of the play order test uses.
            racing.currentMap().currentRaceId = race;
            racing.setToNextRace();
        }
    }
};

TEST_F(CareerProgress, ANewPlayerHasTheVillageOpenAndEveryOtherMapClosed) {
    auto& racing = startCareer();
    for (const modes::Maps& each : racing.maps) {
        // A lastRaceId of -1 marks a closed map, while 0 marks an open one with nothing won yet.
        // currentRaceId is 0 in both cases, so it cannot tell them apart.
        EXPECT_EQ(each.lastRaceId, each.levelType == LevelType::Village ? 0 : -1) << each.name;
        EXPECT_EQ(each.currentRaceId, 0) << each.name;
    }
}

TEST_F(CareerProgress, WinningTheFurthestRaceOpensTheNextAndAReplayChangesNothing) {
    auto& racing = startCareer();
    racing.setCurrentMap(0);
    EXPECT_TRUE(racing.setToNextRace());
    EXPECT_EQ(map(racing, LevelType::Village).lastRaceId, 1);
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Village), 1);
    // A replay still returns true, but race 0 now lies behind the furthest race, 1, so nothing
    // moves on.
    EXPECT_TRUE(racing.setToNextRace());  // race 0 again
    EXPECT_EQ(map(racing, LevelType::Village).lastRaceId, 1);
}

TEST_F(CareerProgress, EachMapsLastRaceOpensTheMapThatFollowsInPlayOrder) {
    const struct {
        LevelType won, opens;
    } cases[] = {{LevelType::Village, LevelType::Desert}, {LevelType::Desert, LevelType::Winter},
                 {LevelType::Winter, LevelType::City},    {LevelType::City, LevelType::Winter2},
                 {LevelType::Winter2, LevelType::City2},  {LevelType::City2, LevelType::Desert2}};
    auto& racing = startCareer();
    for (const auto& each : cases) {
        // Checked before the wins, so the opening seen below must come from this map's last race.
        // The rows depend on their order too, as each one plays the map that the row before it
        // opened.
        EXPECT_EQ(map(racing, each.opens).lastRaceId, -1) << enumName(each.opens);
        winAll(racing, each.won);
        EXPECT_TRUE(map(racing, each.won).isComplete()) << enumName(each.won);
        EXPECT_EQ(DataController::getCurrentRaceIdForLevel(each.opens), 0) << enumName(each.opens);
    }
    winAll(racing, LevelType::Desert2);
    EXPECT_TRUE(map(racing, LevelType::Desert2).isComplete());
    // Race 2 of Desert2 is still selected, so this wins the career's very last race again. There
    // is nowhere to go on to, and lastRaceId stays at 3 instead of climbing to 4.
    EXPECT_FALSE(racing.setToNextRace());
    EXPECT_EQ(map(racing, LevelType::Desert2).lastRaceId, racesOnEachMap);
}

TEST_F(CareerProgress, OlderProgressIsRepairedOnceAndTheLastMapWhenEverItIsClosed) {
    // Stores two finished maps whose followers were never opened. Starting the career must then
    // open both Desert and Desert2.
    DataController::setCurrentRaceIdForLevel(LevelType::Village, racesOnEachMap);
    DataController::setCurrentRaceIdForLevel(LevelType::City2, racesOnEachMap);
    auto& first = startCareer();
    EXPECT_EQ(map(first, LevelType::Desert).lastRaceId, 0);
    EXPECT_EQ(map(first, LevelType::Desert2).lastRaceId, 0);
    EXPECT_TRUE(engine::Prefs::getInt("RacesCorrected", 0));

    // Closes both followers again while RacesCorrected stays set. The general repair does not run
    // a second time, so Desert stays at -1, but the last map is opened at this start as well.
    DataController::setCurrentRaceIdForLevel(LevelType::Desert, -1);
    DataController::setCurrentRaceIdForLevel(LevelType::Desert2, -1);
    restart();
    auto& later = startCareer();
    EXPECT_EQ(map(later, LevelType::Desert).lastRaceId, -1);
    EXPECT_EQ(map(later, LevelType::Desert2).lastRaceId, 0);
}

TEST_F(CareerProgress, TheCurrentRaceFollowsTheKindOfRace) {
    auto& racing = startCareer();
    // Bonus days count from 1, so day 2 reads dailyRaces[1].
    racing.currentBonusDay = 2;
    racing.currentRacingType = app::RacingType::DailyRacing;
    EXPECT_EQ(racing.currentRace()->distance, 2500);
    racing.currentRacingType = app::RacingType::RewardRacing;
    // A reward race has no race data, so code that calls currentRace() must be ready for null.
    EXPECT_EQ(racing.currentRace(), nullptr);
    racing.currentRacingType = app::RacingType::Customized;
    // Compares addresses: the controller hands out its own customizedRace, not a copy, so changes
    // made to it are seen by whoever asks for the current race.
    EXPECT_EQ(racing.currentRace(), &racing.customizedRace);
    EXPECT_EQ(racing.getAiControllerForRacer(app::RacerLabels::Racer3), nullptr);
}

class CareerCatalogue : public EngineTest {};

TEST_F(CareerCatalogue, TheShippedCareerHasSevenMapsOfTenEndingInABoss) {
    const RaceCatalogue catalogue = RaceCatalogue::load();
    ASSERT_EQ(catalogue.maps.size(), 7u);
    for (const modes::Maps& map : catalogue.maps) {
        // An ASSERT rather than an EXPECT, because back() on an empty list would be undefined.
        ASSERT_EQ(map.races.size(), 10u) << map.name;
        EXPECT_EQ(map.races.back().raceMode, app::RaceMode::Boss) << map.name;
    }
    EXPECT_EQ(catalogue.dailyRaces.size(), 7u);
    EXPECT_EQ(catalogue.racers.size(), 21u);
    EXPECT_THAT(takeLog(engine::LogLevel::warning), testing::IsEmpty())
        << "such as a key that nothing reads";
}

TEST_F(CareerCatalogue, ARivalsRatingRoundsHalvesToEven) {
    modes::RacerData rival{.vehiclePR = 10};
    modes::RaceData race;
    for (const auto& [difficulty, rating] : {std::pair{0.1f, 17}, {0.25f, 28}}) {
        // Difficulty 0.1 adds 7 to the vehiclePR of 10 and gives 17. Difficulty 0.25 adds 17.5,
        // and the 27.5 that results lies halfway and goes to the even 28.
        race.difficulty = difficulty;  // 7 and 17.5 before the rating
        EXPECT_EQ(rival.ratingIn(race), rating) << difficulty;
    }
}

TEST_F(CareerCatalogue, ABadEntryIsNamedWithItsFileAndKey) {
    // Each case starts from the shipped files and changes one value, so the error can be traced to
    // that value.
    const engine::Json races = engine::Assets::json("catalogues/races.json").json();
    const engine::Json racers = engine::Assets::json("catalogues/racers.json").json();
    // The pointer says which value to overwrite, and named is the text the error must contain. The
    // two can differ: a last race that is no Boss is reported on the map's list of races, and a
    // level in the wrong place on the whole list of maps.
    const struct {
        const char* pointer;
        engine::Json value;
        const char* named;
    } cases[] = {
        {"/maps/0/races/2/trafficRate", 1.0, "races.json: maps[0].races[2].trafficRate"},
        {"/maps/1/races/9/mode", "Normal", "races.json: maps[1].races"},
        {"/maps/0/races/0/racers/0", "Racer30", "races.json: maps[0].races[0].racers[0]"},
        {"/maps/3/races/1/racers", engine::Json::array({"Racer1", "Racer1"}),
         "maps[3].races[1].racers"},
        {"/daily/0/bonus", "WhenDoNotCrash", "races.json: daily[0].bonus"},
        {"/maps/2/level", "City", "races.json: maps"},
    };
    for (const auto& each : cases) {
        // A fresh copy for each case, so that one broken value does not hide the next.
        engine::Json broken = races;
        broken[engine::Json::json_pointer(each.pointer)] = each.value;
        try {
            RaceCatalogue::read({broken, "races.json"}, {racers, "racers.json"});
            ADD_FAILURE() << each.pointer << " was taken";
        } catch (const engine::DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.named)) << each.pointer;
        }
    }
    engine::Json shortMap = races;
    // Leaves nine races on the fifth map. Here the whole message is compared, not just a part of
    // it as above.
    shortMap["maps"][4]["races"].erase(3);
    EXPECT_THAT(
        [&] {
            RaceCatalogue::read({shortMap, "races.json"}, {racers, "racers.json"});
        },
        testing::ThrowsMessage<engine::DataError>("races.json: maps[4].races: a map has 10 races"));
}

}  // namespace
