#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/binding.h"
#include "engine/ui/control.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

namespace menus {

class SelectBox;

/// Moves a node under another, keeping its place and size on the screen.
void liftOnto(Node& moved, Node& above);

/// What the game's drop-downs share: the press catcher `bg` and the `list` of a box lifted over
/// everything else on the box's canvas, where they stood, and put away again; and the list's
/// height for its rows.
void openDropDown(const Node& box, Node& bg, Node& list);
void closeDropDown(Node* bg, Node* list);
void fitDropDown(Node& list, std::size_t rows, float rowHeight, float maxHeight);

/// One row of an open select box.
class SelectBoxOption final : public ui::Control {
public:
    Ref<SelectBox> parentSelectBox;
    std::string value;

    std::vector<std::string> handlerNames() const override { return {"SelectBox.optionSelected"}; }

private:
    void pointerClick(const ui::Pointer&) override;
};

/// Catches a press anywhere while a box is open, and closes it.
class SelectBoxCatcher final : public ui::Control {
public:
    Ref<SelectBox> parentSelectBox;

    std::vector<std::string> handlerNames() const override { return {"SelectBox.close"}; }

private:
    void pointerClick(const ui::Pointer&) override;
};

/// A drop-down of values, each shown as itself or as the term prefix + "_" + value.
class SelectBox final : public ui::Control {
public:
    std::vector<std::string> options;
    std::string value;
    std::string localizationPrefix;
    float maxHeight = 320;
    std::vector<Ref<SelectBoxOption>> selectBoxOptions;
    Ref<SelectBoxOption> currentOption;
    bool isOpen = false;
    ui::Handlers eventListener;  // with the value chosen

    void Init();
    void setValue(const std::string& newValue);
    void optionSelected(SelectBoxOption& selectedOption);
    void close();
    void resizeContents();

    std::vector<std::string> handlerNames() const override { return {"SelectBox.toggle"}; }

private:
    void awake() override { Init(); }
    void pointerClick(const ui::Pointer&) override;
    void open();

    Ref<ui::Text> label;
    Ref<Node> bg, list, contents, item;
};

/// An on/off switch whose knob slides.
class Checkbox final : public ui::Control {
public:
    Ref<Node> toggleTransform, activeTransform;
    Ref<ui::Text> toggleLabel;
    ui::Handlers eventListener;  // with the new state

    bool isChecked() const { return checked; }
    void isChecked(bool on);
    void updateTogglePosition();

    std::vector<std::string> handlerNames() const override { return {"Checkbox.toggle"}; }

private:
    void pointerClick(const ui::Pointer&) override { isChecked(!checked); }

    bool checked = false;
};

/// A number stepped with plus and minus between two bounds.
class Numerator final : public Component {
public:
    float value = 0, minValue = 0, maxValue = 1, step = 0.1f;
    std::string unitLabel;  // under the value, when not empty
    Ref<ui::Text> label;
    Ref<ui::Button> buttonPlus, buttonMinus;
    ui::Handlers eventListener;  // with the value, at every refresh

    void Increase();
    void Decrease();
    void RefreshLabel();

private:
    void start() override { RefreshLabel(); }
};

/// A slider whose fill turns from one colour to another with its value.
class SliderColor final : public Component {
public:
    Ref<ui::Image> FillImage;
    Color MinValueColor{1, 0, 0, 1}, MaxValueColor{0, 1, 0, 1};
    Ref<ui::Slider> slider;

    void UpdateSliderBar(float val);

private:
    void awake() override;
};

/// A toggle's look: a mark shown while on, and an icon while off.
class ToggleSelection final : public Component {
public:
    Ref<Node> selection, defaultIcon;

    void select(bool isOn);
};

}  // namespace menus
