/*
 * Checks the overlay's easing and colouring helpers by value, then drives the overlay itself
 * inside the running menu. That last test first goes to the car selection screen, so a back key
 * taken by the overlay can be told from one that reaches the menu.
 */
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "modes/onboarding/trainer_controller.h"

namespace {

using modes::TrainerController;

TEST(TrainerEasing, RisesFastAndSettlesWithItsFactorHeldToOneStretch) {
    // Halfway, sin(45°) is 0.70711, so 2 + 8 * 0.70711 gives about 7.657. Factors of 2 and -1 are
    // held to 1 and 0 and give the two ends.
    const struct {
        float value, expected;
    } cases[] = {{0, 2}, {0.5f, 2 + 8 * 0.70711f}, {1, 10}, {2, 10}, {-1, 2}};
    for (const auto& each : cases) {
        EXPECT_NEAR(TrainerController::sinLerp(2, 10, each.value), each.expected, 1e-4f)
            << each.value;
    }
    const Vec2 half = TrainerController::sinVecLerp({0, 10}, {10, 0}, 0.5f);
    EXPECT_NEAR(half.x, 7.0711f, 1e-3f);
    // The falling axis uses the same factor: 10 - 10 * 0.70711.
    EXPECT_NEAR(half.y, 2.9289f, 1e-3f);
}

TEST(TrainerLines, TheBracketedPartsTakeTheColour) {
    EXPECT_EQ(TrainerController::applyColor("Meet me in the <garage>, <now>.", "#FF9933"),
              "Meet me in the <color=#FF9933>garage</color>, <color=#FF9933>now</color>.");
    EXPECT_EQ(TrainerController::applyColor("No tags", "#3366FF"), "No tags");
}

class TrainerTest : public MenuTest {};

TEST_F(TrainerTest, TheBackKeyPagesThroughAnOpenOverlayAndOtherwiseServesTheMenu) {
    press("MenuController.buttonGarageClicked");
    closeAnyAd();
    ASSERT_EQ(menuState(), "CARSELECT");

    // Nothing in the game opens the overlay; opened by hand, it takes the back key for itself.
    TrainerController& trainer = *TrainerController::instance();
    trainer.dialogueLines = {"First of two lines", "Second"};
    trainer.container->setActive(true);
    trainer.buttonNextClicked();
    frames(3);
    EXPECT_NE(trainer.label->text(), "First of two lines") << "it is still being typed";
    // The first back key only completes the line being typed; the next one turns to "Second", and
    // the one after the last line closes the overlay.
    escape();
    EXPECT_EQ(trainer.label->text(), "First of two lines");
    escape();
    step(1);
    EXPECT_EQ(trainer.label->text(), "Second");
    EXPECT_TRUE(trainer.touchToContinue->node().activeSelf());
    escape();
    step(0.5);
    EXPECT_FALSE(TrainerController::isOpen());
    EXPECT_EQ(menuState(), "CARSELECT");

    escape();
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
}

}  // namespace
