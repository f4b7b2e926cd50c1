/*
 * Plays the menus' music, the case game's music and the interface sounds from one kept controller.
 * Callers use the static functions, or `playMenuSound`, which look up the instance and do nothing
 * without one. The volumes come from `DataController`, read once at the start and followed through
 * its events after that.
 */
#include "app/sound/menu_sound_controller.h"

#include "app/data_controller.h"

namespace app {

namespace {

constexpr float miniGameFadeSeconds = 1;

}  // namespace

void MenuSoundController::awake() {
    keepFirstCopy();
}

void MenuSoundController::onEnable() {
    listen(DataController::sfxVolumeChanged, &MenuSoundController::sfxVolumeChanged);
    listen(DataController::musicVolumeChanged, &MenuSoundController::musicVolumeChanged);
}

void MenuSoundController::start() {
    // The pools must exist before the effects volume is set, since it is written to their sources.
    audioList.build(pool, node(), AudioList::Nodes::perClip);
    musicVolumeChanged(DataController::musicVolume());
    sfxVolumeChanged(DataController::sfxVolume());
}

void MenuSoundController::playFromPool(AudioType audioType) {
    audioList.play(audioType);
}

void MenuSoundController::sfxVolumeChanged(float newVolume) {
    audioList.setVolume(newVolume);
}

void MenuSoundController::musicVolumeChanged(float newVolume) {
    menuMusicSource->volume = miniGameMusicSource->volume = newVolume;
}

void MenuSoundController::startMenuMusic() {
    if (const Ref<MenuSoundController> self = instance()) {
        self->menuMusicSource->stop();
        self->menuMusicSource->play();
    }
}

void MenuSoundController::stopMenuMusic() {
    if (const Ref<MenuSoundController> self = instance()) self->menuMusicSource->stop();
}

void MenuSoundController::startMiniGameMusic() {
    if (const Ref<MenuSoundController> self = instance()) {
        // A fade still running would go on lowering the volume and stop the music that starts
        // here.
        self->miniGameFade.stop();
        // An earlier fade leaves the source almost silent, so the volume is set afresh.
        self->miniGameMusicSource->volume = DataController::musicVolume();
        self->miniGameMusicSource->play();
    }
}

void MenuSoundController::stopMiniGameMusic(bool shouldFade) {
    const Ref<MenuSoundController> self = instance();
    if (!self) return;
    self->miniGameFade.stop();
    if (shouldFade) {
        self->miniGameFade = self->startRoutine(self->fadeOutMiniGameMusic());
    } else {
        self->miniGameMusicSource->stop();
    }
}

Routine MenuSoundController::fadeOutMiniGameMusic() {
    const float end = Time::time() + miniGameFadeSeconds;
    const float from = miniGameMusicSource->volume;
    for (co_await endOfFrame(); Time::time() < end; co_await endOfFrame()) {
        // The seconds left serve directly as the factor, which holds only while
        // `miniGameFadeSeconds` is 1: from a volume of 0.8, with 0.25 seconds left, it gives 0.2.
        // A length of 2 would begin at twice the volume.
        miniGameMusicSource->volume = (end - Time::time()) * from;
    }
    miniGameMusicSource->stop();
}

void playMenuSound(AudioType audioType) {
    if (const Ref<MenuSoundController> self = MenuSoundController::instance()) {
        self->playFromPool(audioType);
    }
}

}  // namespace app
