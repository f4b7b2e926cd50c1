/*
 * Drives the developer screens inside the running game. The fixtures build on GameTest: a test
 * boots a scene by name, presses its controls, taps keys or raises VantorelManager events, and
 * then reads the outcome from pictures, files, logs, preferences or scene nodes. Raised events
 * stand in for the answers of outside services, so store, ad and gift results arrive when the test
 * chooses. A few plain tests call the screens' helper functions directly, without a game.
 */
#include "scenes/dev/dev_scenes.h"
#include "app/capture/capture_tools.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "race/bike/car_controller.h"
#include "race/bike/rider_bench.h"
#include "race/bike/rider_controller.h"
#include "services/analytics/analytics.h"
#include "services/bridge/iab.h"
#include "services/bridge/vantorel_manager.h"
#include "services/dev/test_screens.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using services::VantorelManager;

/// The picture in a PNG file under the data folder; none if there is no such file.
std::optional<engine::render::Bitmap> pictureIn(const std::string& relative) {
    // The name is joined to the data folder of the current run, so callers pass paths such as
    // "captures/capture-4.png".
    const auto bytes = engine::readFile(engine::DataFolder::path() / relative);
    if (!bytes) return std::nullopt;
    return engine::render::Bitmap::decode(*bytes);
}

/// Whether the picture shows more than one flat colour.
bool showsSomething(const engine::render::Bitmap& picture) {
    // The top left pixel is the reference. Sampling each seventh pixel both ways keeps this cheap:
    // a 640 by 360 picture needs at most 92 x 52 = 4784 reads. A detail that falls between the
    // samples goes unseen.
    const Color first = picture.at(0, 0);
    for (int y = 0; y < picture.height; y += 7) {
        for (int x = 0; x < picture.width; x += 7) {
            if (picture.at(x, y) != first) return true;
        }
    }
    return false;
}

// Compares the whole text of a line, so a longer line that merely contains the text does not
// count.
bool logged(const std::vector<engine::LogLine>& lines, const std::string& text) {
    return std::ranges::any_of(lines, [&](const auto& line) { return line.text == text; });
}

// The parameter is the name of the scene to boot.
class DevSceneTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(DevSceneTest, OpensDrawsAndTakesEveryPressOfItsButtons) {
    boot(GetParam());
    step(2.5);  // until the logo's splash has faded
    EXPECT_TRUE(showsSomething(picture()));
    keepPicture(std::string{"dev_"} + GetParam());
    for (const auto& control : controls()) {
        // DELETE PREFS also logs an error, which its own test expects and clears.
        if (control.text.empty() || control.text == "DELETE PREFS") continue;  // on its own below
        // The text goes along with the handler because one handler can serve several buttons, as
        // AnalyticsDemo.onGui does.
        press(control.handler, control.text);
        for (const auto& shown : controls()) {  // a page that the press opened is closed again
            if (shown.handler == "TextCard.buttonCloseClicked") press(shown.handler);
        }
    }
    // Leaves time for whatever the last press set going to run before the test ends.
    step(0.5);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DevSceneTest,
                         testing::Values("studio", "tirestudio", "capture", "riderbench",
                                         "riderbench_ik", "admobtest", "analyticsdemo",
                                         "billingtest", "moregames", "gifts"));

// Runs the game on a 320 by 180 screen. The tests rely on those numbers: a screen capture has that
// size, and a studio photograph is 640 by 360.
class CaptureTest : public GameTest {
protected:
    // Static, because it is called to build the argument of the base class, before this object's
    // own part exists.
    static Options smallScreen() {
        Options options;
        options.engine.width = 320;
        options.engine.height = 180;
        return options;
    }
    CaptureTest() : GameTest(smallScreen()) {}
};

// Both studios go through the same steps; the scene and the name of the first file are what
// differ.
TEST_F(CaptureTest, TheStudiosPhotographAtTwiceTheScreenAndStepThroughTheirList) {
    const struct {
        const char* scene;
        std::string firstFile;
    } cases[] = {{"studio", "ScreenShot.png"}, {"tirestudio", "Tires/tire1/icon.png"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scene);
        start(each.scene);
        awaitScene(each.scene);
        tap(engine::Key::Space);
        // The file is looked for straight after the tap, so the photograph has to be on disk by
        // the time the tap returns.
        const auto photo = pictureIn(each.firstFile);
        // Stops here if there is no file, since the lines below read through the optional.
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->width, 640);
        EXPECT_EQ(photo->height, 360);
        EXPECT_TRUE(showsSomething(*photo));

        auto* studio = Scene::findObject<app::PhotoStudio>();
        // With fewer than two cars the Right key would have no other car to show, and the checks
        // after it would mean nothing.
        ASSERT_GE(studio->cars.size(), 2u);
        // Kept as an address to compare with. The node behind it may be gone after the tap, so it
        // must not be read through later.
        const Node* shown = studio->carGO.get();
        tap(engine::Key::Right);
        EXPECT_EQ(studio->current, 1);
        EXPECT_NE(studio->carGO.get(), shown);
        EXPECT_EQ(studio->carGO->parent(), studio->carPos.get());
        relaunch();
    }
}

/// The sum of the squared steps between neighbouring pixels: a hard edge costs more than the same
/// edge softened over two pixels.
double jaggedness(const engine::render::Bitmap& picture) {
    double sum = 0;
    // Starts at 1 because each pixel is compared with the one to its left and the one above it.
    for (int y = 1; y < picture.height; ++y) {
        for (int x = 1; x < picture.width; ++x) {
            const Vec3 here = picture.at(x, y).rgb();
            const Vec3 across = here - picture.at(x - 1, y).rgb();
            const Vec3 down = here - picture.at(x, y - 1).rgb();
            // A step of 1 in one channel adds 1 when taken at once, but 0.25 + 0.25 = 0.5 when
            // split into two halves. That is why softening lowers the sum.
            sum += glm::dot(across, across) + glm::dot(down, down);
        }
    }
    return sum;
}

TEST_F(CaptureTest, TheStudiosPictureIsSmoothedWithEightSamplesWhereGlOffersThem) {
    start("studio");
    awaitScene("studio");
    auto& camera = *Scene::findObject<app::PhotoStudio>()->camera;
    // The same camera is drawn twice, once held to a single sample and once with the default
    // count, so that smoothing is what differs between the pictures.
    const auto single = app::doubleSizePicture(camera, 1);
    const auto smooth = app::doubleSizePicture(camera);
    // The loop below reads both pictures at the same positions, so their sizes have to agree.
    ASSERT_EQ(smooth.width, single.width);
    int changed = 0;
    for (int y = 0; y < smooth.height; ++y) {
        // The comparison yields 0 or 1, so the sum is the number of pixels that differ.
        for (int x = 0; x < smooth.width; ++x) changed += smooth.at(x, y) != single.at(x, y);
    }
    // Only the edges change, and they soften.
    EXPECT_GT(changed, 0);
    // For a 640 by 360 picture a fifth is 46,080 pixels; more than that would mean that flat areas
    // changed too.
    EXPECT_LT(changed, smooth.width * smooth.height / 5);
    EXPECT_LT(jaggedness(smooth), jaggedness(single) * 0.9);
}

TEST_F(CaptureTest, TheScreenIsCapturedOnceAndThenEachFrameWhileRRuns) {
    // The stored number names the next file, so 4 leads to capture-4.png. A number other than a
    // likely default shows that the preference is really read.
    Prefs::setInt("screenshotID", 4);
    boot("capture");
    const auto first = pictureIn("captures/capture-4.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 320);
    EXPECT_EQ(first->height, 180);
    EXPECT_TRUE(showsSomething(*first));
    EXPECT_FALSE(pictureIn("captures/capture-5.png")) << "one shot, then it waits";

    auto* capture = Scene::findObject<app::CaptureScreen>();
    // With the single shot switched off, the first R starts a run of captures and the second ends
    // it. Files 5 and 6 are the whole run, and the missing 7 shows that it stopped.
    capture->captureOneShot = false;
    tap(engine::Key::R);
    tap(engine::Key::R);  // the press of the second tap stops it
    EXPECT_TRUE(pictureIn("captures/capture-5.png"));
    EXPECT_TRUE(pictureIn("captures/capture-6.png"));
    EXPECT_FALSE(pictureIn("captures/capture-7.png"));
    // The preference has to keep up with the tool's own counter, so that a later run goes on from
    // there.
    EXPECT_EQ(Prefs::getInt("screenshotID"), capture->i);
}

// The path is judged by where it ends up, not by whether it holds "..": "shots/../b.png" comes to
// b.png inside the folder, while "shots/../../d.png" climbs one level above it. A path that ends
// in a slash names no file and is refused.
TEST_F(CaptureTest, APictureIsWrittenOnlyInsideTheDataFolder) {
    boot("capture");
    const struct {
        const char* path;
        bool allowed;
    } cases[] = {{"shots/a.png", true}, {"shots/../b.png", true},     {"../escape.png", false},
                 {"/tmp/c.png", false}, {"shots/../../d.png", false}, {"shots/", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        const auto file = app::dataFolderFile(each.path);
        EXPECT_EQ(file.has_value(), each.allowed);
        if (file) {
            // A search backwards from position 0 can match at the very start alone, so this tests
            // that the data folder is a prefix of the result.
            EXPECT_EQ(file->string().rfind(engine::DataFolder::path().string(), 0), 0u);
        }
    }

    auto* capture = Scene::findObject<app::CaptureScreen>();
    // Points the tool at the parent of the data folder. The refusal must leave no file there and
    // put one entry in the error list.
    capture->savePath = "..";
    capture->startOnPlay = true;
    frames(2);
    EXPECT_FALSE(fs::exists(engine::DataFolder::path().parent_path() / "capture-1.png"));
    ASSERT_EQ(errors.size(), 1u) << "the tool says why, and goes on";
    errors.clear();
    capture->savePath = "captures";
    capture->startOnPlay = true;
    frames(2);
    EXPECT_TRUE(pictureIn("captures/capture-2.png"));
}

// The parameter is the bench scene to boot.
class RiderBenchTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(RiderBenchTest, PosesInEditModeAndRidesTheBenchesValuesOnlyWithItOff) {
    boot(GetParam());
    auto* bench = Scene::findObject<race::RiderBench>();
    // The checks below read through these pointers, so a missing one has to end the test here.
    ASSERT_TRUE(bench && bench->currentCar && bench->riderController);
    race::CarController& bike = *bench->currentCar;
    EXPECT_TRUE(bench->riderController->editMode);
    EXPECT_EQ(bench->riderController->carController.get(), &bike);
    EXPECT_EQ(engine::render::Camera::main()->node().parent(), bike.camPivot.get());
    ASSERT_TRUE(bench->reflectionTexture && bench->reflectionTexture->isCube());
    EXPECT_EQ(engine::render::Globals::texture("_ReflectionTex"), bench->reflectionTexture);
    // Of the two benches, "riderbench" alone sets the traffic reflection. The view makes ==
    // compare characters; two plain pointers would compare addresses.
    EXPECT_EQ(engine::render::Globals::texture("_TrafficReflectionTex") != nullptr,
              std::string_view{GetParam()} == "riderbench");
    // Both hands must lie within 0.05 units of the grips, which are found by name below the
    // steering node.
    for (auto [hand, target] : {std::pair{bench->riderController->rightHand, "rightHandIK"},
                                std::pair{bench->riderController->leftHand, "leftHandIK"}}) {
        const Vec3 grip = bike.steeringTransform->findDescendant(target)->position();
        EXPECT_LT(glm::distance(hand->position(), grip), 0.05f) << target;
    }

    // These values are set while edit mode is on, and three frames must not carry them to the
    // bike. Once the mode is off, one frame delivers the same values without their being set
    // again.
    bench->steeringAngle = 0.6f;
    bench->currentSpeed = 90;
    frames(3);
    EXPECT_EQ(bike.steeringAngle, 0);
    EXPECT_EQ(bike.currentSpeed, 0);

    bench->riderController->editMode = false;
    frames(1);
    EXPECT_EQ(bike.steeringAngle, 0.6f);
    EXPECT_EQ(bike.currentSpeed, 90);
}

INSTANTIATE_TEST_SUITE_P(Benches, RiderBenchTest, testing::Values("riderbench", "riderbench_ik"));

class TestScreenTest : public GameTest {};

TEST_F(TestScreenTest, TheAdScreenListensForClicksOnlyWhileItIsEnabled) {
    boot("admobtest");
    VantorelManager::mediationInterstitialClickedEvent.raise("hub");
    EXPECT_TRUE(logged(takeLog(), "Clicked: hub"));

    Node& screen = Scene::findObject<services::AdmobTest>()->node();
    // If switching off left a handler behind, each round would add another and the next click
    // would be logged more than once. Hence the exact count of 1 below.
    for (int i = 0; i < 2; ++i) {
        screen.setActive(false);
        screen.setActive(true);
    }
    VantorelManager::mediationInterstitialClickedEvent.raise("hub");
    // The first click's line was taken by the earlier takeLog, so the one counted here belongs to
    // the second click.
    auto lines = takeLog();
    EXPECT_EQ(std::ranges::count(lines, std::string{"Clicked: hub"}, &engine::LogLine::text), 1);
    screen.setActive(false);
    VantorelManager::mediationInterstitialClickedEvent.raise("hub");
    EXPECT_FALSE(logged(takeLog(), "Clicked: hub"));
}

TEST_F(TestScreenTest, TheBillingScreenBuysAndCountsAndLetsGoWhenItCloses) {
    boot("billingtest");
    press("BillingTest.onGui", "Purchase Consumable");
    // The purchase stays open after the press; the failure raised below is what closes it and
    // brings the log line.
    EXPECT_TRUE(services::IAB::isWaiting());
    EXPECT_FALSE(logged(takeLog(), "Success: False")) << "no word until a result comes";
    VantorelManager::purchaseFailedEvent.raise("cancelled", 1);
    EXPECT_TRUE(logged(takeLog(), "Success: False"));

    // Three empty entries in the first list make the screen log the number 3.
    VantorelManager::queryInventorySucceededEvent.raise({{}, {}, {}}, {});
    EXPECT_TRUE(logged(takeLog(), "3"));
    // Switching the node off has to unhook the screen, so the same event raised again logs
    // nothing.
    Scene::findObject<services::BillingTest>()->node().setActive(false);
    VantorelManager::queryInventorySucceededEvent.raise({{}, {}, {}}, {});
    EXPECT_FALSE(logged(takeLog(), "3"));
}

TEST_F(TestScreenTest, TheAnalyticsScreenRecordsItsEventsAndWipesThePreferences) {
    Prefs::setInt("someChoice", 7);
    boot("analyticsdemo");
    press("AnalyticsDemo.onGui", "SetUserProperty");
    press("AnalyticsDemo.onGui", "Log Sample Event");
    // Read before the press, because the button is then found by this very text.
    const std::string abCaption = controls().at(2).text;  // every device is in the caption's test
    EXPECT_TRUE(abCaption == "AB A" || abCaption == "AB B") << abCaption;
    press("AnalyticsDemo.onGui", abCaption);
    std::vector<engine::Json> events;
    for (const auto& text : *services::Analytics::eventLog)
        events.push_back(*engine::parseJson(text));
    ASSERT_GE(events.size(), 3u);
    // The press on the AB button came last, so the sample event is the one before it: with three
    // events, index 1.
    const auto& sample = events[events.size() - 2];
    EXPECT_EQ(sample["sku"], "deneme2");
    EXPECT_EQ(sample["store"], "garage");
    EXPECT_EQ(sample["hodo"], "safasf");
    EXPECT_EQ(events.back()["button"], "abtestbutton");

    press("AnalyticsDemo.onGui", "DELETE PREFS");
    EXPECT_FALSE(Prefs::hasKey("someChoice"));
    // The wipe reports itself as an error. It is expected here, and then taken off the list.
    EXPECT_THAT(errors, testing::ElementsAre("AnalyticsDemo  DeleteAll"));
    errors.clear();
}

// The two group numbers act separately: size picks the width (0 gives 150, 1 gives 200, the others
// tried give 300) and text picks the caption. Numbers outside the known groups, such as -1 and 3
// for the text, fall back to "AB Grubu".
TEST(TestScreens, TheAbButtonFollowsItsGroups) {
    const struct {
        int size, text;
        float width;
        const char* caption;
    } cases[] = {{0, 1, 150, "AB A"},
                 {1, 2, 200, "AB B"},
                 {3, 0, 300, "AB SIKINTILI"},
                 {-1, -1, 300, "AB Grubu"},
                 {5, 3, 300, "AB Grubu"}};
    for (const auto& each : cases) {
        const auto look = services::abButtonLook(each.size, each.text);
        EXPECT_EQ(look.width, each.width);
        EXPECT_EQ(look.caption, each.caption);
    }
}

TEST(TestScreens, OnlyTheScreenThatWipesPreferencesGetsADataFolderOfItsOwn) {
    EXPECT_EQ(scenes::standardDataFolder("studio"), engine::DataFolder::standard());
    EXPECT_EQ(scenes::standardDataFolder(""), engine::DataFolder::standard());
    const auto own = scenes::standardDataFolder("analyticsdemo");
    EXPECT_NE(own, engine::DataFolder::standard());
    // The separate folder is a sibling of the standard one: same parent, different name.
    EXPECT_EQ(own.parent_path(), engine::DataFolder::standard().parent_path());
}

TEST_F(TestScreenTest, TheMoreGamesScreenGoesBackToTheFirstSceneWhichGoesOnAsForAPlayer) {
    Prefs::setInt("scenarioVideo", 0);
    boot("moregames");
    step(2.5);
    press("TestScene.onBtnClickListener");
    std::vector<std::string> passed;
    ASSERT_TRUE(stepUntil(
        [&] {
            // Notes a scene's name when it differs from the last one noted, so a scene that lasts
            // many steps is listed once per visit.
            if (passed.empty() || passed.back() != Scene::name()) passed.push_back(Scene::name());
            return Scene::name() == "mainmenu";
        },
        10));
    // Asks just that "first" was among the scenes, so others may come in between.
    EXPECT_THAT(passed, testing::Contains("first"));
}

// In "\xac\x20" the low byte comes first, giving 0x20AC, the euro sign; "ab" gives 0x6261 in the
// same way. The s suffix matters: it keeps the zero bytes, at which a plain C string would end.
TEST(GiftScreen, ACloudSaveIsReadTwoBytesACharacterLowByteFirst) {
    using namespace std::string_literals;
    EXPECT_EQ(services::snapshotText("h\0i\0!\0"s), "hi!");
    EXPECT_EQ(services::snapshotText("\xac\x20"s), "\u20ac");
    EXPECT_EQ(services::snapshotText("ab\x41"s), "\u6261A") << "a last odd byte stands alone";
    EXPECT_EQ(services::snapshotBytes("h\u20ac"), "h\0\xac\x20"s);
    EXPECT_EQ(services::snapshotText(""), "");
}

class GiftScreenTest : public GameTest {
protected:
    // True as soon as one of these five events still has a handler, so a false answer clears them
    // all together.
    static bool anyListens() {
        using M = VantorelManager;
        return M::giftsLoadedEvent.hasListeners() || M::requestReceivedEvent.hasListeners() ||
               M::snapshotListUserRequestedNewSnapshotEvent.hasListeners() ||
               M::snapshotListUserSelectedSnapshotEvent.hasListeners() ||
               M::loadSnapshotSucceededEvent.hasListeners();
    }
    bool canPressText(const std::string& text) const {
        return std::ranges::any_of(controls(), [&](const auto& each) { return each.text == text; });
    }
};

TEST_F(GiftScreenTest, ListsGiftsShowsTheSaveAndLeavesNoHandlerBehind) {
    boot("studio");
    // The starting point has to be free of handlers, or the checks after the gift screen could not
    // tell whose they were.
    ASSERT_FALSE(anyListens());
    Scene::load("gifts");
    awaitScene("gifts");
    VantorelManager::giftsLoadedEvent.raise(
        {{.ID = "g1", .PayLoad = "coins", .SenderName = "Ana", .SenderIconURI = "icon://a"}});
    services::Snapshot save;
    // The length is given because the bytes hold zeros; without it the string would end after "o".
    // Read two bytes a character, this is "ok!".
    save.Data = std::string("o\0k\0!\0", 6);
    VantorelManager::loadSnapshotSucceededEvent.raise(save);
    frames(2);
    EXPECT_TRUE(canPressText("g1 coins GIFT Ana icon://a"));
    EXPECT_TRUE(canPressText("ok!"));
    press("level.onGui", "CLEAR");
    EXPECT_FALSE(canPressText("g1 coins GIFT Ana icon://a"));

    Node& screen = Scene::findObject<services::level>()->node();
    // Two rounds show that switching off unhooks the screen each time. The last step leaves it on,
    // so that loading another scene also has handlers to remove.
    for (int i = 0; i < 2; ++i) {
        screen.setActive(false);
        EXPECT_FALSE(anyListens());
        screen.setActive(true);
    }
    VantorelManager::requestReceivedEvent.raise();
    Scene::load("studio");
    awaitScene("studio");
    EXPECT_FALSE(anyListens());
}

}  // namespace
