#pragma once

#include <string_view>

#include "app/sound/audio_pool.h"

namespace app {

/// The sound of the race: the bike's engine, nitro, brake and wind, the music, and short sounds.
/// Volumes are shares of full, 0 to 1.
class SoundController : public SceneSingleton<SoundController> {
public:
    // Set by the scene. The engine's two loops are coasting and under load.
    Ref<audio::Source> audioCarEngine, audioCarEngineLoad;
    Ref<audio::Source> audioCarNitroStart, audioCarNitroLoop, audioCarNitroEnd;
    Ref<audio::Source> audioCarBrake, audioWind, audioMusic;
    Ref<audio::Listener> audioListener;    // rides on the bike with the engine
    std::vector<std::string> musicSounds;  // clip paths; a run plays one of them
    std::vector<AudioPool> pool;

    float sfxVolume = 0, musicVolume = 0;  // the player's, from the data store
    // The engine's mix, before the effects volume.
    float carEngineVolume = 0, carEngineLoadVolume = 0, carWindVolume = 0;
    float carEnginePitch = 1;  // with the time scale in it

    void playFromPool(AudioType audioType);
    void sfxVolumeChanged(float newVolume);
    void musicVolumeChanged(float newVolume);

    /// Chooses the engine's voice ("Sounds/Car/" + id + "_off" and "_on") and moves the engine,
    /// nitro and wind sources and the listener onto the bike.
    void setCarEngineSound(std::string_view id, Node& carTransform);
    void startCarEngineSound();
    void stopCarEngineSound();
    /// One frame's step of the engine's mix; `rpm` is a share of the maximum.
    void setCarEngineSoundPitch(float rpm, int shift, bool load);
    void fadeInCarEngineVolume();
    /// Silences the engine until the next steps of the mix bring it back.
    void fadeOutCarEngineVolume();
    /// The wind is heard only while the music is off.
    void setWindSoundVolume(float vol) { carWindVolume = vol; }

    void startNitroSound();
    void stopNitroSound();
    void startBrakeSound();
    void endBrakeSound();

    void startMusic();
    void fadeInMusicVolume();
    void fadeOutMusicVolume();
    void stopMusic();
    void resumeMusic();
    void slowDownAudio();
    void endSlowDownAudio();

    void fadeOutAllSounds();
    void fadeInAllSounds();

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;

    void gameRestarted();
    void fadeListener(float target);
    void playWind();
    Routine fadeAllSounds(float target);
    Routine fadeMusicIn();
    Routine tweenSound(Ref<audio::Source> audio, float startVolume, float endVolume,
                       float duration);
    Routine releaseBrake();

    AudioList audioList;
    RoutineHandle audioCarBrakeEnumerator, listenerFade;
    engine::RandomGenerator random{0x50a2d};  // what is only heard has a generator of its own
};

}  // namespace app
