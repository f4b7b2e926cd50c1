#include "app/gpu_cacher.h"
#include "app/data_controller.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

using app::AssetGPULoader, app::GPUCacher;

/// Counts the frames in which its object was on when the frame was about to be drawn.
struct Seen : Component {
    int frames = 0;
    void lateUpdate() override { ++frames; }
};

/// A cacher with its camera, and a loader of `count` objects, the second of them switched off.
class GPUCacherTest : public EngineTest {
protected:
    void build(int count) {
        Node& cacherNode = Scene::create("gpuCacher");
        cacher = &cacherNode.add<GPUCacher>();
        cacher->_camera = cacherNode.addChild("camera").add<engine::render::Camera>();
        auto& loader = Scene::create("preload").add<AssetGPULoader>();
        for (int i = 0; i < count; ++i) {
            Node& object = Scene::create("object" + std::to_string(i));
            seen.push_back(&object.add<Seen>());
            object.setActive(i != 1);
            objects.push_back(&object);
            loader.preloadObjs.emplace_back(object);
        }
    }

    GPUCacher* cacher = nullptr;
    std::vector<Node*> objects;
    std::vector<Seen*> seen;
};

TEST_F(GPUCacherTest, EachObjectIsOnForAFrameOfItsOwnAndThenAsItWas) {
    build(3);
    int framesTaken = 0;
    while (cacher->node().activeSelf() && framesTaken < 10) {
        frames(1);
        ++framesTaken;
    }
    EXPECT_EQ(framesTaken, 3);
    EXPECT_FALSE(cacher->node().activeSelf());
    EXPECT_EQ(seen[1]->frames, 1);  // the one that was off was on for its own frame alone
    EXPECT_FALSE(objects[1]->activeSelf());
    EXPECT_TRUE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[2]->activeSelf());
}

TEST_F(GPUCacherTest, WithNothingToWarmTheCacherNeverRuns) {
    build(0);
    frames(5);
    EXPECT_TRUE(cacher->node().activeSelf());
    EXPECT_FALSE(cacher->isRoutineActive());
    EXPECT_FALSE(cacher->_camera->enabled());
}

}  // namespace

namespace {

/// The race scene with an intro timer placed in it, to see the intro leave for the menu.
class IntroTimer : public GameTest {
protected:
    void SetUp() override {
        boot("game");
        Prefs::setInt("scenarioVideo", 1);
        intro = &Scene::create("intro").add<app::IntroController>();
        step(0.1);
    }

    std::string scene() const { return state()["scene"]; }

    app::IntroController* intro = nullptr;
};

TEST_F(IntroTimer, LeavesForTheMenuAfterFifteenSecondsAndIsNotShownAgain) {
    step(14.5);
    EXPECT_EQ(scene(), "game");
    EXPECT_TRUE(app::DataController::shouldDisplayScenarioVideo());
    awaitScene("mainmenu", 2);
    EXPECT_FALSE(app::DataController::shouldDisplayScenarioVideo());
}

TEST_F(IntroTimer, ASkipLeavesAtOnce) {
    intro->Skip();
    awaitScene("mainmenu", 0.5);
    EXPECT_FALSE(app::DataController::shouldDisplayScenarioVideo());
}

}  // namespace
