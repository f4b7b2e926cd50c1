/*
 * Checks contacts and near passes between traffic and the bike, the way a wreck leaves the road,
 * and the lamps lit at each time of day. The side of a contact is tested on bare footprints. The
 * tests on the road take a manager from traffic(), set vehicles down through place() or
 * placeCar(), and read what is left on the vehicle, in the pool or in the run's near pass count.
 * Tests that go through several cases call freshRoad() first in each, so references to a manager
 * or vehicle hold for one case only.
 */
#include "race/traffic_fixture.h"

namespace {

using app::AIType, app::CollisionType, app::WeatherType;
using race::Footprint;

class TrafficContact : public TrafficScene {};

// The second argument of around() holds half sizes, so the reaches add up to 1.5 across and 3
// along. A vehicle at {1.2, 0.5} overlaps by 0.3 across and 2.5 along, and the smaller makes it
// RIGHT; at {0.2, 2.8} it is 1.3 against 0.2, which makes it FRONT.
TEST(TrafficContactSide, TheShallowestOverlapNamesTheSide) {
    const Footprint bike = Footprint::around({0, 0}, {0.5f, 1});
    const struct {
        const char* what;
        Vec2 vehicle;
        CollisionType side;
    } cases[] = {
        {"brushed on the right", {1.2f, 0.5f}, CollisionType::RIGHT},
        {"brushed on the left", {-1.2f, -0.5f}, CollisionType::LEFT},
        {"ahead", {0.2f, 2.8f}, CollisionType::FRONT},
        {"behind", {-0.2f, -2.8f}, CollisionType::BACK},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Footprint vehicle = Footprint::around(each.vehicle, {1, 2});
        ASSERT_TRUE(vehicle.overlaps(bike));
        EXPECT_EQ(race::contactSide(bike, vehicle), each.side);
    }
    EXPECT_FALSE(Footprint::around({1.5f, 0}, {1, 2}).overlaps(bike)) << "edges only touch";
}

TEST_F(TrafficContact, AKnockedVehicleRollsOnUntilItLeavesTheRoadThenFlickersOut) {
    TrafficController& manager = traffic({{"car", 2, AIType::NORMAL}});
    AIController& onRoad = place(manager, 1, 100, 80, 80);
    AIController& offRoad = place(manager, 3, 100, 80, 80);
    offRoad.node().localPosition({6.5f, 0, 100});
    onRoad.isCrashed(true);
    offRoad.isCrashed(true);
    offRoad.yRotation = 1;  // knocked aside
    // Long enough for the wreck off the road to flicker out and return to the pool, while the one
    // in its lane is still rolling.
    run(1.2f);
    EXPECT_TRUE(onRoad.isActive);
    EXPECT_FALSE(offRoad.isActive);
    EXPECT_EQ(manager.usableTrafficAI.size(), 1u);

    // Back on the road, it carries nothing of the wreck.
    manager.placeCar(offRoad, 0, 30);
    // Vehicles are reused from the pool, so placeCar() has to undo what the last use left behind,
    // or a fresh car would start out wrecked, turned or unable to score.
    EXPECT_FALSE(offRoad.isCrashed());
    EXPECT_EQ(offRoad.yRotation, 0);
    EXPECT_EQ(offRoad.blink.totalBlinkDuration, 0);
    EXPECT_TRUE(offRoad.canGiveScore);
}

TEST_F(TrafficContact, AVehicleTakenOffTheRoadWhileTouchingTheBikeLeavesTheContact) {
    TrafficController& manager = traffic({{"police1", 1, AIType::POLICE}});
    AIController& police = *manager.usablePoliceAI.front();
    police.actionMode = true;
    // The last argument is a distance from the bike, not a place on the road: 0 in the bike's own
    // lane makes the two overlap.
    manager.placeCar(police, 2, 0);  // on the bike
    frames(1);
    ASSERT_TRUE(police.isTouchingBike());
    manager.resetAllPoliceAIs();  // the bike is set up again after its crash
    EXPECT_FALSE(police.isTouchingBike());
}

TEST_F(TrafficContact, ANearPassNeedsTheBikeAt100) {
    for (float bikeSpeed : {99.f, 100.f}) {
        SCOPED_TRACE(bikeSpeed);
        freshRoad();
        TrafficController& manager = traffic({{"car", 1, AIType::NORMAL}});
        manager.bike.speed = bikeSpeed;
        // Its front 1 m behind the bike, in the next lane.
        AIController& car = place(manager, 1, 50 - 2 - 1, 60, 60);
        frames(1);
        // The right to score is used up once the pass has been judged, so it survives at 99 and is
        // gone at exactly 100.
        EXPECT_EQ(car.canGiveScore, bikeSpeed < 100);
    }
}

TEST_F(TrafficContact, OnlyAVehiclePassedCloseBesideTheBikeIsANearPass) {
    // A car is 1.8 m wide and the bike 0.8 m; closer than 0.8 m between their sides is near.
    const struct {
        const char* what;
        // Half widths of 0.9 and 0.4 m take 1.3 m off the distance between centres. With the bike
        // at 2.5 the centres are 2.0 m apart and 0.7 m is left; at 2.3 they are 2.2 m apart and
        // 0.9 m is left.
        float bikeX;
        int lane;
        bool near;
    } cases[] = {
        {"two lanes off", 2.9f, 1, false},
        {"the next lane, the bike in the middle of its own", 1.45f, 3, false},
        {"the next lane, the bike by the line", 2.9f, 3, true},
        {"the next lane, 0.7 m between them", 2.5f, 3, true},
        {"the next lane, 0.9 m between them", 2.3f, 3, false},
        {"on the left, close", 0, 1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        freshRoad();
        Node& run = Scene::create("run");
        run.setActive(false);
        run.add<race::GameController>();
        TrafficController& manager = traffic({{"car", 1, AIType::NORMAL}});
        manager.bike.speed = 120;
        manager.bike.position.x = each.bikeX;
        // Its front 1 m behind the bike.
        place(manager, each.lane, 50 - 2 - 1, 60, 60);
        frames(1);
        EXPECT_EQ(*race::GameController::finalNearPassCount, each.near ? 1 : 0);
    }
}

TEST_F(TrafficContact, LampsLightForTheTimeOfDay) {
    const struct {
        WeatherType time;
        bool lamps, beams, oncomingFlares;
    } cases[] = {{WeatherType::Day, false, false, false},
                 {WeatherType::Evening, true, false, false},
                 {WeatherType::Night, true, true, true}};
    for (auto [time, lamps, beams, flares] : cases) {
        SCOPED_TRACE(enumName(time));
        freshRoad();
        app::ApplicationController::currentWeatherType = time;
        // Two-way traffic is needed for lane 0 to be oncoming, since flares show only on vehicles
        // that face the bike.
        app::ApplicationController::currentLaneType = app::LaneType::Twoway;
        Templates::define("Traffic/lit", [](Node& root) {
            auto& ai = root.add<AIController>();
            ai.stopLights = {&root.addChild("lamps")};
            ai.farLights = {&root.addChild("beams")};
            ai.farFlares = {&root.addChild("flares")};
        });
        TrafficController& manager = traffic({{"lit", 2, AIType::NORMAL}});
        AIController& towards = *manager.usableTrafficAI.back();
        manager.placeCar(towards, 0, 60);
        // The first vehicle left the pool when it was placed, so back() now gives the other one.
        AIController& along = *manager.usableTrafficAI.back();
        manager.placeCar(along, 3, 60);
        EXPECT_EQ(towards.stopLights[0]->activeSelf(), lamps);
        EXPECT_EQ(towards.farLights[0]->activeSelf(), beams);
        EXPECT_EQ(towards.farFlares[0]->activeSelf(), flares);
        EXPECT_FALSE(along.farFlares[0]->activeSelf());
    }
}

}  // namespace
