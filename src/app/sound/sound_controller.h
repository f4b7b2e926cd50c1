#pragma once

#include "app/sound/audio_pool.h"

namespace app {

/// The sound of the race: the bike's engine, nitro, brake and wind, the music, and short sounds.
class SoundController : public SceneSingleton<SoundController> {
public:
    Ref<audio::Source> audioCarEngine, audioCarEngineLoad;
    Ref<audio::Source> audioCarNitroStart, audioCarNitroLoop, audioCarNitroEnd;
    Ref<audio::Source> audioCarBrake, audioWind, audioMusic;
    std::vector<std::string> musicSounds;
    std::vector<AudioPool> pool;

    float sfxVolume = 0, musicVolume = 0;
    float carEngineVolume = 0, carEngineLoadVolume = 0, carEnginePitch = 1, carWindVolume = 0;

    void playFromPool(AudioType audioType);
    void sfxVolumeChanged(float newVolume);
    void musicVolumeChanged(float newVolume);

    /// Chooses the engine's voice and moves the bike's sources onto the bike.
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
    void update() override;

    void gameRestarted();
    void fadeListener(float target);
    void fadeMusic(float from, float to);
    Routine fadeAllSounds(float target);
    Routine tweenSound(Ref<audio::Source> audio, float startVolume, float endVolume,
                       float duration);
    Routine releaseBrake();

    AudioList audioList;
    RoutineHandle audioCarBrakeEnumerator, listenerFade, musicFade;
    engine::RandomGenerator random;
};

}  // namespace app
