/*
 * Drives the popup through a running menu: a test calls display and addButton, runs frames so that
 * the popup opens, then compares what it shows with what a tap can reach. PopupTest boots the game
 * for each test and reads the controller's labels and active buttons directly. The look test
 * instead starts a menu at each of three screen sizes and takes every language and button count
 * through it. The controller is shared through static calls and one instance, so a popup has to be
 * closed before the next starts from a full pool of buttons.
 */
#include <fstream>

#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "engine/platform/localization.h"
#include "engine/platform/system.h"
#include "engine/ui/ui.h"
#include "menus/navigation/popup_controller.h"
#include "support/game_test.h"

namespace {

using menus::PopupButtonColor;
using menus::PopupController;
using testing::ElementsAre;
using testing::IsEmpty;

// The instance is dereferenced unchecked, so it must exist: the tests boot the game or start the
// menu before they call this.
PopupController& popup() {
    return *PopupController::instance();
}

class PopupTest : public GameTest {
protected:
    void SetUp() override {
        boot();
        step(2.5);  // until the logo's splash has faded from over the menu
    }

    /// The title, the message and the labels of the buttons on show.
    static std::vector<std::string> shown() {
        // A closed popup reads as an empty list, whatever text its labels still hold, so IsEmpty
        // in a test means closed.
        if (!PopupController::isOpen()) return {};
        std::vector<std::string> all{popup().titleLabel->text(), popup().messageLabel->text()};
        for (const auto& button : popup().activeButtons) {
            // EXPECT and not ASSERT, since a failed ASSERT returns without a value and cannot
            // stand in a function that returns a vector.
            EXPECT_TRUE(button.gameObject->activeInHierarchy());
            all.push_back(button.buttonLabel->text());
        }
        return all;
    }

    /// What a tap reaches, by the name of the node.
    std::vector<std::string> pressable() {
        std::vector<std::string> names;
        for (const auto& control : controls()) {
            // Keeps what follows the last slash. A path without a slash works too: rfind gives
            // npos, and npos + 1 wraps to 0, so the whole path is the name.
            names.push_back(control.path.substr(control.path.rfind('/') + 1) + " " +
                            control.handler);
        }
        return names;
    }
};

TEST_F(PopupTest, ItOpensAtTheEndOfTheFrameWithTheButtonsInTheOrderAdded) {
    PopupController::display("Heads up", "Something to say");
    PopupController::addButton("One", {}, PopupButtonColor::GRAY);
    PopupController::addButton("Two", {}, PopupButtonColor::YELLOW);
    EXPECT_FALSE(PopupController::isOpen());
    frames();
    EXPECT_THAT(shown(), ElementsAre("Heads up", "Something to say", "One", "Two"));
    // ElementsAre compares the order as well, so the close control must be listed after the
    // buttons.
    EXPECT_THAT(pressable(),
                ElementsAre("button1 PopupController.button", "button2 PopupController.button",
                            "close PopupController.buttonCloseClicked"));

    // A button added a frame later joins the open popup.
    PopupController::addButton("Three", {}, PopupButtonColor::OTHER);
    frames();
    EXPECT_THAT(shown(), ElementsAre("Heads up", "Something to say", "One", "Two", "Three"));
}

TEST_F(PopupTest, AButtonClosesThePopupBeforeItsActionRuns) {
    std::vector<std::string> done;
    PopupController::display("First", "");
    PopupController::addButton(
        "Open another",
        [&] {
            // Notes the state at the moment the action runs. Were the popup still open here,
            // "open" would be recorded and the check of done would fail.
            done.push_back(PopupController::isOpen() ? "open" : "closed");
            PopupController::display("Second", "Opened by the first");
            PopupController::addButton(
                "Done", [&] { done.push_back("done"); }, PopupButtonColor::YELLOW);
        },
        PopupButtonColor::GRAY);
    frames();
    press("PopupController.button", "button1");
    // No call to frames is needed first: the press itself runs far enough for the second popup to
    // open.
    EXPECT_THAT(shown(), ElementsAre("Second", "Opened by the first", "Done"));
    press("PopupController.button");
    EXPECT_THAT(done, ElementsAre("closed", "done"));
    EXPECT_THAT(shown(), IsEmpty());

    // The close button runs nothing.
    PopupController::display("Third", "");
    PopupController::addButton(
        "Never", [&] { done.push_back("never"); }, PopupButtonColor::GRAY);
    frames();
    press("PopupController.buttonCloseClicked");
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(done, ElementsAre("closed", "done"));
}

TEST_F(PopupTest, TheLastOfTwoDisplaysInAFrameStandsWithOnlyItsOwnButtons) {
    PopupController::display("First", "one");
    PopupController::addButton("Lost", {}, PopupButtonColor::GRAY);
    PopupController::display("Second", "two");
    PopupController::addButton("Kept", {}, PopupButtonColor::YELLOW);
    frames();
    EXPECT_THAT(shown(), ElementsAre("Second", "two", "Kept"));
    // The pool has three buttons and "Kept" holds one. If the dropped "Lost" still held another, a
    // single button would be left.
    EXPECT_EQ(popup().usableButtons.size(), 2u);

    // The pool is used in rotation: the button given back last comes out last.
    PopupController::hide();
    std::vector<std::string> order;
    for (const auto& button : popup().usableButtons) order.push_back(button.gameObject->name);
    // From 1, 2, 3, "Lost" takes button1 and gives it back, leaving 2, 3, 1. "Kept" then takes
    // button2, leaving 3, 1, and hiding puts it at the end: 3, 1, 2.
    EXPECT_THAT(order, ElementsAre("button3", "button1", "button2"));
}

TEST_F(PopupTest, EachColourHasItsPictureAndItsInk) {
    const struct {
        PopupButtonColor color;
        const char* sprite;
        Color ink;
        ui::ImageType type;
    } cases[] = {
        {PopupButtonColor::GRAY, "kit/button_steel", app::GameColors::popupButtonGray,
         ui::ImageType::Sliced},
        {PopupButtonColor::YELLOW, "kit/button_amber", app::GameColors::popupButtonYellow,
         ui::ImageType::Sliced},
        {PopupButtonColor::OTHER, "kit/button_video", colors::black, ui::ImageType::Simple},
    };
    PopupController::display("Colours", "");
    // Buttons are added in the order of the table, which is what lets the loop below match
    // activeButtons[i] with cases[i].
    for (const auto& c : cases) PopupController::addButton("Label", {}, c.color);
    frames();
    // ASSERT ends the test here, because the loop would read past the end of the vector if fewer
    // than three buttons were active.
    ASSERT_EQ(popup().activeButtons.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& button = popup().activeButtons[i];
        EXPECT_EQ(button.buttonSprite->sprite().name(), cases[i].sprite);
        EXPECT_EQ(button.buttonSprite->type, cases[i].type) << cases[i].sprite;
        EXPECT_EQ(button.buttonLabel->color(), cases[i].ink) << cases[i].sprite;
        EXPECT_EQ(button.buttonIcon->color(), cases[i].ink) << cases[i].sprite;
    }
}

/// The three shapes of popup that the game shows, in the current language.
void showPopupWith(int buttons) {
    switch (buttons) {
        case 1:
            PopupController::display(term("error"), term("payment_notready"));
            PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
            break;
        case 2:
            PopupController::display(term("warning"), term("everythingwillbedeleted"));
            PopupController::addButton(term("cancel"), {}, PopupButtonColor::GRAY);
            PopupController::addButton(term("reset"), {}, PopupButtonColor::YELLOW);
            break;
        // Any count but 1 or 2 lands here. The terms are looked up at the call, so the language
        // has to be set before it.
        default:
            PopupController::display(term("rematch"), term("notenoughcoinsforitem"));
            PopupController::addButton(term("no"), {}, PopupButtonColor::GRAY);
            PopupController::addButton(term("watchavideo"), {}, PopupButtonColor::OTHER);
            PopupController::addButton(term("yes"), {}, PopupButtonColor::YELLOW);
    }
}

/// Whether `inner` lies wholly inside `outer`, to the pixel.
bool inside(const ui::Rect& inner, const ui::Rect& outer) {
    // One unit of slack is allowed on each side: against an outer edge at 0, an inner minimum of
    // -0.6 passes and one of -1.5 fails.
    return inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 &&
           inner.max.x <= outer.max.x + 1 && inner.max.y <= outer.max.y + 1;
}

/// The menu at one screen size, its splash faded.
struct MenuAtSize : tools::Driver {
    MenuAtSize(int width, int height) : Driver(sized(width, height)) {
        start("mainmenu");
        // A constructor cannot use ASSERT, so a menu that does not come up is reported and the
        // code goes on.
        EXPECT_TRUE(stepUntil([] { return Scene::name() == "mainmenu"; }, 10));
        step(2.5);
    }
    // Errors gathered over the object's whole life fail the test here, when it goes out of scope
    // after the last language.
    ~MenuAtSize() { EXPECT_THAT(errors, IsEmpty()); }

    // Static because it builds the argument of the base class, before the object itself can be
    // used.
    static Options sized(int width, int height) {
        Options options;
        options.engine.width = width;
        options.engine.height = height;
        return options;
    }
};

TEST(PopupLook, EveryShapeFitsInEveryLanguageFromFourByThreeToTwentyOneByNine) {
    // When the variable is set, a picture of every shape is written there too. When it is not,
    // getenv gives null and just the checks run.
    const char* folder = std::getenv("VELOCREST_PICTURES");
    // The ratios run from 1024 / 768 = 1.33 to 2560 / 1080 = 2.37. Only the first pair names its
    // type; the others take theirs from it.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        MenuAtSize menu{width, height};
        const ui::Rect screen{{0, 0}, {float(width), float(height)}};
        for (const auto& language : engine::Localization::languages()) {
            engine::Localization::currentLanguage(language.name);
            for (int buttons = 1; buttons <= 3; ++buttons) {
                const std::string shape =
                    fmt::format("{} {}x{} {}", language.name, width, height, buttons);
                showPopupWith(buttons);
                // The popup opens when a frame runs, so its rectangles can be measured only after
                // this.
                menu.frames(2);
                for (const auto& text : menu.texts()) {
                    EXPECT_TRUE(text.fits) << shape << ": " << text.path;
                }
                auto& panel = ui::rectOf(*popup().container->find("panel"));
                EXPECT_TRUE(inside(panel.screenRect(), screen)) << shape;
                std::vector<ui::Rect> faces;
                for (const auto& button : popup().activeButtons) {
                    faces.push_back(button.buttonSprite->rect().screenRect());
                    EXPECT_TRUE(inside(faces.back(), panel.screenRect())) << shape;
                    // An empty label has no text that could stick out, so its rectangle is not
                    // judged.
                    if (button.buttonLabel->text().empty()) continue;
                    EXPECT_TRUE(inside(button.buttonLabel->rect().screenRect(), faces.back()))
                        << shape;
                }
                // Compares each face with the one before it, so activeButtons must run from left
                // to right. Faces that just touch pass, and a single button has nothing to
                // compare.
                for (std::size_t i = 1; i < faces.size(); ++i) {
                    EXPECT_LE(faces[i - 1].max.x, faces[i].min.x) << shape << ": they overlap";
                }
                // The extra control is the close button: three buttons make four controls.
                EXPECT_EQ(menu.controls().size(), std::size_t(buttons) + 1) << shape;
                if (folder) {
                    // The folder must exist beforehand, since ofstream creates files but not
                    // folders. Binary mode keeps the PNG's bytes unchanged on platforms that
                    // translate line ends.
                    std::ofstream(fmt::format("{}/popup_{}_{}x{}_{}.png", folder,
                                              engine::Localization::currentLanguageCode(), width,
                                              height, buttons),
                                  std::ios::binary)
                        << menu.picture().encodePng();
                }
                // Gives the buttons back to the pool before the next shape asks for its own.
                PopupController::hide();
            }
        }
    }
}

}  // namespace
