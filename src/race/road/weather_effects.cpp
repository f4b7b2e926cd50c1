/*
 * Keeps rain and snow emitters ahead of the bike, matches their density to the quality setting,
 * and runs lightning flashes and looping scenery. Rain and snow look up their parts once, on
 * whichever comes first of start and a quality change, and then follow the bike frame by frame.
 * Lightning is a chain: Show starts the flash routine, whose last step schedules Show again.
 */
#include "race/road/weather_effects.h"

#include "app/data_controller.h"
#include "engine/audio/source.h"
#include "engine/render/particles.h"
#include "race/bike/car_controller.h"
#include "race/camera/camera_controller.h"
#include "race/run/game_controller.h"

namespace race {

using app::DataController;

namespace {

struct RainRates {
    float rain, spray;
};

// A level outside 1 to 3 takes the default, the lightest rain.
RainRates rainAt(int level) {
    switch (level) {
        case 1: return {1500, 300};
        case 2: return {2000, 500};
        case 3: return {3000, 1000};
        default: return {500, 200};
    }
}

float snowAt(int level) {
    switch (level) {
        case 1: return 1500;
        case 2: return 1000;
        case 3: return 3000;
        default: return 500;
    }
}

/// Drops and flakes on the lens are left out at the lowest quality.
bool lensEffectsAt(int level) {
    // These are the levels that rainAt and snowAt list by name, so their default case goes with a
    // clear lens.
    return level >= 1 && level <= 3;
}

CameraController* lens() {
    return CameraController::instance().get();
}

/// Where a weather effect hangs: above the road, ahead of the bike by more as it speeds up.
Vec3 aheadOf(const CarController& bike) {
    // With the bike at z 500 and a speed of 100 this gives z 500 + 10 + 12 = 522. The x of 0
    // ignores the bike's place across the road.
    return {0, 10, bike.getPosition().z + 10 + bike.currentSpeed * 0.12f};
}

}  // namespace

// Rain

void RainController::findParts() {
    // Both start and SetQuality come through here, so the flag keeps the second call from
    // repeating the work. The bike is read this once: it must exist by then, or update has nothing
    // to follow.
    if (isFound) return;
    isFound = true;
    node().localRotation(noRotation);
    if (!myParticleSystem) myParticleSystem = node().get<render::ParticleSystem>();
    carController = *GameController::carController;
}

void RainController::onEnable() {
    listen(DataController::qualityChanged, &RainController::SetQuality);
    listen(DataController::sfxVolumeChanged, &RainController::volumeChanged);
}

void RainController::start() {
    findParts();
    // The events tell of changes, so the values in force at the start have to be read here.
    SetQuality(DataController::qualityLevel());
    volumeChanged(DataController::sfxVolume());
}

void RainController::SetQuality(int level) {
    findParts();
    const RainRates rates = rainAt(level);
    if (myParticleSystem) myParticleSystem->emissionRate = rates.rain;
    if (spitParticleSystem) spitParticleSystem->emissionRate = rates.spray;
    if (CameraController* camera = lens()) camera->showWaterDrops(lensEffectsAt(level));
}

void RainController::volumeChanged(float newVolume) {
    auto* noise = node().get<audio::Source>();
    if (!noise) return;
    noise->volume = newVolume;
    // Playing is tested first so that a change from 0.4 to 0.6 alters the loudness without
    // starting the clip again. At 0 the source is stopped, not left running in silence.
    if (newVolume > 0 && !noise->isPlaying()) noise->play();
    if (newVolume == 0 && noise->isPlaying()) noise->stop();
}

void RainController::update() {
    const CarController* bike = carController.get();
    if (!bike) return;
    node().position(aheadOf(*bike));
    // The minus sends the drops back towards the bike: at a speed of 100 they start at -50.
    if (myParticleSystem) myParticleSystem->startSpeed = bike->currentSpeed * -0.5f;
}

// Snow

void SnowController::findParts() {
    if (isFound) return;
    isFound = true;
    node().localRotation(noRotation);
    if (!myParticleSystem) myParticleSystem = node().get<render::ParticleSystem>();
    carController = *GameController::carController;
}

void SnowController::onEnable() {
    listen(DataController::qualityChanged, &SnowController::SetQuality);
}

void SnowController::start() {
    findParts();
    SetQuality(DataController::qualityLevel());
}

void SnowController::SetQuality(int level) {
    findParts();
    if (myParticleSystem) myParticleSystem->emissionRate = snowAt(level);
    if (CameraController* camera = lens()) camera->showSnowDrops(lensEffectsAt(level));
}

// Runs in the late update so that the emitter is placed after the frame's ordinary updates.
void SnowController::lateUpdate() {
    const CarController* bike = carController.get();
    if (!bike) return;
    node().position(aheadOf(*bike));
    if (myParticleSystem) myParticleSystem->startSpeed = bike->currentSpeed * -0.4f;
}

// Lightning

void LightningController::start() {
    myAudio = node().get<audio::Source>();
    invoke(&LightningController::Show, noise.range(5.f, 10.f), "Show");
}

void LightningController::Show() {
    startRoutine(flash());
}

// Lit for 0.1 s, dark for 0.1 s, lit for 0.05 s, then dark until the next Show in 5 to 10 s. The
// second flash draws anew, so it may light another node.
Routine LightningController::flash() {
    light(true);
    co_await seconds(0.1f);
    darken();
    co_await seconds(0.1f);
    light(false);
    co_await seconds(0.05f);
    darken();
    invoke(&LightningController::Show, noise.range(5.f, 10.f), "Show");
}

void LightningController::light(bool thunder) {
    if (!lightnings.empty()) {
        const auto& chosen = lightnings[std::size_t(noise.range(0, int(lightnings.size())))];
        if (chosen) chosen->setActive(true);
    }
    if (CameraController* camera = lens()) camera->showLightning(true);
    if (thunder && myAudio && DataController::sfxVolume() > 0 && !lightningSounds.empty()) {
        myAudio->playOneShot(
            lightningSounds[std::size_t(noise.range(0, int(lightningSounds.size())))]);
    }
}

void LightningController::darken() {
    // The node that light chose is not remembered, so all of them are put out.
    for (const auto& each : lightnings) {
        if (each) each->setActive(false);
    }
    if (CameraController* camera = lens()) camera->showLightning(false);
}

// Moving scenery

void LocomotiveController::start() {
    if (startPos) node().position(startPos->position());
    invoke(&LocomotiveController::StartMove, startDelay, "StartMove");
}

void LocomotiveController::update() {
    if (!move || !startPos || !endPos) return;
    const Vec3 end = endPos->position();
    // Tested before the step, so the arrival is seen for a frame; the next frame jumps to the
    // start and moves on from there at once.
    if (glm::distance(node().position(), end) < 0.01f) node().position(startPos->position());
    node().position(moveTowards(node().position(), end, speed * Time::deltaTime()));
}

}  // namespace race
