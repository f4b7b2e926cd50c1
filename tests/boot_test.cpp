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
