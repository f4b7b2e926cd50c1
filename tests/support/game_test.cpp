/*
 * Starts the game and steps it until the wanted scene is loaded, on preferences that mark the
 * tutorial as done. Errors gathered by the driver are checked when the fixture is destroyed.
 */
#include "support/game_test.h"

#include "engine/platform/files.h"

GameTest::~GameTest() {
    EXPECT_THAT(errors, testing::IsEmpty());
}

void GameTest::boot(const std::string& scene) {
    start(scene);
    awaitScene(scene);
}

void GameTest::awaitScene(const std::string& scene, double limitSeconds) {
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(stepUntil([&] { return Scene::name() == scene; }, limitSeconds))
        << "waited for " << scene << " in " << Scene::name();
    frames(4);
}

void GameTest::keepPicture(const std::string& name) {
    const char* folder = std::getenv("VELOCREST_PICTURES");
    if (!folder) return;
    const auto file = std::filesystem::path{folder} / (name + ".png");
    EXPECT_TRUE(engine::writeFile(file, picture().encodePng())) << file;
}

namespace {
// Shared by skipping and restoring, so that the keys set are the keys deleted.
constexpr const char* tutorialCards[] = {"tutorialHighSpeed", "tutorialFrontLift", "tutorialNitro"};
}

void GameTest::skipTutorial() {
    Prefs::setInt("tutorialStep", 5);
    for (const char* card : tutorialCards) Prefs::setBool(card, false);
}

void GameTest::restoreTutorial() {
    Prefs::deleteKey("tutorialStep");
    for (const char* card : tutorialCards) Prefs::deleteKey(card);
}
