/*
 * Drives the race and menu sound controllers and checks them in two ways: by the state of their
 * sources, and by recording the mix and measuring peaks or pitch. Clips are registered first, then
 * volumes are set, then a scene builds the controller, which picks those volumes up. Later volume
 * changes reach the live controller through the same setters. Time moves on only as the tests run
 * frames, so fades and revs are checked at chosen moments.
 */
#include <algorithm>
#include <cmath>

#include "app/data_controller.h"
#include "app/sound/menu_sound_controller.h"
#include "app/sound/sound_controller.h"
#include "art/sound/sounds.h"
#include "engine/audio/mixer.h"
#include "race/run/game_controller.h"
#include "scenes/sound_objects.h"
#include "support/engine_test.h"

namespace {

using app::AudioPool, app::AudioType, app::DataController;
using audio::Listener, audio::Samples, audio::Source;

/// Sound with every clip of the game, and ears on what the mix sounds like.
class SoundTest : public EngineTest {
protected:
    // Clips have to be registered before a source is given one by path. This base constructor runs
    // before those of the derived fixtures, so SoundMenu can load its scene in its own.
    SoundTest() { art::defineSounds(); }

    // Records a whole number of frames at 60 a second, so 0.5 s is 30 frames. The callback runs
    // before each frame, so what it sets counts in that frame's sound. Calling an empty
    // std::function would throw, hence the test for one.
    Samples hear(float seconds, const std::function<void()>& eachFrame = {}) {
        audio::Mixer::current().startRecording();
        for (int i = 0; i < roundToInt(seconds * 60); ++i) {
            if (eachFrame) eachFrame();
            frames();
        }
        return audio::Mixer::current().stopRecording();
    }

    // The largest swing either way over both channels. Widening to int first lets -32768 become
    // 32768, which a short cannot hold.
    static int peakOf(const Samples& heard) {
        int peak = 0;
        for (const short value : heard.data) peak = std::max(peak, std::abs(int(value)));
        return peak;
    }
};

// Pools

template <std::size_t count>
std::vector<std::string> clips(const char* const (&paths)[count]) {
    return {std::begin(paths), std::end(paths)};
}

// Tests a pool by itself, without a controller around it.
class SoundPool : public SoundTest {
protected:
    // Sources are added in the order of the clips, so source i plays clip i. The scene's node owns
    // them and the pool just refers to them.
    AudioPool poolOf(std::vector<std::string> clips, float minInterval) {
        AudioPool pool{AudioType::HIT, clips, minInterval};
        Node& holder = Scene::create("pool");
        for (const std::string& clip : clips) pool.sources.push_back(&holder.add<Source>(clip));
        return pool;
    }
    // The indices come out in rising order, so a test can compare them with a plain list.
    static std::vector<int> playing(const AudioPool& pool) {
        std::vector<int> which;
        for (std::size_t i = 0; i < pool.sources.size(); ++i) {
            if (pool.sources[i]->isPlaying()) which.push_back(int(i));
        }
        return which;
    }
};

TEST_F(SoundPool, PlaysItsClipsInTurnAndLetsThemOverlap) {
    AudioPool pool = poolOf(clips(art::sounds::hit), 0.05f);
    run(1);
    // Each play starts the next source and leaves the earlier ones sounding. The four frames
    // between plays last about 0.067 s, longer than the interval of 0.05 s, so none is dropped.
    const std::vector<std::vector<int>> expected = {{0}, {0, 1}, {0, 1, 2}};
    for (const auto& heard : expected) {
        pool.play();
        EXPECT_EQ(playing(pool), heard);
        frames(4);
    }
    // After a second the clips have run out and the turn has come round, so the fourth play is
    // heard from source 0 alone.
    run(1);
    pool.play();
    EXPECT_EQ(playing(pool), std::vector<int>{0});
}

TEST_F(SoundPool, DropsAPlayThatComesTooSoon) {
    AudioPool pool = poolOf(clips(art::sounds::hit), 0.2f);
    run(1);
    pool.play();
    // Six frames are 0.1 s, half the interval. A dropped play also leaves the index where it was,
    // so no clip loses its turn.
    frames(6);
    pool.play();
    EXPECT_EQ(pool.index, 1u);

    frames(6);
    // Taking the interval from the clock itself avoids rounding in a sum of frames. A play after
    // exactly the interval is still dropped, and one frame later it is let through.
    pool.minInterval = Time::time() - pool.lastPlay;  // exactly that long since
    pool.play();
    EXPECT_EQ(pool.index, 1u);
    frames(1);
    pool.play();
    EXPECT_EQ(pool.index, 2u);
}

// The race

class SoundRace : public SoundTest {
protected:
    // Volumes are set before the scene is built, so the controller starts out with them. The frame
    // afterwards lets it start before a test uses it. The scene owns the controller; a test that
    // calls this in a loop destroys the old one first.
    app::SoundController& addSound(float sfx, float music) {
        DataController::sfxVolume(sfx);
        DataController::musicVolume(music);
        app::SoundController* made = nullptr;
        Scene::build("race", nullptr, [&](Node& root) { made = &scenes::addRaceSound(root); });
        frames();
        return *made;
    }
    Node& bike() { return Scene::create("bike"); }

    /// Runs the bike's engine at `rpm` (a share of its maximum) for a while, as the bike does.
    void rev(app::SoundController& sound, float rpm, bool load, float seconds) {
        // The pitch and volumes ease towards their targets call by call, so one call would not get
        // there; a second of calls does.
        for (int i = 0; i < roundToInt(seconds * 60); ++i) {
            sound.setCarEngineSoundPitch(rpm, 3, load);
            frames();
        }
    }
    // One step is a factor of about 1.0145, which sets how finely pitchRatio can tell two pitches
    // apart.
    static constexpr int binsPerOctave = 48;

    /// The loudness of the heard sound's left channel from 60 Hz up over six octaves, in steps of
    /// a quarter of a semitone, in decibels less their mean.
    static std::vector<double> spectrum(const Samples& heard) {
        std::vector<double> left;
        // The samples of the two channels alternate, so the even ones are the left.
        for (std::size_t i = 0; i < heard.data.size(); i += 2) left.push_back(heard.data[i]);
        const double n = double(left.size()), turn = 2 * 3.14159265358979;
        std::vector<double> levels;
        for (int bin = 0; bin < 6 * binsPerOctave; ++bin) {
            // Bins are evenly spaced in octaves, not in hertz: bin 0 is 60 Hz, bin 48 is 120 Hz
            // and the last, 287, about 3785 Hz. A rise in pitch then moves the whole pattern by
            // the same number of bins.
            const double hertz = 60 * std::exp2(double(bin) / binsPerOctave);
            double re = 0, im = 0;
            for (std::size_t i = 0; i < left.size(); ++i) {
                // A Hann window brings both ends of the recording down to zero, so that its abrupt
                // start and stop do not smear a partial over neighbouring bins.
                const double window = 0.5 - 0.5 * std::cos(turn * double(i) / n);
                const double angle = turn * hertz * double(i) / heard.rate;
                re += window * left[i] * std::cos(angle);
                im += window * left[i] * std::sin(angle);
            }
            // Adding 1 keeps the logarithm finite in silence, where the level becomes 0.
            levels.push_back(10 * std::log10(re * re + im * im + 1));
        }
        double mean = 0;
        for (const double level : levels) mean += level / double(levels.size());
        // Without the mean taken away, overall loudness would outweigh the shape of the spectrum
        // when pitchRatio multiplies two of them.
        for (double& level : levels) level -= mean;
        return levels;
    }
    /// How many times higher `high` sounds than `low`: the shift along the octaves that best lays
    /// the one's spectrum over the other's, so that every partial counts, not one.
    static float pitchRatio(const Samples& low, const Samples& high) {
        const std::vector<double> a = spectrum(low), b = spectrum(high);
        double best = -1e300;
        int bestShift = 0;
        // Shifts run upward from none to two octaves, so the first argument must be the lower
        // sound; a fall in pitch cannot be found.
        for (int shift = 0; shift <= 2 * binsPerOctave; ++shift) {
            double match = 0;
            for (std::size_t i = 0; i + std::size_t(shift) < a.size(); ++i) {
                match += a[i] * b[i + std::size_t(shift)];
            }
            // Fewer bins overlap as the shift grows, 288 at none and 192 at two octaves, so the
            // sum is averaged to compare shifts fairly.
            match /= double(a.size() - std::size_t(shift));
            if (match > best) best = match, bestShift = shift;
        }
        // A best shift of 24 bins is half an octave, a ratio of about 1.414.
        return float(std::exp2(double(bestShift) / binsPerOctave));
    }
};

TEST_F(SoundRace, TheEngineNoteRisesWithTheRevs) {
    for (const char* voice : art::sounds::engineVoices) {
        auto& sound = addSound(1, 0);
        Node& car = bike();
        sound.setCarEngineSound(voice, car);
        sound.startCarEngineSound();
        // A second of revving lets the pitch settle before the recording, whose callback then
        // holds the same revs.
        rev(sound, 0.2f, true, 1);
        const Samples low = hear(0.5f, [&] { sound.setCarEngineSoundPitch(0.2f, 1, true); });
        rev(sound, 0.9f, true, 1);
        const Samples high = hear(0.5f, [&] { sound.setCarEngineSoundPitch(0.9f, 5, true); });
        // The pitch goes from 0.1 + 0.7 to 0.45 + 0.7.
        EXPECT_NEAR(pitchRatio(low, high), 1.15f / 0.8f, 0.03f) << voice;
        // The old bike and controller go, and a frame passes, before the next voice gets new ones;
        // otherwise both engines would be in the mix.
        destroy(car);
        destroy(sound.node());
        frames();
    }
}

TEST_F(SoundRace, UnderLoadTheLoadLoopTakesOverAndPitchFollowsTheTimeScale) {
    auto& sound = addSound(0.8f, 1);
    sound.setCarEngineSound("twin", bike());
    sound.startCarEngineSound();
    // At full revs under load the pitch is 0.5 + 0.7 = 1.2, the load loop stands at 0.4 and the
    // other has faded to 0. Coasting at no revs swaps them, with the coasting loop at 0.2.
    rev(sound, 1, true, 1);
    EXPECT_NEAR(sound.audioCarEngineLoad->volume, 0.8f * 1 * 0.5f, 0.01f);
    EXPECT_NEAR(sound.audioCarEngine->volume, 0, 0.01f);
    EXPECT_NEAR(sound.audioCarEngine->pitch, 1.2f, 0.01f);

    rev(sound, 0, false, 1);
    EXPECT_NEAR(sound.audioCarEngine->volume, 0.8f * 0.5f * 0.5f, 0.01f);
    EXPECT_NEAR(sound.audioCarEngineLoad->volume, 0, 0.01f);

    // With game time stopped the engine's pitch drops to 0 within six frames. Once time runs again
    // it climbs back, past 1.1 in half a second.
    Time::timeScale(0);
    rev(sound, 1, true, 0.1f);
    EXPECT_EQ(sound.audioCarEngine->pitch, 0);
    Time::timeScale(1);
    rev(sound, 1, true, 0.5f);
    EXPECT_GT(sound.audioCarEngine->pitch, 1.1f);
}

TEST_F(SoundRace, SourcesRideOnTheBike) {
    auto& sound = addSound(1, 1);
    Node& car = bike();
    // This one call picks both loops by adding _off and _on to the voice's path, and moves the
    // bike's sources and the listener onto the bike. Music and brake stay where they were.
    sound.setCarEngineSound("four", car);
    EXPECT_EQ(sound.audioCarEngine->clip()->path, "Sounds/Car/four_off");
    EXPECT_EQ(sound.audioCarEngineLoad->clip()->path, "Sounds/Car/four_on");
    for (const Ref<Source>& source :
         {sound.audioCarEngine, sound.audioCarEngineLoad, sound.audioCarNitroStart,
          sound.audioCarNitroLoop, sound.audioCarNitroEnd}) {
        EXPECT_EQ(source->node().parent(), &car);
        EXPECT_EQ(source->node().localPosition(), Vec3{0});
    }
    EXPECT_EQ(sound.audioWind->node().localPosition(), (Vec3{0, 1.33f, 0}));
    EXPECT_EQ(sound.audioListener->node().parent(), &car);
    EXPECT_NE(sound.audioMusic->node().parent(), &car);
    EXPECT_NE(sound.audioCarBrake->node().parent(), &car);
}

TEST_F(SoundRace, WithTheMusicOffTheWindBlowsAndRaisingItStartsAPiece) {
    auto& sound = addSound(0.5f, 0);
    EXPECT_FALSE(sound.audioMusic->isPlaying());
    EXPECT_TRUE(sound.audioWind->isPlaying());
    // The wind's own level is multiplied by the effects volume: 0.8 * 0.5 = 0.4.
    sound.setWindSoundVolume(0.8f);
    frames();
    EXPECT_FLOAT_EQ(sound.audioWind->volume, 0.4f);

    // The setter reaches the controller at once, with no frame between. Wind and music exclude
    // each other: music above zero stops the wind, and music at zero brings it back.
    DataController::musicVolume(0.6f);
    EXPECT_TRUE(sound.audioMusic->isPlaying());
    EXPECT_FLOAT_EQ(sound.audioMusic->volume, 0.6f);
    // The piece is picked from a list, so the test asks for membership and not for a certain path.
    EXPECT_THAT(sound.musicSounds, testing::Contains(sound.audioMusic->clip()->path));
    EXPECT_FALSE(sound.audioWind->isPlaying());

    DataController::musicVolume(0);
    EXPECT_FALSE(sound.audioMusic->isPlaying());
    EXPECT_TRUE(sound.audioWind->isPlaying());
}

TEST_F(SoundRace, NoEffectsVolumeSilencesAllButTheMusic) {
    auto& sound = addSound(0, 0);
    sound.setCarEngineSound("single", bike());
    sound.startCarEngineSound();
    sound.setWindSoundVolume(1);
    sound.startNitroSound();
    sound.startBrakeSound();
    sound.playFromPool(AudioType::CRASH);
    // The peak must be exactly 0 although engine, wind, nitro, brake and crash have been started.
    // The second recording, with music turned up, shows that the recorder does hear sound.
    EXPECT_EQ(peakOf(hear(0.5f, [&] { sound.setCarEngineSoundPitch(1, 5, true); })), 0);

    DataController::musicVolume(1);
    EXPECT_GT(peakOf(hear(0.5f, [&] { sound.setCarEngineSoundPitch(1, 5, true); })), 1000);
}

TEST_F(SoundRace, TheRaceLoopsTogetherDoNotClip) {
    // With the music, or with the wind in its place; everything at full volume.
    for (const char* piece : {art::sounds::raceMusic[0], art::sounds::raceMusic[1], ""}) {
        auto& sound = addSound(1, *piece ? 1.f : 0.f);
        Node& car = bike();
        if (*piece) {
            // Setting the clip here fixes which piece is recorded, whatever the controller picked.
            sound.audioMusic->clip(piece);
            sound.audioMusic->play();
        }
        sound.setCarEngineSound("four", car);
        sound.startCarEngineSound();
        sound.setWindSoundVolume(1);
        sound.startNitroSound();
        sound.startBrakeSound();
        // Eight seconds let loops of different lengths meet at many different offsets, where their
        // peaks may add up.
        const Samples heard = hear(8, [&] { sound.setCarEngineSoundPitch(1, 5, true); });
        // Full scale is 32767, so a peak under 32000 was not cut off. The lower bound rules out
        // passing on near silence.
        EXPECT_LT(peakOf(heard), 32000) << piece;
        EXPECT_GT(peakOf(heard), 8000) << piece;
        destroy(car);
        destroy(sound.node());
        frames();
    }
}

TEST_F(SoundRace, NitroStartsLoopsAndEnds) {
    auto& sound = addSound(0.7f, 1);
    // The start sound and the loop begin together; stopping ends the loop and plays the end sound
    // in its place.
    sound.startNitroSound();
    EXPECT_TRUE(sound.audioCarNitroStart->isPlaying());
    EXPECT_TRUE(sound.audioCarNitroLoop->isPlaying());
    EXPECT_FLOAT_EQ(sound.audioCarNitroLoop->volume, 0.7f);
    sound.stopNitroSound();
    EXPECT_FALSE(sound.audioCarNitroLoop->isPlaying());
    EXPECT_TRUE(sound.audioCarNitroEnd->isPlaying());
    EXPECT_FLOAT_EQ(sound.audioCarNitroEnd->volume, 0.7f);
}

TEST_F(SoundRace, ReleasingTheBrakeFadesItOutInAThirdOfASecond) {
    auto& sound = addSound(0.8f, 1);
    sound.startBrakeSound();
    EXPECT_TRUE(sound.audioCarBrake->isPlaying());
    // The brake's pitch is not fixed, so the test checks its range.
    EXPECT_THAT(sound.audioCarBrake->pitch, testing::AllOf(testing::Ge(0.9f), testing::Le(1.1f)));
    sound.endBrakeSound();
    run(0.15f);
    // About half of 0.8 is left after 0.15 s, and by 0.35 s the source has stopped.
    EXPECT_NEAR(sound.audioCarBrake->volume, 0.4f, 0.03f);
    run(0.2f);
    EXPECT_FALSE(sound.audioCarBrake->isPlaying());

    // Braking again before the fade is over keeps the brake on.
    sound.startBrakeSound();
    sound.endBrakeSound();
    run(0.1f);
    // This start has to cancel the fade under way. Were the fade left running, it would stop the
    // brake during the half second that follows.
    sound.startBrakeSound();
    run(0.5f);
    EXPECT_TRUE(sound.audioCarBrake->isPlaying());
    EXPECT_FLOAT_EQ(sound.audioCarBrake->volume, 0.8f);
}

TEST_F(SoundRace, MusicFadesInAndOutOnGameTime) {
    auto& sound = addSound(1, 0.6f);
    sound.fadeInMusicVolume();
    // Half the way to 0.6 after 0.2 s means a fade of about 0.4 s, which is over by 0.45 s.
    run(0.2f);
    EXPECT_NEAR(sound.audioMusic->volume, 0.3f, 0.03f);
    run(0.25f);
    EXPECT_FLOAT_EQ(sound.audioMusic->volume, 0.6f);

    sound.fadeOutMusicVolume();
    // A second with game time stopped leaves the fade-out where it began. It finishes after time
    // runs again, and the source then plays on at volume 0.
    Time::timeScale(0);
    run(1);
    EXPECT_FLOAT_EQ(sound.audioMusic->volume, 0.6f);
    Time::timeScale(1);
    run(0.45f);
    EXPECT_EQ(sound.audioMusic->volume, 0);
    EXPECT_TRUE(sound.audioMusic->isPlaying());
}

TEST_F(SoundRace, PausingFadesEverythingOutOnRealTime) {
    addSound(0.5f, 1);
    // Game time stands still during a pause, so a fade tied to it would not move. This one acts on
    // the listener's volume and takes about half a second of real time.
    Time::timeScale(0);
    race::GameController::gamePaused.raise();
    run(0.25f);
    EXPECT_NEAR(Listener::volume(), 0.5f, 0.05f);
    run(0.3f);
    EXPECT_EQ(Listener::volume(), 0);

    race::GameController::gameResumed.raise();  // back to the effects volume, not to 1
    run(0.1f);
    // The newer pause must win over the resume still fading in; if both ran on, the volume would
    // not end at 0.
    race::GameController::gamePaused.raise();  // and paused again before that is reached
    run(0.5f);
    EXPECT_EQ(Listener::volume(), 0);
    race::GameController::gameResumed.raise();
    run(0.5f);
    EXPECT_EQ(Listener::volume(), 0.5f);

    // A restart sets the volume to 1 at once, without a fade.
    race::GameController::gameRestarted.raise();
    EXPECT_EQ(Listener::volume(), 1);
}

TEST_F(SoundRace, APoolPlaysOnlyTheKindsItHas) {
    auto& sound = addSound(1, 1);
    run(1);
    sound.playFromPool(AudioType::NEAR_PASS);
    EXPECT_THAT(takeLog(engine::LogLevel::error), testing::IsEmpty());
    // A kind that the controller has no pool for is logged as an error with its name; it does not
    // throw.
    sound.playFromPool(AudioType::UI_CLICK);  // the menu sound's
    EXPECT_THAT(takeLog(engine::LogLevel::error),
                testing::ElementsAre(testing::HasSubstr("UI_CLICK")));
}

// The menus

class SoundMenu : public SoundTest {
protected:
    // Loads the menu as a scene, and the two frames let the load finish and the controller start.
    SoundMenu() {
        Scene::define("menu", [](Node& root) { scenes::addMenuSound(root); });
        Scene::load("menu");
        frames(2);
    }
    // Dereferences the instance, so it may be called only once a menu scene has made one.
    static app::MenuSoundController& sound() { return *app::MenuSoundController::instance(); }
};

TEST_F(SoundMenu, InterfaceSoundsFollowTheEffectsVolume) {
    const auto clickHeard = [&] {
        // The pause keeps a click clear of the one before it. No music has been started, so the
        // peak is the click's own, and the ratio of two peaks shows the change in volume.
        run(0.2f);
        app::playMenuSound(AudioType::UI_CLICK);
        return peakOf(hear(0.1f));
    };
    const int full = clickHeard();
    EXPECT_GT(full, 3000);
    DataController::sfxVolume(0.5f);
    EXPECT_NEAR(float(clickHeard()) / float(full), 0.5f, 0.02f);
    DataController::sfxVolume(0);
    EXPECT_EQ(clickHeard(), 0);
}

TEST_F(SoundMenu, TheFirstCopyIsKeptAndItsMusicStartsAgainFromTheTop) {
    const Ref<app::MenuSoundController> kept = &sound();
    app::MenuSoundController::startMenuMusic();
    // Loading the menu again builds a second controller. The first must survive, still playing its
    // part as the instance, and the newcomer must be gone after two frames.
    Scene::load("menu");
    frames(2);
    EXPECT_EQ(app::MenuSoundController::instance(), kept);
    EXPECT_EQ(Scene::root().getAllInChildren<app::MenuSoundController>().size(), 1u);

    app::MenuSoundController::startMenuMusic();
    EXPECT_TRUE(kept->menuMusicSource->isPlaying());
    app::MenuSoundController::stopMenuMusic();
    EXPECT_FALSE(kept->menuMusicSource->isPlaying());
}

TEST_F(SoundMenu, MusicAtNoVolumePlaysOnUnheard) {
    // Music is started even at volume 0, so turning the volume up later is enough to hear it
    // without starting it again.
    DataController::musicVolume(0);
    app::MenuSoundController::startMenuMusic();
    EXPECT_EQ(peakOf(hear(0.5f)), 0);
    DataController::musicVolume(0.7f);
    EXPECT_FLOAT_EQ(sound().menuMusicSource->volume, 0.7f);
    EXPECT_FLOAT_EQ(sound().miniGameMusicSource->volume, 0.7f);
    EXPECT_GT(peakOf(hear(0.5f)), 1000);
}

TEST_F(SoundMenu, TheCaseGamesMusicFadesOverASecondOrStopsAtOnce) {
    DataController::musicVolume(0.8f);
    app::MenuSoundController::startMiniGameMusic();
    const Ref<Source> music = sound().miniGameMusicSource;
    EXPECT_TRUE(music->isPlaying());
    app::MenuSoundController::stopMiniGameMusic(true);
    run(0.5f);
    // Half of 0.8 is left halfway through the one-second fade.
    EXPECT_NEAR(music->volume, 0.4f, 0.03f);
    run(0.55f);
    EXPECT_FALSE(music->isPlaying());

    app::MenuSoundController::startMiniGameMusic();
    // Starting again must restore the full volume, since the fade before it had turned the source
    // down.
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    app::MenuSoundController::stopMiniGameMusic(false);
    EXPECT_FALSE(music->isPlaying());
}

using SoundWithoutMenus = SoundTest;

// No menu scene is loaded here, so the static calls find no controller and must return quietly.
TEST_F(SoundWithoutMenus, MenuSoundCallsDoNothing) {
    app::MenuSoundController::startMenuMusic();
    app::MenuSoundController::startMiniGameMusic();
    app::MenuSoundController::stopMiniGameMusic(true);
    app::MenuSoundController::stopMenuMusic();
    app::playMenuSound(AudioType::UI_CLICK);
    EXPECT_EQ(peakOf(hear(0.2f)), 0);
}

}  // namespace
