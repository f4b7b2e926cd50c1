/*
 * Plays a generated 400 Hz tone and measures what comes out of the mixer. hear() records one
 * second and reduces it to a frequency and a peak for each ear, which the tests compare after
 * changing pitch, volume, place or pause. Where a test does not record, it checks the playing
 * state alone, and timesMade tells whether the clip's samples were ever produced.
 */
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace {

using audio::Samples, audio::Source;

class Audio : public EngineTest {
protected:
    Audio() {
        // The clip is declared with a length of 1 second, and its samples come from the callback:
        // 8000 of them at 8000 a second.
        audio::Clips::define({"tone", 1, [this] {
                                  ++timesMade;
                                  Samples tone{.rate = 8000};
                                  for (int i = 0; i < tone.rate; ++i) {
                                      const float turns = 400.0f * float(i) / 8000;
                                      tone.data.push_back(short(16000 * std::sin(6.2832f * turns)));
                                  }
                                  return tone;
                              }});
    }

    Source& addTone(bool loop) {
        auto& source = Scene::create("tone").add<Source>("tone");
        source.loop = loop;
        source.play();
        return source;
    }

    struct Heard {
        int hertz = 0;
        float left = 0, right = 0;  // peaks
    };
    Heard hear() {
        audio::Mixer::current().startRecording();
        run(1);
        const Samples mix = audio::Mixer::current().stopRecording();
        Heard heard;
        for (std::size_t i = 2; i < mix.data.size(); i += 2) {
            // Left and right samples alternate, hence the steps of two. A rise from below zero to
            // zero or above happens once a cycle, so the count over one second is the frequency.
            heard.hertz += mix.data[i - 2] < 0 && mix.data[i] >= 0;
            heard.left = std::max(heard.left, float(mix.data[i]));
            heard.right = std::max(heard.right, float(mix.data[i + 1]));
        }
        return heard;
    }

    int timesMade = 0;
};

TEST_F(Audio, PitchAndVolumesReachTheMix) {
    Source& source = addTone(true);
    const Heard plain = hear();
    EXPECT_NEAR(plain.hertz, 400, 2);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    audio::Listener::volume(0.5f);
    const Heard changed = hear();
    EXPECT_NEAR(changed.hertz, 600, 2);
    // Source and listener volumes multiply: 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(changed.left / plain.left, 0.25, 0.02);

    source.pitch = 0;
    EXPECT_EQ(hear().left, 0);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Audio, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Scene::root().addChild("ears", {0, 0, 100}).add<audio::Listener>();
    Source& source = addTone(true);
    source.minDistance = 5;
    source.maxDistance = 50;

    source.node().position({5, 0, 100});
    const Heard near = hear();
    EXPECT_GT(near.right, 2 * near.left);
    source.node().position({20, 0, 100});
    // One sixth is 5/20 for the distance times (50 - 20) / (50 - 5) for the approach to the far
    // limit.
    EXPECT_NEAR(hear().right / near.right, 1.0 / 6, 0.02);
    // Now 100 units away, beyond maxDistance.
    source.node().position({0, 0, 0});
    EXPECT_EQ(hear().right, 0);
}

TEST_F(Audio, APausedAppIsSilentAndKeepsItsPlace) {
    Source& source = addTone(false);
    run(0.5f);
    engine->setPaused(true);
    EXPECT_EQ(hear().left, 0);
    engine->setPaused(false);
    // Half of the clip was left, so the recording holds 400 x 0.5 = 200 cycles. Fewer would mean
    // that the clip ran on during the pause.
    EXPECT_NEAR(hear().hertz, 200, 3);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, WithNobodyListeningNothingIsMadeYetClipsRunTheirCourse) {
    Time::timeScale(0);
    Source& source = addTone(false);
    run(0.6f);
    source.pause();
    run(2);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    run(0.3f);
    // 0.6 + 0.3 = 0.9 s of the clip has been played; the next 0.2 s passes its end. The two
    // seconds of pause do not count, and neither does the stopped time scale.
    EXPECT_TRUE(source.isPlaying());
    run(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.pitch = 2;
    // At pitch 2 the clip lasts half a second, and a one-shot ends there even though the source
    // loops.
    source.playOneShot("tone");
    run(0.4f);
    EXPECT_TRUE(source.isPlaying());
    run(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(timesMade, 0);
}

TEST_F(Audio, ASourceFollowsItsNodesSwitch) {
    Source& source = addTone(true);
    source.node().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.playOnEnable = true;
    source.node().setActive(true);
    EXPECT_TRUE(source.isPlaying());
    destroy(source.node());
    // Gives the destruction a frame to take effect before listening.
    frames();
    EXPECT_EQ(hear().left, 0);
}

}  // namespace
