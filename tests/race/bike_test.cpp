/*
 * Checks how a bike rides, crashes, looks and shows its instruments, from single formulas up to
 * whole bikes in a scene. The plain tests call functions of race directly with small tables of
 * cases. The ride tests take a ready bike from their fixture, set the static input flags or the
 * bike's own fields, let time pass with run (seconds) or frames (a count), and then read the bike
 * back. Input, menu state, time scale and quality level are shared static state, so the order of
 * setting them and stepping decides what a test sees. The last of the picture tests' output goes
 * to disk, and that test skips itself unless its folder is set.
 */
#include <cmath>
#include <fstream>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "app/data_controller.h"
#include "art/kit/solids.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "race/bike/bike_templates.h"
#include "race/bike/car_controller.h"
#include "race/bike/dashboard.h"
#include "race/bike/rider_controller.h"
#include "race/bike_fixture.h"
#include "race/camera/camera_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"

namespace {

using app::CarStatus;
using race::CarController, race::GameController, race::InputController;
using testing::ElementsAreArray, testing::FloatNear;

TEST(BikeController, GearTablesSpreadTheTopSpeedOverTheGears) {
    // A table has two entries more than there are gears, from 0 up to the top speed. Five gears to
    // 240 come out even, in steps of 240 / 6 = 40, but a single gear has its middle entry at 20
    // and not at the even 50.
    EXPECT_THAT(race::gearTable(1, 100), ElementsAreArray({0.f, 20.f, 100.f}));
    EXPECT_THAT(race::gearTable(5, 240),
                ElementsAreArray({0.f, 40.f, 80.f, 120.f, 160.f, 200.f, 240.f}));
}

TEST(BikeController, SpeedScoresByTheCubeOfTheSpeedAbove60) {
    const struct {
        float speed, perFrame;
    } cases[] = {{60, 0}, {61, 0.226981f}, {100, 1}, {200, 8}};
    // The gain is (speed / 100) cubed: 0.61 cubed is 0.226981 and 2 cubed is 8. At exactly 60 the
    // cube would still be 0.216, so the expected 0 shows that the limit itself does not score and
    // that the gain jumps just above it.
    for (const auto& each : cases) {
        EXPECT_THAT(race::speedScoreGain(each.speed, 1), FloatNear(each.perFrame, 1e-4f))
            << each.speed;
    }
}

TEST(BikeContact, FasterBikesCrashAtSmallerSpeedGaps) {
    const struct { float speed, threshold; } cases[] = {{0, 30}, {100, 30}, {150, 15}, {250, 1}};
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(race::crashThreshold(each.speed), each.threshold) << each.speed;
    }
}

TEST(BikeContact, OncomingTrafficAndPoliceAlwaysCrashAndWrecksNever) {
    using app::AIType;
    // The last two rows have the same speeds, direction and wreck flag and differ in the type
    // alone, so being police outweighs being a wreck. The police row before them has a bike slower
    // than the vehicle, a gap of -30 that no threshold would catch.
    const struct {
        float bike, vehicle;
        bool sameDirection, vehicleCrashed;
        AIType type;
        bool crashes;
    } cases[] = {
        {100, 75, true, false, AIType::NORMAL, false},  // 25 below the threshold of 30
        {150, 130, true, false, AIType::NORMAL, true},  // 20 above the threshold of 15
        {60, 90, false, false, AIType::NORMAL, true},   // oncoming, even though slower
        {60, 90, true, false, AIType::POLICE, true},
        {200, 0, true, true, AIType::LONG, false},  // a wreck ahead only holds the bike back
        {200, 0, true, true, AIType::POLICE, true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(race::crashesBike(each.bike, each.vehicle, each.sameDirection,
                                    each.vehicleCrashed, each.type),
                  each.crashes)
            << each.bike << " into " << each.vehicle;
    }
    EXPECT_FLOAT_EQ(race::bounceSpeed(100, 80), 70);  // back below the vehicle by half the gap
    // Half the gap of 80 taken from the vehicle's 20 would give -20; the result stops at 0, so a
    // bump never sends the bike backwards.
    EXPECT_FLOAT_EQ(race::bounceSpeed(100, 20), 0);
}

TEST(CockpitGauges, NeedlesRunOnAndBarsStop) {
    // The scale runs from 0 to 180 over readings up to 100, which is 1.8 for each unit. A reading
    // of 120 therefore turns the needle to 216, past the end of the scale, while the bar is held
    // at 180.
    const race::GaugeReading speed{race::DashboardType::Speed, 0, 180, 100};
    EXPECT_FLOAT_EQ(speed.needleAngle(50), 90);
    EXPECT_FLOAT_EQ(speed.needleAngle(120), 216);
    EXPECT_FLOAT_EQ(speed.barScale(120), 180);
    const race::GaugeReading gear{race::DashboardType::Gear, 0, 180, 100};
    // The same scale would put 4 at 7.2, so a result of 0 means that a gear reading does not turn
    // a needle.
    EXPECT_FLOAT_EQ(gear.needleAngle(4), 0);
    // digits receives the values of several instruments at once and picks by its own type: the
    // speed reading uses the first argument, the distance reading below uses the last one and
    // keeps two decimals.
    EXPECT_EQ(speed.digits(100 * race::Dashboard::mph, 0, 1, 0), "63");
    const race::GaugeReading distance{race::DashboardType::Distance, 0, 180, 100};
    EXPECT_EQ(distance.digits(0, 0, 1, 3.14159f), "3.14");
}

TEST_F(BikeRide, ThrottleClimbsThroughTheGearsToTheTopSpeedAndNoFurther) {
    const float top = bike->cachedCarData().upgradedMaxSpeed;
    EXPECT_FLOAT_EQ(bike->currentSpeed, bike->baseSpeed);
    InputController::isGasPressed = true;
    run(40);
    // Coasting takes 5 a second, about 0.083 in a frame of 1/60 s, and goes on with the gas held.
    // The bike thus settles one frame's share below the top speed and not on it.
    EXPECT_FLOAT_EQ(bike->currentSpeed, top - 5.f / 60);  // coasting takes its share each frame
    EXPECT_EQ(bike->currentGear, bike->cachedCarData().maxEngineGear);
    EXPECT_GT(bike->getPosition().z, 100);
}

TEST_F(BikeRide, BrakingAndCoastingStopAtTheBaseSpeed) {
    bike->currentSpeed = 120;
    InputController::isBrakePressed = true;
    run(3);
    EXPECT_FLOAT_EQ(bike->currentSpeed, bike->baseSpeed);
    bike->currentSpeed = 10;  // left over from a bump
    // The brake is still held here. Ending on exactly the base speed after a single frame shows
    // that the base is a floor restored at once, not a speed approached over time.
    frames(1);
    EXPECT_FLOAT_EQ(bike->currentSpeed, bike->baseSpeed);
}

TEST_F(BikeRide, AFrameOfNoTimeLeavesTheBikeAsItWas) {
    InputController::isGasPressed = true;
    run(1);
    const Vec3 before = bike->getPosition();
    const float speed = bike->currentSpeed;
    // The time scale is global, so it goes back to 1 before the checks and before anything else
    // runs. Position and speed are then compared for exact equality, so even a tiny drift during
    // the three frozen frames fails.
    Time::timeScale(0);
    frames(3);
    Time::timeScale(1);
    EXPECT_EQ(bike->getPosition(), before);
    EXPECT_EQ(bike->currentSpeed, speed);
    // A change of speed divided by a frame of no length is 0 / 0, which gives NaN, and NaN would
    // spread into whatever is computed from the acceleration.
    EXPECT_FALSE(std::isnan(bike->acceleration));
}

TEST_F(BikeRide, TheBikeStandsStillOutsideTheRacesMenuState) {
    menus::MenuController::menuState = app::MenuState::PLAYNOWSCREEN;
    InputController::isGasPressed = true;
    const Vec3 before = bike->getPosition();
    run(1);
    EXPECT_EQ(bike->getPosition(), before);
    // The gas has stayed pressed since before the first run, so the menu state is the one thing
    // that changes between standing still and riding off.
    menus::MenuController::menuState = app::MenuState::INGAME;
    run(1);
    EXPECT_GT(bike->getPosition().z, before.z);
}

/// The first bike, whose base speed is 22.
class BikeScooterRide : public BikeRide {
protected:
    BikeScooterRide() : BikeRide("honda_pcx_125") {}
};

TEST_F(BikeScooterRide, TheRoadEdgeCostsSpeedOnceAndHoldsTheBikeIn) {
    // 45 is chosen to leave room above the base speed of 22. Coasting and one hit end at 25; a
    // second hit would reach 10, be lifted to the floor of 22 and so still miss the expected
    // value.
    bike->currentSpeed = 45;
    InputController::steeringAngle = 1;
    run(1);
    // The limit applies to the bike's side: its centre stops half a width short of the road's
    // edge.
    EXPECT_FLOAT_EQ(bike->getPosition().x, CarController::roadWidth - bike->halfWidth);
    // A second of coasting and one hit of 15: the scrape along the edge does not hit again.
    EXPECT_NEAR(bike->currentSpeed, 45 - 5 - 15, 0.1f);
}

TEST_F(BikeRide, AWheelieRisesHoldsAndComesDown) {
    bike->frontLift();
    run(1.1f);
    EXPECT_TRUE(bike->frontLifted);
    EXPECT_NEAR(bike->frontLiftAngle, 1, 0.01f);
    bike->frontLiftDown();
    run(1);
    // Coming down is a phase of its own. A second after frontLiftDown it has to be over, with its
    // flag cleared and the duration back at zero.
    EXPECT_FALSE(bike->frontLiftDowning);
    EXPECT_FLOAT_EQ(bike->frontLiftDuration, 0);
}

TEST_F(BikeRide, ARecoveredBikeBlinksForASecondThenRidesNormally) {
    bike->carStatus = CarStatus::CRASHED;
    bike->realignCar();
    EXPECT_EQ(bike->carStatus, CarStatus::BLINKING);
    // The two checks, at 0.5 s and 1.1 s after the realignment, stand on either side of the
    // one-second blink with some room for frame rounding.
    run(0.5f);
    EXPECT_EQ(bike->carStatus, CarStatus::BLINKING);
    run(0.6f);
    EXPECT_EQ(bike->carStatus, CarStatus::NORMAL);
}

/// The blink flips the rider's parts, and may end, or be cut short by a restart, on any flip.
TEST_F(BikeRide, TheRiderIsWholeAgainWhenTheBlinkEndsOnAnOddFlip) {
    // Counts the parts that are switched off themselves. An empty slot in renderers is skipped and
    // does not count as hidden.
    const auto hiddenParts = [&] {
        int hidden = 0;
        for (const auto& part : bike->riderController->renderers)
            hidden += part && !part->activeSelf();
        return hidden;
    };
    // Both ways out of the blink run on the same bike. Setting CRASHED and realigning at the top
    // of the loop starts a new blink for each pass.
    for (const bool restart : {false, true}) {
        bike->carStatus = CarStatus::CRASHED;
        bike->realignCar();
        run(0.15f);  // one flip
        // Without a hidden part at this point, finding none hidden afterwards would prove nothing,
        // so the test stops here.
        ASSERT_GT(hiddenParts(), 0);
        if (restart) {
            bike->resetCar();
        } else {
            bike->makeVulnerable();
        }
        EXPECT_EQ(hiddenParts(), 0) << (restart ? "restart" : "end of the blink");
    }
}

TEST_F(BikeRide, TheRiderSitsWithHandsOnTheGripsAndFeetOnThePegs) {
    frames(3);
    const race::RiderController& rider = *bike->riderController;
    const Node& bars = *bike->steeringTransform;
    // Hands and grips hang under different nodes, so they are compared by world position; their
    // local positions would have no common origin. The feet below are measured against the body
    // and not against the bars.
    EXPECT_LT(glm::distance(rider.rightHand->position(), bars.at("rightHandIK").position()), 0.05f);
    EXPECT_LT(glm::distance(rider.leftHand->position(), bars.at("leftHandIK").position()), 0.05f);
    const Node& body = *bike->bodyTransform;
    const Node* foot = rider.node().findDescendant("right_foot");
    EXPECT_LT(glm::distance(foot->position(), body.at("rightFootIK").position()), 0.05f);
}

TEST_F(BikeRide, TheViewsFromTheSaddleHideTheHeadAndShowTheInstruments) {
    // Hiding the rider switches off the helmet but leaves the torso, so the body stays in sight
    // from the saddle. The dashboard goes the opposite way: it is on while the head is off.
    bike->hideRider(true);
    const race::RiderController& rider = *bike->riderController;
    EXPECT_FALSE(rider.node().findDescendant("rider_helm")->activeSelf());
    EXPECT_TRUE(rider.node().findDescendant("torso")->activeSelf());
    EXPECT_TRUE(bike->dashboardTransform->activeSelf());
    bike->hideRider(false);
    EXPECT_TRUE(rider.node().findDescendant("rider_helm")->activeSelf());
    EXPECT_FALSE(bike->dashboardTransform->activeSelf());
}

// Neither view from the saddle floats over the road: the bars, the hands on their grips and the
// dials are in sight on every bike, on every shape of screen, from where the camera rides.
TEST_F(BikeRide, FromTheSaddleTheBarsHandsAndDialsAreInView) {
    Node& eye = Scene::create("eye");
    auto& lens = eye.add<render::Camera>();
    lens.fieldOfView = 70;
    for (const app::CarData& data : app::loadBikeCatalogue()) {
        CarController& made = CarController::InstantiatePlayer(data.model);
        const Node& bars = *made.steeringTransform;
        const Vec3 seen[] = {bars.at("leftHandIK").position(), bars.at("rightHandIK").position(),
                             made.dashboardTransform->position()};
        const struct {
            const char* name;
            Node* pivot;
            Vec3 at;
        } views[] = {{"HOOD", made.camPivot.get(), Vec3{0}},
                     {"FRONT", made.headPivot.get(), Vec3{0}}};
        for (const auto& view : views) {
            // With its local position and rotation zeroed, the eye sits exactly on the pivot and
            // looks the way the pivot does. The eye is shared by all bikes and views, so both are
            // set again each time.
            eye.setParent(view.pivot, false);
            eye.localPosition(view.at);
            eye.localRotation(noRotation);
            for (const float aspect : {4.f / 3, 16.f / 9}) {
                lens.fixedAspect = aspect;
                for (const Vec3 point : seen) {
                    // Viewport x and y run from 0 to 1 across the screen, and z is the distance
                    // ahead. z has to be checked too, because a point behind the camera can still
                    // project inside that range. The limits 0.03 and 0.97 keep a margin of 3
                    // percent at the borders.
                    const Vec3 at = lens.worldToViewportPoint(point);
                    EXPECT_GT(at.z, 0) << data.model << " " << view.name;
                    EXPECT_THAT(at.x, testing::AllOf(testing::Gt(0.03f), testing::Lt(0.97f)))
                        << data.model << " " << view.name << " " << aspect;
                    EXPECT_THAT(at.y, testing::AllOf(testing::Gt(0.03f), testing::Lt(0.97f)))
                        << data.model << " " << view.name << " " << aspect;
                }
            }
        }
        // The eye is still a child of this bike's pivot. It has to be detached before the bike is
        // destroyed, or it would go with it and the next bike would have no camera.
        eye.setParent(nullptr, false);
        engine::destroy(made.node());
    }
}

TEST_F(BikeRide, TheHeadlightShinesAtNightAndTheMirrorsShowFromQuality2) {
    auto* beam = bike->headlight->getInChildren<render::SpotLight>();
    bike->SetLights(false);
    EXPECT_FALSE(beam->enabled());
    EXPECT_TRUE(bike->headlight->activeSelf());  // the lamp still shows by day
    bike->SetLights(true);
    EXPECT_TRUE(beam->enabled());
    const struct {
        int quality;
        bool shown;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& each : cases) {
        // No frame runs between setting the level and reading the mirrors, so the bike has to
        // react to the change itself and not on its next update.
        app::DataController::qualityLevel(each.quality);
        EXPECT_EQ(bike->mirrors->activeSelf(), each.shown) << each.quality;
    }
}

TEST_F(BikeRide, RidingPastTheTopSpeedFlashesTheExhaustFromQuality1) {
    Node& outlet = *bike->muzzleContainers.at(0);
    auto* flash = outlet.getInChildren<render::ParticleSystem>();
    for (const int quality : {0, 2}) {
        app::DataController::qualityLevel(quality);
        // Stopping the flash first keeps one pass from leaving it playing for the next. Speed and
        // gear are set again as well, because the frame in between changes the speed.
        flash->stop();
        bike->currentSpeed = bike->cachedCarData().upgradedMaxSpeed + 10;
        bike->currentGear = bike->cachedCarData().maxEngineGear;
        frames(1);
        EXPECT_EQ(flash->isPlaying(), quality > 0) << quality;
    }
}

TEST_F(BikeRide, PaintSetsGlossFromTheReflection) {
    const struct { float reflection, gloss; } cases[] = {{0.4f, 0.7f}, {0, 0.5f}, {1, 1}};
    for (const auto& each : cases) {
        app::CarColor color;
        color.reflection = each.reflection;
        bike->setColor(color);
        // Gloss is 0.5 plus half the reflection: 0.4 gives 0.7, and the ends 0 and 1 give 0.5 and
        // 1.
        EXPECT_FLOAT_EQ(bike->bodyColorMat->get<float>("_Gloss"), each.gloss);
    }
    app::CarDecal decal;
    decal.folder = "stripes";
    bike->setDecal(decal);
    EXPECT_EQ(bike->bodyColorMat->shader, render::Shader::PaintWithDecal);
    // The folder name "0" stands for no decal and brings the plain paint shader back; "stripes"
    // above selected the decal shader.
    decal.folder = "0";
    bike->setDecal(decal);
    EXPECT_EQ(bike->bodyColorMat->shader, render::Shader::Paint);
}

/// Setting VELOCREST_PICTURES to a folder draws every bike from three sides and from the saddle.
TEST_F(BikeRide, Pictures) {
    const char* folder = std::getenv("VELOCREST_PICTURES");
    if (!folder) GTEST_SKIP();
    options.width = 640, options.height = 480;
    for (const app::CarData& data : app::loadBikeCatalogue()) {
        // Each bike gets a scene of its own. The restart comes first, then the catalogue and the
        // templates, and after them the bike that is made from them.
        restart();
        render::Quality::level(2);
        Scene::create("application").add<app::ApplicationController>().cars =
            app::loadBikeCatalogue();
        race::defineBikeTemplates();
        auto& made = CarController::InstantiatePlayer(data.model);
        Scene::create("road").add<render::MeshRenderer>(
            art::plane({12, 40}).paint(rgb(0x55585c)).mesh(), render::makeMaterial());
        Scene::create("sky").add<render::MeshRenderer>(
            nullptr, render::makeMaterial({.shader = render::Shader::Sky}));
        Node& eye = Scene::create("camera");
        auto& lens = eye.add<render::Camera>();
        // Whatever is nearer than the near plane is cut away. The small distance keeps the bars
        // and dials in the saddle picture.
        lens.nearClipPlane = 0.05f;
        const struct {
            const char* name;
            Vec3 at;
        } views[] = {
            {"side", {3.6f, 1.0f, 0}}, {"front", {1.2f, 1.2f, 3.2f}}, {"back", {-1.5f, 1.6f, -3}}};
        frames(3);
        for (const auto& view : views) {
            eye.setParent(nullptr, false);
            eye.position(view.at);
            eye.lookAt({0, 0.8f, 0});
            frames(1);
            engine->draw();
            std::ofstream(fmt::format("{}/{}_{}.png", folder, data.model, view.name),
                          std::ios::binary)
                << render::readScreen().encodePng();
        }
        // The saddle picture comes last because it hides the head, which the three pictures from
        // outside need. From here the eye hangs on the bike and its local pose replaces the world
        // position used before.
        made.hideRider(true);
        eye.setParent(made.camPivot.get(), false);
        eye.localPosition(Vec3{0});
        eye.localRotation(noRotation);
        lens.fieldOfView = 70;
        frames(1);
        engine->draw();
        std::ofstream(fmt::format("{}/{}_cockpit.png", folder, data.model), std::ios::binary)
            << render::readScreen().encodePng();
    }
}

}  // namespace

namespace {

using RiderOnBike = BikeRide;

TEST_F(RiderOnBike, FoldsForwardWithSpeedAndStraightensInAWheelie) {
    Node& spine = bike->node().at("spineIK");
    const Vec3 rest = spine.localPosition();
    const float fold = bike->carData().riderFoldFactor * 0.6f;
    // Rides for a time at a fixed speed. The speed is written before each frame because coasting
    // would otherwise take 5 a second, and the fold, which depends on the speed, would drift
    // during the measurement.
    const auto ride = [&](float speed, float seconds) {
        for (int i = 0; i < roundToInt(seconds * 60); ++i) {
            bike->currentSpeed = speed;
            frames(1);
        }
    };
    ride(75, 1);
    // At 75 the spine moves forward by half of the full fold, and at 200 by all of it. rest was
    // copied before the first frame, so both are measured from the upright pose.
    EXPECT_NEAR(spine.localPosition().z - rest.z, fold * 0.5f, 0.01f);
    ride(200, 1);
    EXPECT_NEAR(spine.localPosition().z - rest.z, fold, 0.01f);
    bike->frontLift();
    ride(200, 1);
    // The speed is still held at 200, so returning to the rest position shows that the wheelie
    // overrides the fold.
    EXPECT_NEAR(spine.localPosition().z, rest.z, 0.01f);
}

}  // namespace
