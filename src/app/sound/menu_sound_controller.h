#pragma once

#include "app/sound/audio_pool.h"

namespace app {

/// The kept sound of the menus: their music, the case game's, and every scene's interface sounds.
class MenuSoundController : public SceneSingleton<MenuSoundController> {
public:
    Ref<audio::Source> menuMusicSource, miniGameMusicSource;
    std::vector<AudioPool> pool;

    void playFromPool(AudioType audioType);
    void sfxVolumeChanged(float newVolume);
    void musicVolumeChanged(float newVolume);

    // These do nothing where there is no menu sound.
    static void startMenuMusic();
    static void stopMenuMusic();
    static void startMiniGameMusic();
    static void stopMiniGameMusic(bool shouldFade);

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    Routine fadeOutMiniGameMusic();

    AudioList audioList;
    RoutineHandle miniGameFade;
};

/// Plays an interface sound through the menu sound, if there is one.
void playMenuSound(AudioType audioType);

}  // namespace app
