/*
 * Drives the player's bike through a race, from its creation to its resets after a crash or for a
 * new run. InstantiatePlayer() builds the bike and passes it through SetCarProperties() to
 * prepareForGame(), which must fill the gear table before the first frame of riding reads it. Each
 * frame then runs in a fixed order: controls, drag, revolutions, gears, wheelie, pose, movement,
 * and last the road, sound and score. Speed, gear, steering and the wheelie's flags are fields
 * that these steps pass on to one another, so moving a step changes what the later ones see.
 * Input, run status and scores are shared with the rest of the game through static members of
 * other controllers.
 */
#include "race/bike/car_controller.h"
#include "modes/racing/race_data.h"
#include "race/road/level_controller.h"

#include <algorithm>
#include <cmath>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "app/data_controller.h"
#include "app/sound/sound_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "menus/navigation/menu_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "race/bike/exhaust_controller.h"
#include "race/bike/rider_controller.h"
#include "race/camera/camera_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/traffic_controller.h"

namespace race {

using app::ApplicationController, app::DataController, app::GameType;

// With 4 gears and a top of 200 the entries are 0, 40, 80, 120, 160, 200. With one gear or fewer
// they are 0, 20 and the top speed. The entry above the highest gear must exist, because
// rpmForSpeed() and shiftGears() read index gear + 1.
std::vector<float> gearTable(int maxEngineGear, float maxSpeed) {
    const int n = maxEngineGear;
    std::vector<float> table(std::size_t(std::max(n, 1) + 2), 0.f);
    if (n >= 2) {
        for (int i = 0; i <= n + 1; ++i) table[std::size_t(i)] = maxSpeed / float(n + 1) * float(i);
    } else {
        table[1] = 20;
        table[2] = maxSpeed;
    }
    return table;
}

// With gears 40 km/h apart, first gear runs from about 560 at 40 km/h to about 3060 at 80, and
// second from 2025 at 80 to 3025 at 120. The two entries around the gear must differ, or this
// divides by zero.
float rpmForSpeed(const std::vector<float>& s, int gear, float speed) {
    const auto g = std::size_t(gear);
    if (gear <= 1) return (speed - s[1] + 1) / (s[2] - s[1]) * 2500 + 500;
    return (speed - s[g] + 1) / (s[g + 1] - s[g]) * 1000 + 2000;
}

// The bounds are exclusive, so a bike exactly on the line between two lanes is in neither. The
// caller passes the previous lane as `otherwise`, which then stays current.
int laneIndexAt(float x, int otherwise) {
    const auto& lanes = TrafficController::lanePositions;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const float half = TrafficController::laneHalfWidth;
        if (lanes[i] - half < x && x < lanes[i] + half) return int(i);
    }
    return otherwise;
}

// Grows with the cube of the speed: 1 point a frame at 100 km/h and 8 at 200, but nothing at 60 or
// below. Slow motion scales it down.
float speedScoreGain(float speed, float timeScale) {
    return speed > 60 ? timeScale * speed * speed * speed * 0.000001f : 0.f;
}

CarController& CarController::InstantiatePlayer(const std::string& model) {
    Node& made = Templates::instantiate("Cars/" + model);
    made.localScale(Vec3{1.1f});
    auto& bike = made.require<CarController>();
    SetCarProperties(bike);
    return bike;
}

// The type has to be set before prepareForGame(), which starts the engine's sound for a player
// only.
void CarController::SetCarProperties(CarController& carController) {
    const app::CarData& data = carController.carData();
    carController.halfWidth = data.size.x * 0.5f;
    carController.halfLength = data.size.y * 0.5f;
    carController.carType = CarType::PLAYER;
    carController.setColor(data.lastSelectedColor());
    carController.setDecal(data.lastSelectedDecal());
    carController.setTires(data.lastSelectedTire());
    carController.prepareForGame();
}

app::CarData& CarController::carData() const {
    return ApplicationController::getCarWithModel(model);
}

const app::CachedCarData& CarController::cachedCarData() {
    if (!cached) cached = std::make_shared<const app::CachedCarData>(carData());
    return *cached;
}

void CarController::prepareForGame() {
    const app::CarData& data = carData();
    inGame = true;
    carTransform = node();
    hasExtraLife = data.hasExtraLife;
    startLaneIndex = 2;
    // Only missions choose the side by the traffic's direction; the other game types start in lane
    // 2.
    if (*ApplicationController::currentGameType == GameType::Missions) {
        startLaneIndex = DataController::trafficDirRight() ? 2 : 1;
    }
    xRotationFactor = data.xRotationFactor;
    // Each upgrade level adds 250 * 0.03 = 7.5, so a handling of 100 at level 2 gives 115.
    upgradedStrafeSpeed = data.handling + float(data.handlingUpgradeLevel()) * 250 * 0.03f;
    currentStrafeSpeed = upgradedStrafeSpeed;
    // Collected before SetRider() seats the rider, whose parts blink through riderController. A
    // part listed in both would be flipped twice and seem not to blink.
    renderers.clear();
    for (auto* each : node().getAllInChildren<render::MeshRenderer>()) renderers.push_back(each);
    soundController = app::SoundController::instance();
    if (carType == CarType::PLAYER && soundController) {
        soundController->setCarEngineSound(cachedCarData().engineSoundID, node());
        soundController->startCarEngineSound();
        soundController->fadeInCarEngineVolume();
    }
    speedAtGears = gearTable(cachedCarData().maxEngineGear, cachedCarData().upgradedMaxSpeed);
    // Outside multiplayer the slowest riding speed is where first gear begins, for example 40 in a
    // table of 4 gears up to 200. Multiplayer keeps the value already in baseSpeed.
    if (*ApplicationController::currentGameType != GameType::Multiplayer) {
        baseSpeed = speedAtGears[1];
    }
    currentSpeed = baseSpeed;
    fitExhausts();
    SetLights(*ApplicationController::currentWeatherType == app::WeatherType::Night);
    // The listener set in onEnable() reacts to changes, so the present level is applied here by
    // hand.
    qualityChanged(DataController::qualityLevel());
    SetRider();
}

// Every outlet gets its own flash and its own flame as children, and they are kept in two lists
// for playMuzzle() and the turnExhaust methods.
void CarController::fitExhausts() {
    for (const Ref<Node>& outlet : muzzleContainers) {
        Node& muzzle = Templates::instantiate("Effects/muzzle", outlet.get());
        muzzleParticleSystems.push_back(muzzle.getInChildren<render::ParticleSystem>());
        Node& exhaust = Templates::instantiate("Effects/exhaust", outlet.get());
        exhaustControllers.push_back(exhaust.getInChildren<ExhaustController>());
    }
}

void CarController::onEnable() {
    listen(DataController::qualityChanged, &CarController::qualityChanged);
}

// A run that is neither paused nor INGAME still moves the bike: applyControls() then ignores the
// input, and the bike rolls on at the speed it has.
void CarController::update() {
    if (*menus::MenuController::menuState != app::MenuState::INGAME) return;
    if (*GameController::gameStatus == app::GameStatus::PAUSED) return;
    if (carType == CarType::PLAYER) {
        UpdatePlayer();
        recordData();
    } else {
        UpdateOpponent();
    }
}

// The ride

void CarController::UpdatePlayer() {
    // A frame of no time (a tutorial card) would divide by it: everything stays as it was.
    if (Time::deltaTime() <= 0) return;
    // Returning here skips controls, gears, score and the loop of the road, but update() still
    // calls recordData() afterwards.
    if (carStatus == CarStatus::CRASHED || hasFinishedDuel()) {
        rollOut();
        return;
    }
    const float previousSpeed = currentSpeed;
    applyControls();
    // Drag of 5 km/h per second works under throttle too, so the net gain is that much less than
    // applyThrottle() adds.
    if (currentSpeed > baseSpeed) currentSpeed -= 5 * Time::deltaTime();
    // Taken before the shift, so the frame that changes gear still shows the old gear's
    // revolutions.
    currentRPM = rpmForSpeed(speedAtGears, currentGear, currentSpeed);
    shiftGears();
    // A gain of 100 km/h per second counts as 1. The smoothed value tips the body in
    // updateWheelie().
    const float change = (currentSpeed - previousSpeed) / (Time::deltaTime() * 100);
    acceleration = lerp(acceleration, clamp(change, -1, 1), Time::deltaTime() * 5);
    updateWheelie();
    poseBody();
    const Vec3 at = getPosition();
    // At 100 km/h the bike covers 50 units a second. Full steering with a strafe speed of 100
    // moves it 8 units a second sideways.
    moveTo({at.x + Time::deltaTime() * steeringAngle * currentStrafeSpeed * 0.08f, 0,
            at.z + currentSpeed * speedFactor * Time::deltaTime()});
    setDrivingDinamics();
    checkRoadCollission();
    if (*GameController::gameStatus == app::GameStatus::INGAME) {
        updateSound(previousSpeed);
        setDrivingValues();
    }
}

/// Past the room's distance the ride is over: the bike rolls to a stop whatever is pressed.
bool CarController::hasFinishedDuel() {
    if (!GameController::isDuel()) return false;
    const auto& match = *modes::MultiplayerConnection::GameData;
    return match && match->SelfFinished;
}

// Loses 200 km/h per second, so from 100 km/h it stands still after half a second, about 12 units
// on. The floor of 0 keeps it from rolling backwards.
void CarController::rollOut() {
    totalGasDuration = 0;
    if (bodyTransform) bodyTransform->localRotation(noRotation);
    node().position(getPosition() + Vec3{0, 0, currentSpeed} * Time::deltaTime() * speedFactor);
    if (currentSpeed > 0) currentSpeed = std::max(currentSpeed - 200 * Time::deltaTime(), 0.f);
}

void CarController::applyControls() {
    if (*GameController::gameStatus != app::GameStatus::INGAME) return;
    steeringAngle = *InputController::steeringAngle;
    // A full wheelie leaves a quarter of the steering; halfway up, 1 - 0.75 * 0.5 leaves 62.5
    // percent.
    if (frontLifting || frontLifted || frontLiftDowning) {
        steeringAngle *= 1 - 0.75f * frontLiftDuration;
    }
    // The brake is tested first, so it wins over the throttle and the nitro button when both are
    // held.
    if (*InputController::isBrakePressed) {
        totalGasDuration = 0;
        currentSpeed -= cachedCarData().upgradedBraking * Time::deltaTime();
        // The floor also lifts a slower bike up to baseSpeed. During a small hit it is left out,
        // so that braking does not push the bike back up to that speed.
        if (carStatus != CarStatus::SMALL_HIT) currentSpeed = std::max(currentSpeed, baseSpeed);
        turnStopsOn();
    } else if (*InputController::isGasPressed || *GameController::isNitroDown) {
        totalGasDuration += Time::deltaTime();
        maxGasDuration = std::max(maxGasDuration, totalGasDuration);
        turnStopsOff();
        applyThrottle();
    } else {
        totalGasDuration = 0;
        turnStopsOff();
    }
}

void CarController::applyThrottle() {
    const float u = currentSpeed;
    const float a = *GameController::isNitroActive ? 4.f : 1.f;
    const float gain = cachedCarData().upgradedAcceleration, top = cachedCarData().upgradedMaxSpeed;
    const float dt = Time::deltaTime();
    const int g = currentGear;
    if (cachedCarData().maxEngineGear <= 1) {
        // The gain cancels out here: the closer to the top, the slower the climb. The extra 20
        // leaves 20 / 3.5 = 5.7 km/h per second at the top itself, just above the drag of 5, so
        // the top can be reached.
        currentSpeed += a * dt * (gain / 3.5f) * ((top - currentSpeed + 20) / gain);
    } else if (g == 1) {
        currentSpeed += a * dt * gain;
    } else {
        // Integer division makes the divisors 3, 4, 6 and 7 for gears 2 to 5, so each higher gear
        // pulls more weakly.
        const float step = a * dt * gain / float(g + g / 2);
        currentSpeed += isTurningHard() ? step * 0.5f : step;
    }
    // Nitro may exceed the top by 50. Once it ends, throttle holds the extra speed without adding
    // to it, and the drag in UpdatePlayer() wears it off, the full 50 in about ten seconds.
    if (*GameController::isNitroActive) {
        currentSpeed = std::min(currentSpeed, top + 50);
    } else if (u <= top && currentSpeed > top) {
        currentSpeed = top;
    } else if (u > top) {
        currentSpeed = u;
    }
}

// Reads the steering after the wheelie has damped it, so in a full wheelie, where it is at most
// 0.25, no turn counts as hard.
bool CarController::isTurningHard() const {
    return currentGear >= 3 && std::abs(steeringAngle) > 0.3f;
}

// Moves by at most one gear in each direction a frame. The 20 km/h margin stops the gears from
// flickering: if third begins at 120, the bike shifts up above 120 and back down only below 100.
void CarController::shiftGears() {
    const int topGear = std::max(cachedCarData().maxEngineGear, 1);
    if (currentSpeed > speedAtGears[std::size_t(currentGear + 1)]) {
        if (currentGear < topGear) ++currentGear;
        playMuzzle();
    }
    if (currentSpeed < speedAtGears[std::size_t(currentGear)] - 20) {
        if (currentGear > 1) --currentGear;
        playMuzzle();
    }
}

// frontLiftDuration is a position on the curves, not a clock: it rises to 1 in one second and
// falls back in about 0.77. A wheelie broken off halfway comes down from the position it had
// reached.
void CarController::updateWheelie() {
    const float dt = Time::deltaTime();
    if (frontLifting) {
        frontLiftDuration += dt;
        frontLiftAngle = frontLiftCurve.evaluate(frontLiftDuration);
        if (frontLiftDuration >= 1) {
            frontLifting = false;
            frontLifted = true;
            frontLiftDuration = 1;
        }
    } else if (frontLiftDowning) {
        frontLiftDuration -= 1.3f * dt;
        frontLiftAngle = frontLiftDownCurve.evaluate(frontLiftDuration);
        if (frontLiftDuration <= 0) {
            frontLiftDowning = false;
            frontLiftDuration = 0;
        }
    } else if (!frontLifted) {
        float x = acceleration;
        // Without a wheelie the body follows the acceleration, ignoring anything within 0.3. An
        // acceleration of 0.8 gives 0.5, and -0.8 gives only -0.1, so braking dips the nose far
        // less.
        x = x > 0.3f ? x - 0.3f : x < -0.3f ? (x + 0.3f) * 0.2f : 0.f;
        frontLiftAngle = lerp(frontLiftAngle, x, dt * 10);
    }
    // The opponent's lift shows in its body alone.
    if (pivotOrbit && carType != CarType::OPPONENT) {
        pivotOrbit->localRotation(
            engine::lerp(pivotOrbit->localRotation(), euler(frontLiftAngle * 25, 0, 0), dt * 30));
    }
}

void CarController::poseBody() {
    const float dt = Time::deltaTime(), v = currentSpeed;
    // The handlebar turns further at low speed: 15 degrees at full steering up to 50 km/h, 5 from
    // 150 on. A speed of 0 divides to infinity, which the clamp brings back to 3.
    const float yRotationAngle = steeringAngle * clamp(150 / v, 1, 3) * 5;
    // The lean works the other way: half of it up to 75 km/h, all of it from 150.
    const float zRotationAngle = -steeringAngle * xRotationFactor * clamp(v / 150, 0.5f, 1);
    const Quat targetRotation = euler(frontLiftAngle * -35, 0, zRotationAngle);
    if (bodyTransform) {
        bodyTransform->localRotation(
            engine::lerp(bodyTransform->localRotation(), targetRotation, dt * 10));
        const Vec3 at = bodyTransform->localPosition();
        bodyTransform->localPosition(lerp(at, Vec3{zRotationAngle * 0.01f, at.y, at.z}, dt * 10));
    }
    if (shadowGameTransform) {
        const Vec3 at = shadowGameTransform->localPosition();
        // The shadow shifts three quarters as far as the body: a lean of 30 degrees moves the body
        // 0.3 and the shadow 0.225.
        shadowGameTransform->localPosition(
            lerp(at, Vec3{zRotationAngle * 0.0075f, 0.01f, at.z}, dt * 10));
    }
    if (steeringTransform) {
        const Vec3 angles = steeringTransform->localEulerAngles();
        steeringTransform->localEulerAngles({angles.x, yRotationAngle, angles.z});
    }
}

void CarController::moveTo(Vec3 position) {
    // The step must be taken before the position is overwritten, since the heading comes from it.
    const Vec3 step = position - getPosition();
    node().position(position);
    // Adding the forward axis to the unit step halves the turn: a bike moving at 45 degrees to the
    // road faces 22.5.
    const Vec3 look = engine::normalized(step) + Vec3{0, 0, 1};
    node().rotation(
        engine::slerp(node().rotation(), engine::lookRotation(look), Time::deltaTime() * 5));
}

void CarController::setDrivingDinamics() {
    const float turn = currentSpeed * speedFactor * Time::deltaTime() / originalTireHeight * 20;
    for (const Ref<Node>& tire : tires) {
        if (tire) tire->rotate({turn, 0, 0});
    }
    // The opponent needs its wheels turned and nothing more; the player's wrapAround() takes it
    // round the loop.
    if (carType == CarType::OPPONENT) return;
    if (carStatus == CarStatus::BLINKING) updateBlink();
    currentLaneIndex = laneIndexAt(getPosition().x, currentLaneIndex);
    wrapAround();
}

void CarController::wrapAround() {
    const LevelController* road = LevelController::instance().get();
    const float loop = road ? road->levelLength : 0;
    if (loop <= 0 || getPosition().z < loop + 20) return;
    // Adding the loop to the total while taking it off the position keeps getDistance() steady. On
    // a loop of 1000, a bike at 1020.5 goes to 20.5 with 1000 in the total.
    totalDistance += loop;
    node().position(node().position() - Vec3{0, 0, loop});
    // The opponent's ride is measured along the same looping road.
    if (CarController* opponent = (*GameController::opponentController).get()) {
        opponent->totalDistance = totalDistance;
        opponent->node().position(opponent->getPosition() - Vec3{0, 0, loop});
    }
    if (TrafficController* traffic = TrafficController::instance().get()) traffic->moveToStart();
    // The finish comes into the next loop of the road; one at its very end stands on the second
    // pass of the road's layout, which the bike reaches before it goes round again.
    const float finish = finishDistance();
    // With a finish at 2500 and a loop of 1000, the first wrap leaves 1500 to go and shows
    // nothing; the second leaves 500, and the line is placed there.
    if (finish > 0 && loop >= finish - totalDistance) {
        if (GameController* run = GameController::instance().get()) {
            run->showFinishLine(finish - totalDistance);
        }
    }
}

/// Metres from the start to the finish line; 0 for a ride that has none.
float CarController::finishDistance() {
    if (GameController::isDuel()) {
        return float(modes::MultiplayerConnection::SelectedRoomType->TargetDistance) * 1000;
    }
    const modes::RaceData* race = GameController::currentRace();
    // An elimination race has no line to cross, so it counts as having no finish, like a ride
    // without a race.
    if (!race || race->raceMode == app::RaceMode::Elimination) return 0;
    return race->distance;
}

void CarController::updateBlink() {
    if (blink.advance(Time::deltaTime())) {
        for (const auto& each : renderers) {
            if (each) each->enabled(!each->enabled());
        }
        if (riderController) riderController->ToggleRenderers();
    }
    if (blink.isOver()) makeVulnerable();
}

void CarController::updateSound(float previousSpeed) {
    if (!soundController) return;
    const float top = cachedCarData().upgradedMaxSpeed;
    // At top speed the drag leaves the bike a little under the top and no longer gaining, so the
    // margin of 3 keeps the engine sounding under load.
    const bool load = currentSpeed >= top - 3 || (previousSpeed < currentSpeed && !isTurningHard());
    soundController->setCarEngineSoundPitch(currentRPM / maxRPM, currentGear, load);
    soundController->carWindVolume = clamp(currentSpeed / 150 - 0.5f, 0, 0.5f);
}

void CarController::setDrivingValues() {
    const float dt = Time::deltaTime();
    if (currentSpeed >= GameController::highSpeed) GameController::finalHighspeedDuration += dt;
    if (frontLifted) GameController::finalFrontliftDuration += dt;
    if (*ApplicationController::currentGameType == GameType::Missions &&
        *ApplicationController::currentLaneType == app::LaneType::Twoway) {
        const float x = getPosition().x;
        const bool right = DataController::trafficDirRight();
        // Half a unit on either side of the middle counts as the right side. Returning there
        // clears the current stretch, while the run's total keeps adding up.
        if ((right && x < -0.5f) || (!right && x > 0.5f)) {
            GameController::currentOppositeLaneDuration += dt;
            GameController::finalWrongLaneDuration += dt;
        } else {
            GameController::currentOppositeLaneDuration = 0;
        }
    }
    GameController::selfScore += speedScoreGain(currentSpeed, Time::timeScale());
}

// What the run asks of it

void CarController::frontLift() {
    // At most one of the three wheelie flags is set at a time; updateWheelie() and the steering
    // rely on it.
    frontLifting = true;
    frontLiftDowning = frontLifted = false;
}

void CarController::frontLiftDown() {
    frontLifting = frontLifted = false;
    frontLiftDowning = true;
}

void CarController::turnExhaustOn() {
    for (const auto& each : exhaustControllers) {
        if (each) each->TurnOn();
    }
}

void CarController::turnExhaustOff() {
    for (const auto& each : exhaustControllers) {
        if (each) each->TurnOff();
    }
}

void CarController::turnStopsOn() {
    if (inGame && stoplight) stoplight->setActive(true);
}

void CarController::turnStopsOff() {
    if (inGame && stoplight) stoplight->setActive(false);
}

void CarController::playMuzzle() {
    // The lowest quality level shows no flashes.
    if (DataController::qualityLevel() <= 0) return;
    for (const auto& each : muzzleParticleSystems) {
        if (each) each->play();
    }
}

// Switches on everything except the light parts named here, which a new run starts without.
void CarController::showRenderers() {
    static constexpr std::string_view hiddenAtStart[] = {"light_ground", "far_lights", "stop_left",
                                                         "stop_right", "stop_middle"};
    for (const auto& each : renderers) {
        if (!each) continue;
        const bool hidden =
            std::ranges::find(hiddenAtStart, each->node().name) != std::end(hiddenAtStart);
        each->enabled(!hidden);
    }
}

/// The blink flips the rider's parts one by one; whatever flip it ends on, the rider is back whole.
void CarController::showRider() {
    if (riderController) riderController->HideRider(!riderController->isVisible());
}

void CarController::resetCar() {
    // Pending routines and delayed calls go first, so that none left from the last run can alter
    // the fresh state.
    stopAllRoutines();
    cancelInvoke();
    showRenderers();
    showRider();
    turnStopsOff();
    realignPosition(true);
    currentSpeed = baseSpeed;
    currentStrafeSpeed = upgradedStrafeSpeed;
    blink = {};
    totalDistance = totalGasDuration = 0;
    frontLifting = frontLiftDowning = frontLifted = false;
    currentGear = 1;
    steeringAngle = 0;
    hasExtraLife = carData().hasExtraLife;
    currentLaneIndex = startLaneIndex;
    carStatus = CarStatus::NORMAL;
    if (auto camera = CameraController::instance()) camera->resetCamera();
}

// Unlike resetCar() it keeps the distance ridden and the place along the road. The blinking state
// makes setDrivingDinamics() run the blink, whose end calls makeVulnerable().
void CarController::realignCar() {
    carStatus = CarStatus::BLINKING;
    turnStopsOff();
    realignPosition(false);
    currentSpeed = baseSpeed;
    currentGear = 1;
    currentStrafeSpeed = upgradedStrafeSpeed;
    if (auto traffic = TrafficController::instance()) traffic->resetAllPoliceAIs();
    if (auto camera = CameraController::instance()) camera->resetCamera();
    if (soundController) soundController->startCarEngineSound();
}

// Changes the place only; the heading stays, and moveTo() straightens it over the next frames.
// startLaneIndex must be a valid index into the lanes.
void CarController::realignPosition(bool resetZ) {
    const float z = resetZ ? 0 : getPosition().z;
    node().position({TrafficController::lanePositions[std::size_t(startLaneIndex)], 0, z});
}

void CarController::makeInvulnerable() {
    carStatus = CarStatus::BLINKING;
    turnStopsOff();
}

void CarController::makeVulnerable() {
    // The blink may end on a hidden flip, so every part is switched on outright rather than
    // flipped once more.
    for (const auto& each : renderers) {
        if (each) each->enabled(true);
    }
    showRider();
    turnStopsOn();
    blink = {};
    if (auto camera = CameraController::instance()) camera->resetCamera();
    carStatus = CarStatus::NORMAL;
}

void CarController::stopCar() {
    // With the strafe speed at 0 too, steering cannot slide a stopped bike sideways. resetCar()
    // and realignCar() restore it from upgradedStrafeSpeed.
    currentSpeed = currentStrafeSpeed = 0;
    if (soundController) soundController->fadeOutCarEngineVolume();
}

}  // namespace race
