#pragma once

#include <deque>
#include <string>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::audio {
class Source;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace modes {

class TextTyper;

/// The menu's trainer: a box of typed lines over a darkened screen, a spotlight and a bobbing
/// arrow on a control, and a hint to touch to go on. The menus ask it for occasions, and it
/// leaves the screen as it is: what stays in use is the back key's question, `isOpen`, with
/// `buttonNextClicked`, and the easing that the controls tutorial shares.
class TrainerController : public SceneSingleton<TrainerController> {
public:
    Ref<Node> container;
    Ref<ui::CanvasGroup> boxGroup;
    Ref<ui::Image> background;  // over the whole screen, black
    Ref<ui::Text> label;
    Ref<TextTyper> textTyper;
    Ref<ui::Image> spotlight;  // its hole shows the control being pointed at
    std::string printSound;    // a clip's path
    Ref<Node> garageButton;    // what the first occasion points at
    Ref<Node> arrow;
    Ref<ui::Button> eventButton;
    Ref<ui::Toggle> eventToggle;
    Ref<ui::Text> touchToContinue;

    std::deque<std::string> dialogueLines;
    app::TrainingTypes currentType = app::TrainingTypes::Scenario;
    bool hiding = false;
    Ref<Node> currentTarget;
    float targetRadius = 0;
    Vec2 currentTargetPos{0};

    /// Asks for the trainer on an occasion; the screen does not change.
    static void display(app::TrainingTypes type, Node* target, float radius, bool right,
                        float arrowAnimateConstant);
    /// Whether the overlay shows.
    static bool isOpen();

    /// Shows the line being typed whole, or else moves on to the next line.
    void buttonNextClicked();
    void hide();
    void hidefromToogle(bool state);
    void handleCharacterPrinted(const std::string& printedCharacter);
    void handlePrintCompleted();

    /// From `start` to `end` as a quarter of a sine wave: fast at first, still at the end.
    static float sinLerp(float start, float end, float value);
    static Vec2 sinVecLerp(Vec2 start, Vec2 end, float value);
    /// The parts of the line written between angle brackets take the colour ("#FF9933").
    static std::string applyColor(const std::string& text, const std::string& color);

private:
    void onEnable() override;

    void ShowScript();
    void close(bool clearEvents);
    Routine fadeOut();
    Routine pulseHint();

    Ref<audio::Source> voice;  // made on the first letter heard
    RoutineHandle hintPulse;
};

}  // namespace modes
