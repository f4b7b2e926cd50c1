/*
 * Checks that passing the end of the loop moves the bike and its traffic back by one loop without
 * changing the distance either has covered. The test pushes them past the end by hand, runs
 * frames, and compares distances and spacing from before and after.
 */
#include "race/road/level_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "run_fixture.h"

namespace {

using race::GameController, race::LevelController, race::TrafficController;

class RaceRoadLoop : public RunTest {};

TEST_F(RaceRoadLoop, TheBikeAndTheTrafficComeBackRoundTheLoopWithTheirDistanceKept) {
    go(app::GameType::FreeRide);
    race::CarController& bike = **GameController::carController;
    const float loop = LevelController::instance()->levelLength;
    ASSERT_GT(loop, 100);
    auto& traffic = *TrafficController::instance();
    ASSERT_FALSE(traffic.activeAI.empty());
    race::AIController& vehicle = *traffic.activeAI.front();

    // The bike, and the traffic around it, just past the end of the loop.
    const Vec3 ahead{0, 0, loop + 20 - bike.getPosition().z};
    // The shift puts the bike at z = loop + 20, so the wrap should leave it near 20, under the 40
    // checked below. The traffic moves by the same amount and keeps its spacing.
    bike.node().position(bike.node().position() + ahead);
    for (const auto& each : traffic.activeAI) {
        if (each) each->node().localPosition(each->node().localPosition() + ahead);
    }
    // Read after the push and before the frame, so that only the wrap lies between the two
    // readings.
    const float bikeKm = bike.getDistance(), vehicleKm = vehicle.getDistance();
    frames();
    EXPECT_LT(bike.getPosition().z, 40) << "back at the start of the loop";
    EXPECT_GE(bike.totalDistance, loop);
    // A frame's ride moves each by a few centimetres at most.
    EXPECT_NEAR(bike.getDistance(), bikeKm, 0.005f) << "no distance lost or gained";
    EXPECT_NEAR(vehicle.getDistance(), vehicleKm, 0.005f) << "the traffic came along";
    EXPECT_NEAR(vehicle.getPosition().z - bike.getPosition().z, vehicleKm * 1000 - bikeKm * 1000, 1)
        << "and kept its place around the bike";
}

}  // namespace
