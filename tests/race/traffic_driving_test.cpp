/*
 * Checks how vehicles choose their speed and lane, when they drop out of the run, how a body
 * pitches and how police hunt the bike. Each test places vehicles at exact distances, runs a few
 * frames or seconds, and compares speeds, lanes or positions with values worked out by hand. A
 * vehicle with isActive set to false stays where it was put and still counts as an obstacle, which
 * keeps the gaps exact. place() resets speed, top speed and mobility, so a test that needs other
 * values sets them afterwards.
 */
#include <array>

#include "app/data_controller.h"
#include "race/traffic_fixture.h"

namespace {

using race::TrafficCar, app::AIType;

class TrafficDriving : public TrafficScene {};

TEST_F(TrafficDriving, KeepsItsDistanceFromSlowerVehiclesAhead) {
    // The front car drives at 50 in lane 1; the follower at 80 starts at these gaps from its rear.
    const struct {
        const char* what;
        float gap;
        float speed, target;
    } cases[] = {
        {"nothing near: full speed", 200, 80, 100},
        {"inside the safe distance: brakes towards 0.9 of it", 20, 80, 45},
        {"overlapping: at once half its speed", -1, 25, 25},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        freshRoad();
        TrafficController& manager = traffic({{"car", 2, AIType::NORMAL}});
        AIController& front = place(manager, 1, 200, 50, 50);
        // Both half lengths of 2 m come off, so the gap runs from bumper to bumper. For a gap of
        // 20 the follower stands at 176 with its front at 178, and the rear of the other is at
        // 198.
        AIController& follower = place(manager, 1, 200 - 2 - 2 - each.gap, 80);
        front.isActive = false;  // it stands for a vehicle that holds its place
        frames(1);
        EXPECT_FLOAT_EQ(follower.targetSpeed, each.target);
        // Only the overlapping case sets the speed outright, to half of 50. In the others the
        // speed merely starts to move towards its target within the frame, so it is not compared.
        if (each.gap < 0) {
            EXPECT_FLOAT_EQ(follower.speed, each.speed);
        }
    }
}

TEST_F(TrafficDriving, NeverWantsToCrawlBelow15) {
    TrafficController& manager = traffic({{"car", 2, AIType::NORMAL}});
    AIController& front = place(manager, 1, 200, 10, 10);
    // The follower's front is at 199 and the other's rear at 198, so they overlap. Half of 10
    // would be a target of 5, which the lower limit lifts to 15.
    AIController& follower = place(manager, 1, 197, 40);
    front.isActive = false;
    frames(1);
    EXPECT_FLOAT_EQ(follower.targetSpeed, 15);
    // The speed drops to 5 and then gains 50 per second for one frame of 1/60 s, about 0.83.
    EXPECT_FLOAT_EQ(follower.speed, 5 + 50.f / 60) << "down to half the front's speed, then up";
}

TEST_F(TrafficDriving, LaneChangesEndOnTheLaneCentreAndWaitForTheMobility) {
    TrafficController& manager = traffic({{"car", 1, AIType::NORMAL}});
    AIController& car = place(manager, 0, 120, 60, 60);
    // Set after place(), which leaves the mobility at 0. At 0.5 the car must wait between changes,
    // while a car with a mobility of 1 further down changes lane at once.
    car.trafficMobility = 0.5f;
    EXPECT_FALSE(car.changeLane(1)) << "5 s must pass since the last change";
    run(5.1f);
    ASSERT_TRUE(car.changeLane(1));
    // Steps so coarse that one of them lands past the end of the easing.
    Time::targetFrameRate(2);
    // Seven frames of half a second. The easing must be held at its end, or the last step would
    // carry the car beyond the lane centre.
    run(3.5f);
    Time::targetFrameRate(60);
    EXPECT_FALSE(car.isSwitchingLane);
    EXPECT_NEAR(car.getPosition().x, TrafficController::lanePositions[1], 0.01f);
    EXPECT_EQ(car.currentLaneIndex, 1);
    // The wait starts again with the change just made, so going straight back is refused.
    EXPECT_FALSE(car.changeLane(0));
    run(5.1f);
    EXPECT_TRUE(car.changeLane(0));
}

TEST_F(TrafficDriving, AChangeOfNoDurationEndsAtOnce) {
    TrafficController& manager = traffic({{"car", 1, AIType::NORMAL}});
    AIController& rival = place(manager, 2, 120, 60, 60);
    rival.type = AIType::RACER;
    rival.actionMode = true;
    rival.node().localPosition({1.0f, 0, 120});  // off the centre of its lane
    // The lane asked for is the one it is already in, so the change lasts 0 s. Progress worked out
    // by dividing by that time would not be a number; the change has to finish in the first frame
    // and still bring the car to the centre.
    ASSERT_TRUE(rival.changeLane(2));            // no lanes to cross
    frames(1);
    EXPECT_FALSE(rival.isSwitchingLane);
    EXPECT_FLOAT_EQ(rival.getPosition().x, TrafficController::lanePositions[2]);
}

TEST_F(TrafficDriving, TurnsBackWhenItsNewLaneFillsWhileStillInTheOld) {
    TrafficController& manager = traffic({{"car", 2, AIType::NORMAL}});
    AIController& car = place(manager, 1, 120, 60, 60);
    car.trafficMobility = 1;
    ASSERT_TRUE(car.changeLane(2));
    // Comes after the change was accepted and before a frame has moved the car, so the car is
    // still in lane 1 when it finds lane 2 taken.
    AIController& blocker = place(manager, 2, 121, 60, 60);
    blocker.isActive = false;
    run(2.5f);
    EXPECT_EQ(car.targetLaneIndex, 1);
    EXPECT_NEAR(car.getPosition().x, TrafficController::lanePositions[1], 0.01f);
}

TEST_F(TrafficDriving, FallsOutOfTheRunWhenFarBehindOrAheadOfTheBike) {
    TrafficController& manager = traffic({{"car", 3, AIType::NORMAL}});
    // With the bike at z 50, 101 m behind and 301 m ahead are both out of the run after one frame,
    // while 30 m ahead stays in.
    AIController& behind = place(manager, 0, 50 - 101, 60);
    AIController& ahead = place(manager, 3, 50 + 301, 60);
    AIController& near = place(manager, 1, 50 + 30, 60);
    frames(1);
    EXPECT_FALSE(behind.isActive);
    EXPECT_FALSE(ahead.isActive);
    EXPECT_TRUE(near.isActive);
    EXPECT_EQ(manager.activeAI.size(), 1u);
    EXPECT_EQ(manager.usableTrafficAI.size(), 2u);
}

TEST_F(TrafficDriving, PicksTheLaneWithMostRoomButOnlyThroughAClearWay) {
    // The car in lane 0 at z 100 (front 102) drives at 50, so a lane two away must be clear
    // 20 m beyond its front, three away 30 m.
    const struct {
        const char* what;
        // In the third case the car has 6 m of room in its own lane and 96 m in lane 2. The
        // vehicle between has its rear at 148, beyond the 122 that must be clear, so lane 2 wins;
        // with that rear at 115 the way is shut.
        std::array<float, 4> rearAhead;  // of the vehicle ahead in each lane
        int best;
    } cases[] = {
        {"more than 100 m of room: it stays", {210, 300, 300, 300}, 0},
        {"the widest lane is next door", {108, 300, 150, 200}, 1},
        {"two away, the lane between clear", {108, 148, 198, 178}, 2},
        {"two away, the lane between blocked", {108, 115, 198, 178}, 0},
        {"three away past a blocked lane: next door, having less room", {200, 140, 118, 300}, 1},
        {"three away past a blocked lane: it stays, next door having more",
         {108, 140, 118, 300},
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        freshRoad();
        TrafficController& manager = traffic({{"car", 5, AIType::NORMAL}});
        // The table gives rears and place() takes centres, hence the 2 m of half length. No frame
        // runs before the question is put, so the distances are still those of the table.
        for (int lane = 0; lane < 4; ++lane) place(manager, lane, each.rearAhead[lane] + 2, 50);
        AIController& car = place(manager, 0, 100, 50);
        EXPECT_EQ(manager.findBestLaneForSpeed(car), each.best);
    }
}

TEST_F(TrafficDriving, ABodyPitchesFromQuality2OnAlsoWhenTheSettingChangesMidRide) {
    app::DataController::qualityLevel(1);
    Templates::define("Traffic/bodied", [](Node& root) {
        root.add<AIController>().maxSpeed = 100;
        root.addChild("body");
    });
    // The pool is made while the quality is 1, so a vehicle that already exists has to follow the
    // later change.
    TrafficController& manager = traffic({{"bodied", 1, AIType::NORMAL}});
    AIController& rival = place(manager, 0, 100, 20);
    rival.actionMode = true;
    rival.targetSpeed = 80;  // pulling away, nose up
    Node& body = *rival.node().find("body");
    frames(5);
    EXPECT_EQ(body.localRotation(), Quat(1, 0, 0, 0)) << "still at quality 1";
    app::DataController::qualityLevel(2);
    frames(5);
    EXPECT_NE(body.localRotation(), Quat(1, 0, 0, 0));

    // Changed back while the traffic is hidden, between two runs.
    TrafficController::hideTraffic();
    app::DataController::qualityLevel(1);
    manager.node().setActive(true);
    // The frames at quality 2 left the body tilted. Levelling it by hand means that it can only be
    // level after five more frames if nothing pitches it again.
    body.localRotation(Quat(1, 0, 0, 0));
    frames(5);
    EXPECT_EQ(body.localRotation(), Quat(1, 0, 0, 0));
}

TEST_F(TrafficDriving, PoliceHuntTheBikeInItsLaneAndForceTheirWayIntoIt) {
    TrafficController& manager = traffic({{"police2", 1, AIType::POLICE}});
    AIController& police = *manager.usablePoliceAI.front();
    police.actionMode = true;
    police.actionDifficulty = 0.5f;
    manager.placeCar(police, 0, 50);
    manager.bike.laneIndex = 0;
    manager.bike.speed = 100;
    race::GameController::gameStatus = app::GameStatus::INGAME;
    frames(2);
    EXPECT_FLOAT_EQ(police.targetSpeed, 60) << "0.6 of the bike's speed in its lane";

    manager.bike.laneIndex = 1;
    // There is no bike to keep its lane and its place in step, so the test moves both.
    manager.bike.position.x = TrafficController::lanePositions[1];
    frames(1);
    EXPECT_TRUE(police.isSwitchingLane);
    EXPECT_EQ(police.targetLaneIndex, 1);
    EXPECT_FLOAT_EQ(police.targetSpeed, 50) << "half the bike's speed as it cuts in";
}

}  // namespace
