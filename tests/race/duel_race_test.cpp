/*
 * Plays whole duels in the game scene against a made-up opponent. opponentRide builds a match from
 * a straight ride and a list of timed events, and DuelRace::race stores that match, boots the
 * scene and waits until the race is on. From then on the tests step time, place bikes and vehicles
 * by hand and read the results from the shared statics of GameController, MultiplayerConnection
 * and the result screen. They cover playback and recording, contacts, lost connections, the
 * repeating traffic, the finish and the look of the opponent.
 */
#include <cmath>
#include <limits>

#include "app/data_controller.h"
#include "engine/platform/prefs.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "menus/navigation/popup_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/camera/camera_controller.h"
#include "race/duel/multiplayer_traffic_controller.h"
#include "race/input/input_controller.h"
#include "race/road/level_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "services/bridge/vantorel_manager.h"
#include "support/game_test.h"

namespace {

using app::DataController, app::GameStatus, app::GameType;
using modes::MultiplayerConnection;
using race::GameController;

/// An opponent who rides straight down the left lane at `speed` units a second from the start,
/// with these moments.
modes::GameData opponentRide(float speed, std::vector<std::unique_ptr<modes::IngameData>> events,
                             float seconds = 200) {
    // The samples lie flat in one list, five floats each: first the time, then x and z, with z
    // growing as speed times time. The ride must last longer than 4 s, because the broken value is
    // written to the 40th sample (index 39, third float) without a check of the length.
    std::vector<float> floats;
    for (float t = 0.1f; t < seconds; t += 0.1f) {
        floats.insert(floats.end(), {t, -1.75f, speed * t, 0, t * 10});
    }
    // A sample that is no place at all, at 4 s: it is passed over.
    floats[5 * 39 + 2] = std::numeric_limits<float>::infinity();
    modes::GameData match;
    match.GameID = 1;
    match.GameKey = "00";
    match.RoomID = 0;
    match.IsPlayer1 = true;
    match.Seed = 77;
    match.Speed = 1;
    match.Opponent.Name = "<color=red>Ada</color>";
    // No bike has this model name, so the opponent has to fall back to another one; the first test
    // checks which.
    match.Opponent.CarData.CarModel = "no such bike";
    match.MultiplayerData = {modes::packPositions(floats), modes::packEvents(events)};
    return match;
}

class DuelRace : public GameTest {
protected:
    /// The race of a duel in the first room, against `match`.
    void race(modes::GameData match) {
        // Game type, level, room and match are all in place before boot, because the scene is set
        // up for a duel from them. The match is moved in, so a test that wants to change it later
        // has to go through MultiplayerConnection::GameData.
        DataController::selectedGameType(GameType::Multiplayer);
        DataController::selectedLevel(app::LevelType::Village);
        // TargetDistance is in kilometres: the 3 here is the 3000 of totalDistance at which the
        // tests below finish.
        MultiplayerConnection::SelectedRoomType = {.RoomID = 0, .TargetDistance = 3, .Bet = 500};
        MultiplayerConnection::GameData = std::move(match);
        boot("game");
        // A failed ASSERT leaves this helper only. The calling test goes on, so look at this
        // failure first when several appear together.
        ASSERT_TRUE(stepUntil([] { return *GameController::gameStatus == GameStatus::INGAME; }, 6));
    }

    static race::CarController& opponent() { return **GameController::opponentController; }
    // Casting to a reference throws when the scene's traffic is of another type, so a race that
    // did not start as a duel fails here and not later through a bad pointer.
    static race::MultiPlayerTrafficController& traffic() {
        return dynamic_cast<race::MultiPlayerTrafficController&>(
            *race::TrafficController::instance());
    }
};

TEST_F(DuelRace, TheOpponentRidesItsRecordingAndThePlayersRideIsRecorded) {
    std::vector<std::unique_ptr<modes::IngameData>> events;
    events.push_back(std::make_unique<modes::IngameDataNitroChanged>(0.5f, true));
    // A vehicle that this game's traffic does not have, and a moment of no time: passed over.
    events.push_back(
        std::make_unique<modes::IngameDataCrash>(0.6f, 9999, app::CollisionType::FRONT, true));
    events.push_back(std::make_unique<modes::IngameDataMultiplierChanged>(
        std::numeric_limits<float>::quiet_NaN(), 7));
    events.push_back(std::make_unique<modes::IngameDataMultiplierChanged>(0.8f, 3));
    race(opponentRide(40, std::move(events)));

    // The values are checked after every step and not just at the end, since a non-finite position
    // could show for a moment and be overwritten by the next good sample.
    for (int i = 0; i < 30; ++i) {
        step(0.1);
        ASSERT_TRUE(std::isfinite(opponent().getPosition().z) &&
                    std::isfinite(opponent().currentSpeed));
    }
    const float clock = GameController::gameTime();
    EXPECT_NEAR(opponent().getPosition().z, 40 * clock, 1.5f);
    EXPECT_TRUE(std::isfinite(opponent().currentSpeed));
    EXPECT_NEAR(opponent().getPosition().x, -1.75f, 0.01f);
    // The recording moves 40 units a second and the bike shows 80, so one unit a second counts as
    // 2 in the bike's speed.
    EXPECT_NEAR(opponent().currentSpeed, 80, 8);   // in the player's unit
    EXPECT_EQ(opponent().model, "honda_pcx_125");  // the unknown model rides the first bike
    // The multiplier 3 comes from the valid event at 0.8 s. The 7 has NaN as its time and must not
    // be applied.
    EXPECT_EQ(*GameController::opponentScoreMultiplier, 3);
    EXPECT_NEAR((*GameController::carController)->getPosition().x, 1.75f, 0.3f);

    // A sample every frame that comes more than 0.1 s after the last, five floats each.
    const std::vector<float>& samples = *GameController::multiplayerDataCar;
    ASSERT_EQ(samples.size() % 5, 0u);
    // At 60 frames a second, a gap of just over 0.1 s would take seven frames, which makes about
    // 8.6 samples a second. That lies between the two bounds of 8 and 10 a second.
    EXPECT_GT(float(samples.size() / 5), clock * 8);
    EXPECT_LE(float(samples.size() / 5), clock * 10 + 1);
    // The first float of each sample is its time, so stepping by five compares neighbouring times.
    // They have to rise strictly, with no sample recorded twice.
    for (std::size_t i = 5; i < samples.size(); i += 5) EXPECT_GT(samples[i], samples[i - 5]);

    GameController::instance()->nitroPressed();
    GameController::instance()->nitroReleased();
    const auto& recorded = *GameController::multiplayerDataEvents;
    // The size is checked first because size() - 2 is unsigned and would wrap to a huge index on a
    // shorter list. Press and release each add an event, so the last two are both of the nitro
    // kind.
    ASSERT_GE(recorded.size(), 2u);
    EXPECT_EQ(recorded[recorded.size() - 2]->DataType, modes::IngameData::NITRO);
    EXPECT_EQ(recorded.back()->DataType, modes::IngameData::NITRO);
}

TEST_F(DuelRace, AReplayedCrashNearBothRidersWrecksTheVehicleAndStopsTheRecording) {
    race(opponentRide(0, {}));
    race::AIController& vehicle = *traffic().vehicle(0);
    // The crash lies a little ahead of the clock, so that playback still meets it, and well inside
    // the half second stepped below.
    const float crashAt = GameController::gameTime() + 0.2f;
    auto& match = **MultiplayerConnection::GameData;
    // The opponent stands at the start; so do the player and, by its slot, the vehicle nearly.
    std::vector<std::unique_ptr<modes::IngameData>> events;
    events.push_back(
        std::make_unique<modes::IngameDataCrash>(crashAt, 0, app::CollisionType::BACK, true));
    // The match is changed while the race runs: the recorded positions are kept and the events
    // alone are replaced.
    match.MultiplayerData = {match.MultiplayerData.OpponentPositions, modes::packEvents(events)};
    vehicle.node().localPosition({-1.75f, 0, opponent().getPosition().z + 4});
    // The placement follows the pattern; hold the vehicle where it stands for the test.
    vehicle.multiplayerCrashedOffsets.push_back(vehicle.multiplayerOffset);
    step(0.5);
    EXPECT_TRUE(vehicle.isCrashed());
    EXPECT_FALSE(vehicle.isColliderEnabled);
    // A wrecked opponent soon goes on to blinking, so either state is proof of the crash,
    // whichever the half second ends on.
    EXPECT_EQ(opponent().carStatus == race::CarStatus::CRASHED ||
                  opponent().carStatus == race::CarStatus::BLINKING,
              true);
    EXPECT_FALSE(*GameController::isRecording);
}

TEST_F(DuelRace, TheRideKeepsEveryBumpOfAWholeVehicleAndNoTouchOfAWreck) {
    race(opponentRide(0, {}));
    race::CarController& bike = **GameController::carController;
    race::AIController& vehicle = *traffic().vehicle(0);
    vehicle.multiplayerCrashedOffsets.push_back(vehicle.multiplayerOffset);  // held where put
    vehicle.speed = bike.currentSpeed;                                       // a bump, not a crash
    // Beside the bike, overlapping its side a little, until it has passed.
    const auto brush = [&](float side) {
        // Centres half the summed widths apart would just touch; 0.1 less makes the sides overlap
        // by 0.1. With widths of 2 and 1 the distance would be 1.5 - 0.1 = 1.4. side is -1 for the
        // bike's left and +1 for its right.
        const race::Footprint own = vehicle.rect(), rider = bike.rect();
        const float apart = (own.max.x - own.min.x + rider.max.x - rider.min.x) / 2 - 0.1f;
        vehicle.node().localPosition(
            {bike.getPosition().x + side * apart, 0, bike.getPosition().z + 1});
        frames(2);
        // Moving the vehicle 6 to the side ends the contact, so that the next brush counts as a
        // new touch.
        vehicle.node().localPosition({bike.getPosition().x + side * 6, 0, bike.getPosition().z});
        frames(2);
    };
    const auto contacts = [] {
        std::vector<std::pair<app::CollisionType, bool>> seen;
        for (const auto& each : *GameController::multiplayerDataEvents) {
            // The list mixes several kinds of event. The cast gives null for those that are not
            // crashes, and the index check drops contacts with vehicles other than number 0.
            const auto* crash = dynamic_cast<const modes::IngameDataCrash*>(each.get());
            if (crash && crash->AIIndex == 0)
                seen.emplace_back(crash->CollisionType, crash->CarCrashed);
        }
        return seen;
    };
    brush(-1);
    brush(+1);
    // Both bumps must leave the bike riding, or the contacts compared below would come from a
    // crash.
    ASSERT_EQ(bike.carStatus, race::CarStatus::NORMAL);
    using app::CollisionType;
    EXPECT_THAT(contacts(), testing::ElementsAre(std::pair{CollisionType::LEFT, false},
                                                 std::pair{CollisionType::RIGHT, false}));
    vehicle.isCrashed(true);
    brush(-1);
    EXPECT_EQ(contacts().size(), 2u) << "a wreck's touch is not the ride's";
}

TEST_F(DuelRace, AContactHeldAlongsideIsOneBumpThatHoldsTheBikeUntilItEnds) {
    race(opponentRide(0, {}));
    race::CarController& bike = **GameController::carController;
    race::AIController& vehicle = *traffic().vehicle(0);
    vehicle.multiplayerCrashedOffsets.push_back(vehicle.multiplayerOffset);  // held where put
    vehicle.speed = bike.currentSpeed;                                       // a bump, not a crash
    race::InputController::steeringAngle = 0;
    // The strafe speed is read before the first touch, as the value that has to return once the
    // contact is over.
    const float freeStrafe = bike.upgradedStrafeSpeed;
    ASSERT_GT(freeStrafe, 0);
    const auto bumps = [] {
        int seen = 0;
        for (const auto& each : *GameController::multiplayerDataEvents) {
            const auto* crash = dynamic_cast<const modes::IngameDataCrash*>(each.get());
            seen += crash && crash->AIIndex == 0;
        }
        return seen;
    };
    // On the bike's left, overlapping its side by 0.1 m.
    const auto alongside = [&] {
        // The vehicle is placed afresh against the bike's present position in each frame. The bike
        // rides on, so a vehicle placed once would not stay pressed against its side.
        const race::Footprint own = vehicle.rect(), rider = bike.rect();
        const float apart = (own.max.x - own.min.x + rider.max.x - rider.min.x) / 2 - 0.1f;
        vehicle.node().localPosition({bike.getPosition().x - apart, 0, bike.getPosition().z});
        frames(1);
    };
    for (int frame = 0; frame < 30; ++frame) {
        alongside();
        // Thirty frames of unbroken contact must leave a single event. The count is asserted in
        // each frame, so a repeat is reported at the frame where it appears.
        ASSERT_EQ(bumps(), 1) << "frame " << frame;
        // From the frame after the touch the bike, pressed against it, cannot move aside.
        if (frame > 0) {
            EXPECT_EQ(bike.currentStrafeSpeed, 0) << "frame " << frame;
        }
    }
    vehicle.node().localPosition({bike.getPosition().x - 6, 0, bike.getPosition().z});
    frames(2);
    EXPECT_EQ(bike.currentStrafeSpeed, freeStrafe);
    EXPECT_EQ(bumps(), 1);
    EXPECT_EQ(bike.carStatus, race::CarStatus::NORMAL);
    alongside();
    EXPECT_EQ(bumps(), 2) << "the contact ended, so the next touch is a new one";
}

TEST_F(DuelRace, PlayerTwoStartsOnTheLeftAndComesBackInTheUsualLane) {
    modes::GameData match = opponentRide(0, {});
    match.IsPlayer1 = false;
    race(std::move(match));
    race::CarController& bike = **GameController::carController;
    EXPECT_NEAR(bike.getPosition().x, -1.75f, 0.3f);
    // The lane for coming back does not follow the starting side: the bike starts on the left at
    // -1.75, yet its lane index is 2.
    EXPECT_EQ(bike.startLaneIndex, 2);
}

TEST_F(DuelRace, ALostConnectionEndsTheDuelAfterItsGraceUnlessItComesBack) {
    race(opponentRide(40, {}));
    services::VantorelManager::connectivityChangedEvent.raise(false);
    // Two seconds without a connection are still within the grace. The three seconds after the
    // return bring the total since the loss to 5, more than the 4.5 that end the duel further
    // down, so the return must have cancelled the countdown.
    step(2);
    services::VantorelManager::connectivityChangedEvent.raise(true);
    step(3);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::INGAME);

    services::VantorelManager::connectivityChangedEvent.raise(false);
    step(4.5);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::GAMEOVER);
    EXPECT_TRUE(menus::PopupController::isOpen());
    press("PopupController.button");  // ok: back to the rooms
    awaitScene("mainmenu");
}

TEST_F(DuelRace, ShortTimeAwayKeepsThePaceAndLongTimeAwayEndsTheDuel) {
    race(opponentRide(40, {}));
    away(2);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::INGAME);
    step(0.2);
    // The opponent is measured against the game's clock, so after the short absence its ride and
    // the clock still have to agree, within 3 units.
    EXPECT_NEAR(opponent().getPosition().z, 40 * GameController::gameTime(), 3);
    away(5);
    frames(2);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::GAMEOVER);
    EXPECT_TRUE(menus::PopupController::isOpen());
}

TEST_F(DuelRace, TheTrafficRepeatsItsPatternAndAWreckStaysInItsRepetitionOnly) {
    race(opponentRide(40, {}));
    race::MultiPlayerTrafficController& cars = traffic();
    ASSERT_FALSE(cars.aiControllers.empty());
    race::AIController& vehicle = *cars.aiControllers[3];
    const int lane = vehicle.currentLaneIndex, repetition = vehicle.multiplayerOffset;
    vehicle.isCrashed(true);
    // The position is copied while the vehicle is fresh wreckage. Comparing for equality after a
    // second shows that the wreck has dropped out of the moving pattern.
    const Vec3 wreck = vehicle.getPosition();
    step(1);
    EXPECT_EQ(vehicle.getPosition(), wreck);
    // A period on, the same vehicle is whole again one lane further.
    cars.levelOffset -= cars.totalLength;
    // Shifting levelOffset by one totalLength stands in for riding a whole period, and this step
    // lets the traffic place itself again.
    step(0.1);
    EXPECT_NE(vehicle.multiplayerOffset, repetition);
    EXPECT_FALSE(vehicle.isCrashed());
    // The lane moves on by one for each repetition, around four lanes. Adding 4 keeps the sum from
    // going negative when the offset falls: from lane 0 with an offset one lower, (0 - 1 + 4) % 4
    // is 3.
    EXPECT_EQ(vehicle.currentLaneIndex, (lane + vehicle.multiplayerOffset - repetition + 4) % 4);
}

}  // namespace

namespace {

TEST_F(DuelRace, AnOpponentFirstAtTheFinishWinsAndTheResultTakesNothingMore) {
    std::vector<std::unique_ptr<modes::IngameData>> events;
    // At 200 units a second the ride covers the room's 3000 in exactly 15 s, so the finishing
    // event agrees with the recorded positions.
    events.push_back(std::make_unique<modes::IngameDataFinished>(15));
    race(opponentRide(200, std::move(events)));
    step(16);
    EXPECT_NEAR(*GameController::multiplayerOpponentFinishTime, 15, 0.1f);
    const auto duel = modes::MultiPlayerUIController::instance();
    // Cursor 0 is the player and cursor 1 the opponent. The opponent already has its final place
    // while the player's race is still open.
    EXPECT_EQ(duel->racerCursors[1].finalPos, 1);
    EXPECT_FALSE(duel->racerCursors[0].raceEnded);

    // The coins are noted before the player finishes, so the comparison at the end covers the
    // result itself, the late call to endRacing and the continue button.
    const int coins = DataController::coins();
    (*GameController::carController)->totalDistance = 3000;
    step(0.2);
    EXPECT_TRUE(duel->racerCursors[0].raceEnded);
    EXPECT_EQ(duel->racerCursors[0].finalPos, 2);
    EXPECT_FALSE(*modes::MultiPlayerUIController::isWin);
    EXPECT_TRUE(duel->isOpen());
    EXPECT_EQ(DataController::wins(), 0);
    step(1);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::GAMEOVER);
    duel->endRacing(modes::RacingUIController::RaceState::Win);  // too late: nothing
    EXPECT_FALSE(*modes::MultiPlayerUIController::isWin);
    duel->buttonContinueClicked();
    step(4);
    EXPECT_EQ(DataController::coins(), coins) << "a lost duel pays nothing";
}

TEST_F(DuelRace, APlayerLevelWithTheOpponentAtTheFinishWins) {
    race(opponentRide(0, {}));
    (*GameController::opponentController)->totalDistance = 0;
    (*GameController::carController)->totalDistance = 3000;
    step(0.2);
    const auto duel = modes::MultiPlayerUIController::instance();
    EXPECT_EQ(duel->racerCursors[0].finalPos, 1);
    EXPECT_EQ(duel->racerCursors[1].finalPos, 2);
    EXPECT_TRUE(*modes::MultiPlayerUIController::isWin);
    // A win in room 0 is counted under the first map.
    EXPECT_EQ(DataController::multiplayerMap1WonCount(), 1);
}

TEST_F(DuelRace, PastTheRoomsDistanceTheBikeRollsToAStopWhateverIsPressed) {
    race(opponentRide(0, {}));
    race::CarController& bike = **GameController::carController;
    race::InputController::isGasPressed = true;
    step(1);
    ASSERT_GT(bike.currentSpeed, 20);
    bike.totalDistance = 3000;
    // 0.3 s at 200 a second takes off up to 60, enough for the speed gained in the one second of
    // gas. Reaching 0 also shows that the base speed no longer holds the bike up after the finish.
    step(0.3);
    EXPECT_TRUE(MultiplayerConnection::GameData->SelfFinished);
    EXPECT_EQ(bike.currentSpeed, 0) << "200 km/h a second takes it to a stop";
    // The flag is static and was held through the whole test, so it is released for whatever runs
    // next.
    race::InputController::isGasPressed = false;
}

TEST_F(DuelRace, ARoomLongerThanALoopBringsTheFinishLineOnTheLoopWhereItLies) {
    race(opponentRide(0, {}));
    race::CarController& bike = **GameController::carController;
    const float loop = race::LevelController::instance()->levelLength;
    ASSERT_LT(loop, 3000) << "the room's 3 km take more than one loop";
    Node* line = Scene::find("FinishLine");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->position().z, -3000) << "parked until its loop comes";

    // The wrap onto the loop at whose end, or within which, the finish lies.
    bike.totalDistance = (std::ceil(3000 / loop) - 2) * loop;
    // Standing 20 past the loop's end makes the next frame wrap the bike. With a loop of 800, for
    // example, 3000 / 800 rounds up to 4, so two loops or 1600 are already ridden; the wrap brings
    // that to about 2400 and leaves about 600 to go, less than a loop.
    bike.node().position({bike.getPosition().x, 0, loop + 20});
    frames();
    // Read after the frame, because the wrap has changed totalDistance.
    const float ahead = 3000 - bike.totalDistance;
    ASSERT_LE(ahead, loop);
    EXPECT_NEAR(line->position().z, ahead, 0.01f);
}

}  // namespace

namespace {

TEST(DuelGhost, TheOpponentFadesAsThePlayerComesClose) {
    // Between the two limits the opacity is (distance - 1) / 2, so 2 gives 0.5. It is held at 0.2
    // from 1.4 downwards and at 1 from 3 upwards.
    const struct {
        float distance, opacity;
    } cases[] = {{0, 0.2f}, {1.4f, 0.2f}, {2, 0.5f}, {3, 1}, {12, 1}};
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(race::opponentOpacity(each.distance), each.opacity) << each.distance;
    }
}

TEST_F(DuelRace, OnlyTheOpponentsBikeIsAGhost) {
    race(opponentRide(0, {}));
    // Counts the renderers whose material takes its opacity from a named global value. Those
    // without a material are passed over.
    const auto ghostly = [](const race::CarController& bike) {
        int faded = 0;
        for (auto* each : bike.node().getAllInChildren<render::MeshRenderer>()) {
            faded += each->material && !each->material->opacityGlobal.empty();
        }
        return faded;
    };
    EXPECT_GT(ghostly(opponent()), 0);
    EXPECT_EQ(ghostly(**GameController::carController), 0);
    // The body's paint is the one thing of the bike that stays solid.
    int painted = 0;
    for (auto* each : opponent().node().getAllInChildren<render::MeshRenderer>()) {
        // Materials are compared by identity, so this picks the renderers that share the
        // opponent's own body paint. The count keeps the check from passing when there are none.
        if (each->material != opponent().bodyColorMat) continue;
        ++painted;
        EXPECT_TRUE(each->material->opacityGlobal.empty()) << each->node().name;
    }
    EXPECT_GT(painted, 0);
    // The riders start in lanes about 3.5 apart, beyond the distance of 3 at which the fading
    // begins.
    EXPECT_FLOAT_EQ(render::Globals::get(race::CarController::opacityGlobal), 1);
    // Ridden through, it is a fifth there.
    (*GameController::carController)->node().position(opponent().getPosition());
    frames(1);
    EXPECT_FLOAT_EQ(render::Globals::get(race::CarController::opacityGlobal), 0.2f);
}

}  // namespace

namespace {

TEST_F(DuelRace, TheOpponentsCrashEndsInABlinkAndItsLiftTiltsOnlyItsBody) {
    std::vector<std::unique_ptr<modes::IngameData>> events;
    events.push_back(std::make_unique<modes::IngameDataLiftChanged>(0.3f, true));
    race(opponentRide(20, std::move(events)));
    step(1.2);
    ASSERT_GT(opponent().frontLiftAngle, 0.2f);
    ASSERT_TRUE(opponent().pivotOrbit);
    const Vec3 orbit = opponent().pivotOrbit->localEulerAngles();
    // Euler angles may come back as 359.99 instead of -0.01. Adding 180, taking the remainder and
    // subtracting 180 again maps both to a value near 0.
    EXPECT_NEAR(std::fmod(orbit.x + 180, 360.f) - 180, 0, 0.01f) << "the orbit is the camera's";

    // Wrecked, then blinking for a second, then whole again, which sets the race's camera afresh
    // in the stored view.
    opponent().carStatus = race::CarStatus::CRASHED;
    opponent().invoke(&race::CarController::makeInvulnerable, 1, "makeInvulnerable");
    // The blink begins 1 s after the wreck and lasts one second, so 1.5 s falls in its middle; the
    // further second below goes past its end.
    step(1.5);
    ASSERT_EQ(opponent().carStatus, race::CarStatus::BLINKING);
    engine::Prefs::setInt("cameraMode", int(app::CameraMode::TOP));  // unannounced
    const auto camera = race::CameraController::instance();
    // The new mode was written to the stored settings directly. The camera must not have noticed
    // it yet, or the later match could not be credited to the end of the blink.
    ASSERT_NE(camera->currentCameraSettings.mode, app::CameraMode::TOP);
    step(1);
    EXPECT_EQ(opponent().carStatus, race::CarStatus::NORMAL);
    EXPECT_EQ(camera->currentCameraSettings.mode, app::CameraMode::TOP);
}

}  // namespace

namespace {

TEST_F(DuelRace, AnOpponentsLongNameIsCutShortInsideItsLabels) {
    std::vector<std::unique_ptr<modes::IngameData>> events;
    // The opponent finishes after one second, so its race is over by the time the player is put at
    // the finish and the result can open.
    events.push_back(std::make_unique<modes::IngameDataFinished>(1));
    modes::GameData match = opponentRide(200, std::move(events));
    match.Opponent.Name = "Maximiliano Alessandro Hohenberg-Castellane de la Vega";
    race(std::move(match));
    // Every label that shows the name, in the race and then on the result's card.
    const auto shownWhole = [this](const char* where) {
        SCOPED_TRACE(where);
        int seen = 0;
        for (const auto& each : texts()) {
            if (!each.text.starts_with("Maximiliano")) continue;
            ++seen;
            EXPECT_TRUE(each.fits) << each.path << ": " << each.text;
            EXPECT_TRUE(each.text.ends_with("\u2026")) << each.path << ": " << each.text;
        }
        EXPECT_GT(seen, 0);
    };
    shownWhole("racing");
    (*GameController::carController)->totalDistance = 3000;
    step(2);
    ASSERT_TRUE(modes::MultiPlayerUIController::instance()->isOpen());
    shownWhole("result");
}

}  // namespace
