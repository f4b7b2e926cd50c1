/*
 * Starts the game at three different scenes, then checks that one start at the main menu logs
 * exactly one line beginning with "opengl".
 */
#include "support/game_test.h"

namespace {

class BootTest : public GameTest {};

TEST_F(BootTest, EveryStageComesUpWithoutAnError) {
    for (const char* scene : {"scenario", "mainmenu", "game"}) {
        boot(scene);
        step(1);
        relaunch();
    }
}

}  // namespace

namespace {

TEST_F(BootTest, TheStartNotesTheGraphicsVersionOnce) {
    boot("mainmenu");
    std::vector<std::string> noted;
    // The filter goes by prefix, so the check reads the version line's whole text.
    for (const auto& line : takeLog()) {
        if (line.text.starts_with("opengl")) noted.push_back(line.text);
    }
    // An OpenGL ES context's version text begins "OpenGL ES 3.".
    EXPECT_THAT(noted, testing::ElementsAre("opengl3"));
}

}  // namespace
