/*
 * Builds dialogs, buttons and lists from the kit on a bare canvas and measures how they are laid
 * out on the screen. The fixture makes one canvas under the scene root; a test hangs its elements
 * below it, lets two frames pass and then reads rectangles or the list of visible texts. Whatever
 * is changed later, a text or a scroll position, gets two more frames before it is measured again,
 * since the layout follows with the frames.
 */
#include "engine/ui/inspection.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class ShellKitTest : public EngineTest {
protected:
    ShellKitTest() { canvas = &ui::Canvas::create(Scene::root(), "canvas"); }

    static float middleX(ui::Element& element) { return element.rect().screenRect().center().x; }

    ui::Canvas* canvas = nullptr;
};

TEST_F(ShellKitTest, ADialogGrowsWithItsTextAndKeepsEveryWordInside) {
    auto box = kit::dialog(canvas->node(), "box", "Heading");
    auto& message = kit::paragraph(box.body, "message", "One short line.");
    auto& score = kit::figureRow(box.body, "Score");
    score.text("1,250,000");
    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::close, "Cancel", {"Screen.cancelClicked", [] {}});
    kit::mainButton(buttons.node(), kit::icons::check, "Go", {"Screen.goClicked", [] {}});
    frames(2);
    const float shortHeight = box.panel.rect().height();
    for (const auto& text : ui::visibleTexts()) EXPECT_TRUE(text.fits) << text.path;

    message.text(
        "A message long enough to need three lines at least, once it has been wrapped to "
        "the width of the dialog that holds it and all its buttons.");
    frames(2);
    // The margin of 50 asks for whole lines of growth, which a rounding difference would not
    // satisfy.
    EXPECT_GT(box.panel.rect().height(), shortHeight + 50);
    for (const auto& text : ui::visibleTexts()) EXPECT_TRUE(text.fits) << text.path;
    const ui::Rect panel = box.panel.rect().screenRect();
    // Screen y grows upwards: the message's lower edge lies above the score's upper edge, and the
    // score's lower edge above the buttons' upper edge, so the rows stand in order without
    // overlapping.
    EXPECT_GT(buttons.rect().screenRect().min.y, panel.min.y);
    EXPECT_GT(message.rect().screenRect().min.y, score.rect().screenRect().max.y);
    EXPECT_GT(score.rect().screenRect().min.y, buttons.rect().screenRect().max.y);

    std::vector<std::string> handlers;
    for (const auto& control : ui::reachableControls()) handlers.push_back(control.handler);
    EXPECT_THAT(handlers, ElementsAre("Screen.cancelClicked", "Screen.goClicked"));
}

TEST_F(ShellKitTest, AButtonsIconAndLabelStandTogetherInTheMiddle) {
    auto& row = kit::buttonRow(canvas->node());
    auto labelled = kit::button(row.node(), kit::icons::play, "Ride", {});
    auto bare = kit::button(row.node(), kit::icons::video, "", {});
    auto crowded = kit::mainButton(row.node(), kit::icons::star, "Watch the video", {});
    frames(2);
    const ui::Rect face = labelled.face.rect().screenRect();
    // The middle of the span from the icon's left edge to the label's right edge: an icon starting
    // at 100 and a label ending at 180 give 140.
    const float together =
        (labelled.icon.rect().screenRect().min.x + labelled.label.rect().screenRect().max.x) / 2;
    EXPECT_NEAR(together, face.center().x, 1);
    EXPECT_NEAR(middleX(bare.icon), middleX(bare.face), 1);
    EXPECT_FALSE(bare.label.node().activeSelf());
    EXPECT_TRUE(crowded.label.fits());
    // The label fits although it has less width than it would prefer, so a long text may not push
    // past the button's face.
    EXPECT_LT(crowded.label.rect().width(), crowded.label.preferredSize().x);
    EXPECT_LE(crowded.label.rect().screenRect().max.x, crowded.face.rect().screenRect().max.x);

    // A label given later is laid out again.
    bare.label.text("Watch");
    frames(2);
    EXPECT_TRUE(bare.label.node().activeSelf());
    EXPECT_LT(middleX(bare.icon), middleX(bare.face) - 20);
}

TEST_F(ShellKitTest, AListShowsWhatItsWindowHoldsAndScrollsToTheRest) {
    auto& frame = kit::panel(canvas->node(), "frame");
    frame.rect().place(ui::anchor::center, {0, 0}, {400, 300});
    auto list = kit::list(frame.node(), "races");
    for (int i = 1; i <= 12; ++i) {
        kit::label(list.content.node(), fmt::format("race{}", i), fmt::format("Race {}", i));
    }
    frames(2);
    std::vector<std::string> seen;
    for (const auto& text : ui::visibleTexts()) seen.push_back(text.text);
    EXPECT_THAT(seen, testing::Contains("Race 1"));
    // Contains compares whole texts, so "Race 12" is never taken for "Race 1"; the check after
    // scrolling relies on this too.
    EXPECT_THAT(seen, testing::Not(testing::Contains("Race 12")));

    // Position 0 is the lower end of the list.
    list.view.verticalNormalizedPosition(0);
    frames(2);
    seen.clear();
    for (const auto& text : ui::visibleTexts()) seen.push_back(text.text);
    EXPECT_THAT(seen, testing::Contains("Race 12"));
    EXPECT_THAT(seen, testing::Not(testing::Contains("Race 1")));
}

}  // namespace
