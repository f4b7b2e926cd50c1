/*
 * Runs the sound of a race: engine loops and wind, nitro, brake, music, pooled effects and the
 * listener's overall volume. The engine methods change only shares of the effects volume, and
 * `lateUpdate` turns these into the volumes of the sources at each frame. Wind and music exclude
 * each other: the wind is started only while the music volume is 0. Fades run as routines, those
 * of music and brake on game time, and that of the listener on real time, as it answers the pause
 * events.
 */
#include "app/sound/sound_controller.h"

#include "app/data_controller.h"
#include "race/run/game_controller.h"

namespace app {

namespace {

constexpr float engineShare = 0.5f;       // of the effects volume, for each engine loop
constexpr float musicFadeSeconds = 0.4f;  // in or out
// At 2 a second, a fade from 1 to 0 takes half a second.
constexpr float listenerFadeRate = 2;     // a second of real time, so that it fades while paused
constexpr float brakeReleaseSeconds = 0.3f;
const Vec3 windHeight{0, 1.33f, 0};  // above the bike, where the rider's helmet meets the air

}  // namespace

// The run may fade the music in before this has started: the volumes are known from the outset.
void SoundController::awake() {
    sfxVolume = DataController::sfxVolume();
    musicVolume = DataController::musicVolume();
}

void SoundController::onEnable() {
    listen(DataController::sfxVolumeChanged, &SoundController::sfxVolumeChanged);
    listen(DataController::musicVolumeChanged, &SoundController::musicVolumeChanged);
    listen(race::GameController::gamePaused, &SoundController::fadeOutAllSounds);
    listen(race::GameController::gameResumed, &SoundController::fadeInAllSounds);
    listen(race::GameController::gameRestarted, &SoundController::gameRestarted);
}

void SoundController::start() {
    audioList.build(pool, Scene::create("AudioPool"), AudioList::Nodes::perPool);
    sfxVolumeChanged(DataController::sfxVolume());
    musicVolumeChanged(DataController::musicVolume());
}

void SoundController::lateUpdate() {
    // With an effects volume of 0.8 and a share of 1, a loop plays at 0.4. A new effects volume
    // reaches the loops and the wind here, not in `sfxVolumeChanged`.
    audioCarEngine->volume = sfxVolume * carEngineVolume * engineShare;
    audioCarEngineLoad->volume = sfxVolume * carEngineLoadVolume * engineShare;
    audioWind->volume = sfxVolume * carWindVolume;
}

void SoundController::playFromPool(AudioType audioType) {
    audioList.play(audioType);
}

void SoundController::sfxVolumeChanged(float newVolume) {
    sfxVolume = newVolume;
    audioList.setVolume(newVolume);
}

void SoundController::musicVolumeChanged(float newVolume) {
    musicVolume = newVolume;
    audioMusic->volume = newVolume;
    // `musicVolume` must be set by now, because `startMusic` returns at once while it is 0. A
    // piece already playing goes on with the new volume.
    if (newVolume > 0 && !audioMusic->isPlaying()) startMusic();
    if (newVolume <= 0) audioMusic->stop();
    if (musicVolume == 0) {
        playWind();
    } else {
        audioWind->stop();
    }
}

void SoundController::playWind() {
    if (!audioWind->isPlaying()) audioWind->play();
}

// The engine

void SoundController::setCarEngineSound(std::string_view id, Node& carTransform) {
    const std::string voice = std::string("Sounds/Car/").append(id);
    // "_off" is the loop heard without load and "_on" the one under load, matching `load` in
    // `setCarEngineSoundPitch`.
    audioCarEngine->clip(voice + "_off");
    audioCarEngineLoad->clip(voice + "_on");
    // These sources travel with the bike, each at its origin except the wind. The brake and the
    // music are not moved.
    for (const Ref<audio::Source>& source : {audioCarEngine, audioCarEngineLoad, audioCarNitroStart,
                                             audioCarNitroLoop, audioCarNitroEnd, audioWind}) {
        source->node().setParent(&carTransform, false);
        source->node().localPosition(source == audioWind ? windHeight : Vec3{0});
    }
    if (audioListener) {
        audioListener->node().setParent(&carTransform, false);
        audioListener->node().localPosition(Vec3{0});
    }
}

void SoundController::startCarEngineSound() {
    carEngineVolume = carEngineLoadVolume = 0;
    // Silences the sources at once, as `lateUpdate` may not run before they begin to play. The
    // shares then rise from 0 through `setCarEngineSoundPitch`.
    audioCarEngine->volume = audioCarEngineLoad->volume = 0;
    audioCarEngine->play();
    audioCarEngineLoad->play();
    if (musicVolume != 0) {
        audioWind->stop();
    } else {
        carWindVolume = 0;
        audioWind->volume = 0;
        playWind();
    }
}

void SoundController::stopCarEngineSound() {
    audioCarEngine->stop();
    audioCarEngineLoad->stop();
    audioWind->stop();
}

void SoundController::setCarEngineSoundPitch(float rpm, int /*shift*/, bool load) {
    // The part of the remaining gap closed in this call: 0.2 at 50 frames a second. The method
    // therefore has to be called every frame for the sound to follow the engine.
    const float t = Time::deltaTime() * 10;
    // An `rpm` of 0 aims at a level of 0.5 and a pitch of 0.7, an `rpm` of 1 at a level of 1 and a
    // pitch of 1.2.
    const float half = rpm * 0.5f, level = half + 0.5f;
    // The two loops cross-fade: one moves towards the level while the other moves towards 0.
    carEngineVolume = lerp(carEngineVolume, load ? 0 : level, t);
    carEngineLoadVolume = lerp(carEngineLoadVolume, load ? level : 0, t);
    carEnginePitch = lerp(carEnginePitch, half + 0.7f, t) * Time::timeScale();
    audioCarEngine->pitch = audioCarEngineLoad->pitch = carEnginePitch;
}

void SoundController::fadeInCarEngineVolume() {
    // One step towards a quiet idle, with a level of 0.55 and a pitch of 0.75, so this too needs a
    // call each frame.
    setCarEngineSoundPitch(0.1f, 0, false);
}

void SoundController::fadeOutCarEngineVolume() {
    // The loops play on unheard from the next `lateUpdate`, and a later `setCarEngineSoundPitch`
    // brings them back.
    carEngineVolume = carEngineLoadVolume = 0;
    if (audioWind->isPlaying()) carWindVolume = 0;
}

// Nitro and brake

void SoundController::startNitroSound() {
    // Taken when the nitro starts, since `lateUpdate` keeps only the engine and the wind up to
    // date.
    audioCarNitroStart->volume = audioCarNitroLoop->volume = sfxVolume;
    audioCarNitroStart->play();
    audioCarNitroLoop->play();
}

void SoundController::stopNitroSound() {
    audioCarNitroStart->stop();
    audioCarNitroLoop->stop();
    audioCarNitroEnd->volume = sfxVolume;
    audioCarNitroEnd->play();
}

void SoundController::startBrakeSound() {
    // A release still under way would lower the volume of the new braking and then stop it.
    audioCarBrakeEnumerator.stop();
    audioCarBrakeEnumerator = {};
    audioCarBrake->pitch = random.range(0.9f, 1.1f);
    audioCarBrake->volume = sfxVolume;
    audioCarBrake->play();
}

void SoundController::endBrakeSound() {
    audioCarBrakeEnumerator.stop();
    audioCarBrakeEnumerator = startRoutine(releaseBrake());
}

Routine SoundController::releaseBrake() {
    const float start = Time::time();
    for (float elapsed = 0; elapsed < brakeReleaseSeconds; elapsed = Time::time() - start) {
        co_await endOfFrame();
        // Halfway through, after 0.15 seconds, an effects volume of 0.8 has come down to 0.4.
        audioCarBrake->volume = lerp(sfxVolume, 0, (Time::time() - start) / brakeReleaseSeconds);
    }
    audioCarBrake->stop();
    audioCarBrakeEnumerator = {};
}

// Music

void SoundController::startMusic() {
    if (musicSounds.empty() || musicVolume <= 0) return;
    // The result is used as an index, which relies on `range` leaving out its upper bound.
    const int chosen = random.range(0, int(musicSounds.size()));
    audioMusic->clip(musicSounds[std::size_t(chosen)]);
    audioMusic->play();
}

void SoundController::fadeInMusicVolume() {
    if (!audioMusic->isPlaying()) startMusic();
    startRoutine(fadeMusicIn());
}

void SoundController::fadeOutMusicVolume() {
    // Begins at the volume of the moment, so there is no jump. The piece is not stopped at the
    // end, and `fadeInMusicVolume` then goes on with it instead of choosing another.
    startRoutine(tweenSound(audioMusic, audioMusic->volume, 0, musicFadeSeconds));
}

void SoundController::stopMusic() {
    audioMusic->pause();
}

void SoundController::resumeMusic() {
    audioMusic->play();
}

void SoundController::slowDownAudio() {
    // A time scale of 0.5 plays the music at half speed. The scale is read only once, so this must
    // be called again whenever it changes.
    audioMusic->pitch = Time::timeScale();
}

void SoundController::endSlowDownAudio() {
    audioMusic->pitch = 1;
}

/// Up to the music volume as it stands at each frame, so that a change of it during the fade
/// counts.
Routine SoundController::fadeMusicIn() {
    const float start = Time::time();
    while (Time::time() - start < musicFadeSeconds) {
        co_await endOfFrame();
        audioMusic->volume = lerp(0, musicVolume, (Time::time() - start) / musicFadeSeconds);
    }
    // The last frame seldom falls exactly on the end of the fade, so the final volume is set
    // outright.
    audioMusic->volume = musicVolume;
}

Routine SoundController::tweenSound(Ref<audio::Source> audio, float startVolume, float endVolume,
                                    float duration) {
    const float start = Time::time();
    while (Time::time() - start < duration) {
        co_await endOfFrame();
        // The source may have gone during the wait, so it is tested after each one.
        if (!audio) co_return;
        audio->volume = lerp(startVolume, endVolume, (Time::time() - start) / duration);
    }
    if (audio) audio->volume = endVolume;
}

// The listener

void SoundController::fadeOutAllSounds() {
    fadeListener(0);
}

void SoundController::fadeInAllSounds() {
    fadeListener(sfxVolume);
}

void SoundController::gameRestarted() {
    // Stopped first, or the fade would overwrite the full volume in a later frame.
    listenerFade.stop();
    audio::Listener::volume(1);
}

void SoundController::fadeListener(float target) {
    // A pause undone before its fade has finished turns the fade round.
    listenerFade.stop();
    listenerFade = startRoutine(fadeAllSounds(target));
}

Routine SoundController::fadeAllSounds(float target) {
    float level = audio::Listener::volume();
    // The sign lets one loop serve both ways. From 1 down to 0 it is -1, and the product in the
    // condition stays positive until `level` has reached or passed 0.
    const float direction = level < target ? 1.f : -1.f;
    while (direction * (target - level) > 0) {
        co_await endOfFrame();
        // The condition was checked on this very `level`, so no value beyond the target is ever
        // written; the line after the loop sets the target itself.
        audio::Listener::volume(level);
        level += direction * listenerFadeRate * Time::unscaledDeltaTime();
    }
    audio::Listener::volume(target);
}

}  // namespace app
