#pragma once

#include "app/sound/audio_pool.h"

namespace app {

/// The kept sound of the menus: their music, the case game's, and every scene's interface sounds.
/// Made in the menu scene; the first copy is kept for good and later ones remove themselves.
class MenuSoundController : public SceneSingleton<MenuSoundController> {
public:
    // Set by the scene.
    Ref<audio::Source> menuMusicSource, miniGameMusicSource;
    std::vector<AudioPool> pool;

    void playFromPool(AudioType audioType);
    void sfxVolumeChanged(float newVolume);
    /// Sets both pieces' volume and starts or stops neither: at 0 the music goes on unheard.
    void musicVolumeChanged(float newVolume);

    // These do nothing where there is no menu sound.
    /// From its beginning.
    static void startMenuMusic();
    static void stopMenuMusic();
    static void startMiniGameMusic();
    /// `shouldFade`: over a second of game time; else at once.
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
