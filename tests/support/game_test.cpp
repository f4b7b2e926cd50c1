#include "support/game_test.h"

GameTest::~GameTest() {
    EXPECT_THAT(errors, testing::IsEmpty());
}

void GameTest::boot(const std::string& scene) {
    start(scene);
    awaitScene(scene);
}

void GameTest::awaitScene(const std::string& scene, double limitSeconds) {
    ASSERT_TRUE(stepUntil([&] { return Scene::name() == scene; }, limitSeconds))
        << "waited for " << scene << " in " << Scene::name();
    frames(4);
}
