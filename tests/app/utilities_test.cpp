/*
 * Checks helpers for player data: digests, a quality score for the device, clamped sums, JSON
 * dictionaries, picture downloads and a clock that outlives scenes. The first group needs no
 * engine and calls the functions directly. The picture and clock tests run inside a scene and step
 * frames, with web requests answered locally.
 */
#include <climits>

#include "app/utilities.h"
#include "engine/core/json.h"
#include "engine/platform/http.h"
#include "engine/platform/system.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using app::Extensions;
using app::Utilities;

// The digest of "a" begins with the byte 0c, which must be printed as two digits; dropping the
// zero would shorten the text to 31.
TEST(PlayerDataUtilities, DigestsKeepTheirLeadingZeros) {
    EXPECT_EQ(Utilities::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utilities::md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(PlayerDataUtilities, TheDeviceScoreGivesTheFirstQualityLevel) {
    // The first two rows differ in width alone: 1280 pixels give level 2 and 1920 give 3.
    const struct {
        int cores, shader, graphicsMemory, memory, width, level;
    } cases[] = {
        {4, 35, 512, 2048, 1280, 2}, {4, 35, 512, 2048, 1920, 3}, {4, 30, 256, 1024, 1280, 1},
        {2, 25, 128, 512, 800, 0},   {3, 30, 220, 1024, 1280, 1}, {8, 35, 512, 4096, 1080, 2},
    };
    for (const auto& c : cases) {
        engine::Device device;
        device.processorCount = c.cores;
        device.shaderLevel = c.shader;
        device.graphicsMemoryMegabytes = c.graphicsMemory;
        device.memoryMegabytes = c.memory;
        EXPECT_EQ(Utilities::calculateDeviceQualityLevel(device, c.width), c.level)
            << c.cores << " cores, shader " << c.shader << ", " << c.width << " pixels";
    }
}

TEST(PlayerDataUtilities, SumsStopAtTheEndsOfInt) {
    EXPECT_EQ(Utilities::saturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(Utilities::saturatingAdd(INT_MIN + 1, -5), INT_MIN);
    // The second operand is 64 bits wide because negating INT_MIN gives 2147483648, one more than
    // an int can hold.
    EXPECT_EQ(Utilities::saturatingAdd(0, -std::int64_t{INT_MIN}), INT_MAX);
    EXPECT_EQ(Utilities::saturatingAdd(-300, 200), -100);
}

TEST(PlayerDataUtilities, AJsonObjectBecomesADictionaryOfTexts) {
    // Texts lose their quotes, while numbers and nested values keep their JSON spelling, so [1]
    // becomes "[1]". A top level that is not an object throws.
    EXPECT_EQ(
        Extensions::dictionaryFromJson(R"({"coins": 500, "car": "wren_150", "x": [1]})"),
        (std::map<std::string, std::string>{{"coins", "500"}, {"car", "wren_150"}, {"x", "[1]"}}));
    EXPECT_THROW(Extensions::dictionaryFromJson("[1]"), engine::DataError);
}

}  // namespace

namespace {

class PlayerDataPictures : public EngineTest {
protected:
    // An empty component, there to be the owner that a download asks for.
    struct Owner : Component {};
};

TEST_F(PlayerDataPictures, ADownloadedPictureArrivesOrNoneDoes) {
    // The handler gets the path after the prefix. The broken picture also answers 200, so its
    // failure comes from decoding and not from the request.
    engine::Http::answerLocally("http://pictures/", [](std::string_view path, const auto&) {
        if (path == "icon.png") return engine::HttpReply{200, render::Bitmap{3, 2}.encodePng()};
        return engine::HttpReply{200, "not a picture"};
    });
    Owner& owner = Scene::create("owner").add<Owner>();
    std::vector<std::shared_ptr<render::Texture>> arrived;
    for (const char* url : {"http://pictures/icon.png", "http://pictures/broken"}) {
        Utilities::loadImageWithCache(url, owner,
                                      [&](auto picture) { arrived.push_back(picture); });
    }
    frames(5);
    // Stops the test here if a callback is missing, as the next lines index the list. A failed
    // picture still calls back, with null, and logs one warning.
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0]->width(), 3);
    EXPECT_EQ(arrived[1], nullptr);
    EXPECT_THAT(takeLog(engine::LogLevel::warning), testing::SizeIs(1));
}

}  // namespace

namespace {

using PlayerDataClock = EngineTest;

TEST_F(PlayerDataClock, TheKeptClockOutlivesScenesAndReadsTheLocalTime) {
    Scene::define("elsewhere", [](Node&) {});
    const Ref<app::UnbiasedTime> clock = app::UnbiasedTime::Instance();
    Scene::load("elsewhere");
    frames(2);
    // The reference would be empty had the clock been destroyed with the old scene.
    ASSERT_TRUE(clock);
    EXPECT_EQ(app::UnbiasedTime::Instance().get(), clock.get());
    EXPECT_EQ(clock->Now(), Calendar::now());
    EXPECT_EQ(Utilities::currentTimestamp(), 1772366400);
}

}  // namespace
