#include <algorithm>

#include "support/game_test.h"

namespace {

/// The race as a player hears it, from the first frame of its scene.
class RaceSound : public GameTest {
protected:
    /// The loudest sample of each half second.
    static std::vector<int> peaks(const engine::audio::Samples& heard) {
        std::vector<int> each;
        const std::size_t half = std::size_t(heard.rate * heard.channels / 2);
        for (std::size_t at = 0; at + half <= heard.data.size(); at += half) {
            int peak = 0;
            for (std::size_t i = at; i < at + half; ++i)
                peak = std::max(peak, std::abs(int(heard.data[i])));
            each.push_back(peak);
        }
        return each;
    }
};

// With the effects silenced, all that is left to hear is the music.
TEST_F(RaceSound, TheFirstRunHasItsMusicFromTheFirstSecondAndNoneAtNoVolume) {
    Prefs::setFloat("sfx", 0);
    Prefs::setFloat("music", 1);
    start("game");
    ASSERT_TRUE(stepUntil([] { return Scene::name() == "game"; }, 10));
    const std::vector<int> heard = peaks(listen(3));
    EXPECT_THAT(heard, testing::Each(testing::Gt(1500)));

    Prefs::setFloat("music", 0);
    Scene::load("game");
    ASSERT_TRUE(stepUntil([] { return Scene::name() == "game"; }, 10));
    EXPECT_THAT(peaks(listen(3)), testing::Each(0));
}

}  // namespace
