/*
 * Sends command lines to a running game through `tools::runCommand` and checks the JSON that comes
 * back. One test feeds a table of good and bad lines to a single game; the other starts the game
 * and reads its texts and state, then has it write a picture and a sound and time itself.
 */
#include <filesystem>

#include "engine/platform/files.h"
#include "support/game_test.h"
#include "tools/commands.h"
#include "tools/temporary_folder.h"

namespace {

using engine::Json;

class DriverCommands : public GameTest {
protected:
    // The fixture is itself the driver, so commands act on the same game as its own methods.
    Json run(const std::string& line) { return tools::runCommand(*this, line); }
};

TEST_F(DriverCommands, AnswerEveryLineAndGoOnAfterAMistake) {
    const struct {
        const char* line;
        bool ok;
        const char* error;  // a part of it
    } cases[] = {
        {"fly away", false, "unknown command"},
        {"step", false, "missing"},
        {"step -1", false, "negative"},
        {"step soon", false, "not a number"},
        {"set key colour red", false, "expected int or float or text"},
        {"key Hyper down", false, "no key"},
        {"press Nobody.clicked", false, "nothing that can be pressed"},
        {"set greeting text hello there", true, ""},
        {"start", true, ""},
        {"start", false, "already"},
        {"press Nobody.clicked", false, "nothing that can be pressed calls Nobody.clicked"},
        {"step 0.5", true, ""},
    };
    // The rows share one game, so their order counts: the first `start` works and the second is
    // refused, and `step 0.5` comes last to show that the mistakes before it did no lasting harm.
    for (const auto& c : cases) {
        const Json answer = run(c.line);
        EXPECT_EQ(answer["ok"], c.ok) << c.line;
        if (!c.ok) {
            EXPECT_THAT(answer["error"].get<std::string>(), testing::HasSubstr(c.error));
        }
    }
    // Set before `start` and read after it, with the space in the value kept.
    EXPECT_EQ(run("get greeting")["value"], "hello there");
    EXPECT_TRUE(run("get nothing")["value"].is_null());
}

TEST_F(DriverCommands, ShowWhatAPlayerSeesAndTimeIt) {
    run("start");
    run("step 0.1");
    const Json texts = run("texts")["texts"];
    // Stops the test here, as the next lines index the first text.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0]["text"], "VELOCREST");
    EXPECT_EQ(texts[0]["fits"], true);
    EXPECT_EQ(run("state")["scene"], "scenario");

    tools::TemporaryFolder folder;
    const auto picture = folder.path / "first.png";
    EXPECT_EQ(run("shot " + picture.string())["ok"], true);
    const auto drawn = engine::render::Bitmap::decode(*engine::readFile(picture));
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width, 1280);
    EXPECT_EQ(drawn->height, 720);
    const auto heard = folder.path / "heard.wav";
    EXPECT_EQ(run("listen 0.5 " + heard.string())["ok"], true);
    // A plain PCM WAV header takes 44 bytes, so a larger file holds samples too.
    EXPECT_GT(std::filesystem::file_size(heard), 44u);

    const Json timed = run("bench 0.25");
    EXPECT_GT(timed["fps"].get<double>(), 0);
    // Timings differ between machines, so only their sign and order are checked.
    EXPECT_GE(timed["worstFrameMs"].get<double>(), timed["stepMs"].get<double>());
}

}  // namespace
