/*
 * Creates the sound nodes for the menu and for a race. Each has a controller, child nodes with one
 * audio source apiece for music and lasting sounds, and a catalogue of short effects. The two
 * catalogues are separate, so a kind listed in one is not thereby known to the other controller:
 * HIT is only in the race's, UI_CLICK only in the menu's. COIN_COUNTING is in both and has to be
 * changed in both.
 */
#include "scenes/sound_objects.h"

#include <span>

#include "app/sound/menu_sound_controller.h"
#include "app/sound/sound_controller.h"
#include "art/sound/sounds.h"

namespace scenes {
namespace {

using app::AudioPool, app::AudioType;
namespace sounds = art::sounds;

// Copies the paths in order into strings of their own, for kinds with several clips; an empty
// array gives an empty list.
std::vector<std::string> clips(std::span<const char* const> paths) {
    return {paths.begin(), paths.end()};
}

// Each kind with its clips and the seconds that must pass before it plays again.

std::vector<AudioPool> raceCatalogue() {
    return {
        {AudioType::SMALL_HORN, {sounds::smallHorn}, 0.5f},
        {AudioType::MEDIUM_HORN, {sounds::mediumHorn}, 0.5f},
        {AudioType::BIG_HORN, {sounds::bigHorn}, 0.8f},
        {AudioType::HIT, clips(sounds::hit), 0.1f},
        {AudioType::CRASH, clips(sounds::crash), 0.5f},
        {AudioType::COIN_COUNTING, {sounds::coinCounting}, 0.1f},
        {AudioType::UI_HIGHSCORE, {sounds::highScore}, 0.5f},
        {AudioType::NEAR_PASS, clips(sounds::nearPass), 0.15f},
    };
}

// The waits limit how densely a sound can repeat: 0.02 s lets the minigame tick play up to 50
// times a second, 0.05 s holds clicks to 20, and the crowd waits a full second.
std::vector<AudioPool> menuCatalogue() {
    return {
        {AudioType::COIN_COUNTING, {sounds::coinCounting}, 0.1f},
        {AudioType::COIN_COUNTING_LONG, {sounds::coinCountingLong}, 0.5f},
        {AudioType::UI_POPUP, {sounds::popup}, 0.1f},
        {AudioType::UI_PURCHASE, {sounds::purchase}, 0.2f},
        {AudioType::UI_SPRAY, {sounds::spray}, 0.2f},
        {AudioType::UI_WRENCH, {sounds::wrench}, 0.2f},
        {AudioType::UI_STICKER, {sounds::sticker}, 0.2f},
        {AudioType::UI_SMALL_WIN, {sounds::smallWin}, 0.2f},
        {AudioType::UI_MEDIUM_WIN, {sounds::mediumWin}, 0.2f},
        {AudioType::UI_BIG_WIN, {sounds::bigWin}, 0.2f},
        {AudioType::UI_CAR_WIN, {sounds::bikeWin}, 0.2f},
        {AudioType::UI_TIRE_WIN, {sounds::tireWin}, 0.2f},
        {AudioType::UI_TICKET_SMALL, {sounds::ticketSmall}, 0.2f},
        {AudioType::UI_TICKET_BIG, {sounds::ticketBig}, 0.2f},
        {AudioType::UI_MINIGAMETICK, {sounds::caseTick}, 0.02f},
        {AudioType::UI_CLOCK, {sounds::clock}, 0.5f},
        {AudioType::UI_CLICK, clips(sounds::click), 0.05f},
        {AudioType::AUDIENCE_WIN, {sounds::crowdCheer}, 1},
        {AudioType::AUDIENCE_LOSE, {sounds::crowdGroan}, 1},
        {AudioType::UI_PASSBY, {sounds::passBy}, 0.3f},
        {AudioType::UI_BACK, {sounds::back}, 0.05f},
    };
}

// Each source gets a child node of its own, so the sources can be found by name and do not share a
// node.
audio::Source& addSource(Node& parent, std::string name, const char* clip, bool loop) {
    auto& source = parent.addChild(std::move(name)).add<audio::Source>(clip);
    source.loop = loop;
    return source;
}

}  // namespace

app::MenuSoundController& addMenuSound(Node& root) {
    Node& node = root.addChild("MenuSound");
    auto& sound = node.add<app::MenuSoundController>();
    sound.menuMusicSource = addSource(node, "menuMusic", sounds::menuMusic, true);
    sound.miniGameMusicSource = addSource(node, "miniGameMusic", sounds::caseMusic, true);
    sound.pool = menuCatalogue();
    return sound;
}

app::SoundController& addRaceSound(Node& root) {
    Node& node = root.addChild("Sound");
    auto& sound = node.add<app::SoundController>();
    sound.audioCarEngine = addSource(node, "engine", "Sounds/Car/single_off", true);
    sound.audioCarEngineLoad = addSource(node, "engineLoad", "Sounds/Car/single_on", true);
    // Nitro is in three parts: the start and the end play once, and only the middle loops, so it
    // can last as long as it is needed.
    sound.audioCarNitroStart = addSource(node, "nitroStart", sounds::nitroStart, false);
    sound.audioCarNitroLoop = addSource(node, "nitroLoop", sounds::nitroLoop, true);
    sound.audioCarNitroEnd = addSource(node, "nitroEnd", sounds::nitroEnd, false);
    sound.audioCarBrake = addSource(node, "brake", sounds::brake, true);
    sound.audioWind = addSource(node, "wind", sounds::wind, true);
    // The source starts with the first track, while musicSounds below receives the whole list,
    // that track included.
    sound.audioMusic = addSource(node, "music", sounds::raceMusic[0], true);
    sound.audioListener = node.addChild("listener").add<audio::Listener>();
    sound.musicSounds = clips(sounds::raceMusic);
    sound.pool = raceCatalogue();
    return sound;
}

}  // namespace scenes
