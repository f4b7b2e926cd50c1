#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class Text;

/// One line of typed text. A click gives it the keyboard; Return or a press elsewhere ends that.
class InputField final : public Control {
public:
    /// Shows the text, with its tags switched off; align it to the left.
    Ref<Text> label;
    /// Shown while the field is empty and idle; may be none.
    Ref<Node> placeholder;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    /// Both with the text.
    Handlers onValueChanged, onEndEdit;

    const std::string& text() const { return content; }
    /// Cut to the limit; raises `onValueChanged` if that is a change.
    void text(std::string_view value);

    bool isFocused() const { return focused() == this; }
    void focus();
    void endEdit();
    /// The field that has the keyboard, if any.
    static InputField* focused();

    std::vector<std::string> handlerNames() const override;

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void pointerClick(const Pointer&) override { focus(); }
    void showText();
    void showCaret();

    std::string content;
    Ref<RectTransform> caret;
};

}  // namespace engine::ui
