/*
 * Implements the option controls: a drop-down select box, an on/off switch, a stepped number, a
 * coloured slider and a toggle's look. The select box clones one row per option, and the rows and
 * the catcher report presses back to it through parentSelectBox; open() lifts the list over the
 * canvas and close() hides it. SelectBox, Checkbox and Numerator update their state and look
 * before raising eventListener, so listeners see the new state.
 */
#include "menus/widgets/option_widgets.h"

#include "app/localization_terms.h"
#include "engine/ui/ui.h"

namespace menus {

void liftOnto(Node& moved, Node& above) {
    auto& rect = ui::rectOf(moved);
    // Both are read before the move, since the new parent and anchors change the rectangle; centre
    // anchors then keep the size from stretching with the parent.
    const Vec2 size = rect.size(), at = rect.screenPosition();
    moved.setParent(&above, false);
    rect.anchors(ui::anchor::center);
    rect.size(size);
    rect.screenPosition(at);
}

void openDropDown(const Node& box, Node& bg, Node& list) {
    for (Node* canvas = box.parent(); canvas; canvas = canvas->parent()) {
        if (!canvas->get<ui::Canvas>()) continue;
        bg.setParent(canvas, false);
        ui::rectOf(bg).stretch();
        liftOnto(list, *canvas);
        break;
    }
    list.setActive(true);
    bg.setActive(true);
    // Later siblings are drawn on top, so the order counts: the catcher covers the canvas, then
    // the list goes over the catcher and can still be pressed.
    bg.setAsLastSibling();
    list.setAsLastSibling();
}

// Only hides the two: once lifted by an opening, they stay children of the canvas.
void closeDropDown(Node* bg, Node* list) {
    if (list) list->setActive(false);
    if (bg) bg->setActive(false);
}

void fitDropDown(Node& list, std::size_t rows, float rowHeight, float maxHeight) {
    // With rows of 60 and a limit of 320, 5 rows give 300, while 6 would need 360 and are cut to
    // 320.
    ui::rectOf(list).height(std::min(float(rows) * rowHeight, maxHeight));
}

void SelectBoxOption::pointerClick(const ui::Pointer&) {
    if (parentSelectBox) parentSelectBox->optionSelected(*this);
}

void SelectBoxCatcher::pointerClick(const ui::Pointer&) {
    if (parentSelectBox) parentSelectBox->close();
}

void SelectBox::Init() {
    // A set label marks the setup as done: both awake() and setValue() come here, and the rows
    // must be cloned only once.
    if (label) return;
    label = node().at("label").get<ui::Text>();
    bg = node().at("bg");
    list = node().at("list");
    contents = node().at("list/contents");
    item = node().at("list/contents/item");
    item->setActive(false);
    if (auto* catcher = bg->get<SelectBoxCatcher>()) catcher->parentSelectBox = *this;
    for (const std::string& option : options) {
        Node& row = engine::clone(*item, contents.get());
        auto& text = row.at("label").require<ui::Text>();
        if (localizationPrefix.empty()) {
            text.text(option);
        } else {
            text.term(localizationPrefix + "_" + option);
        }
        row.name = option;
        auto& made = row.require<SelectBoxOption>();
        made.parentSelectBox = *this;
        made.value = option;
        // A row that matches the preset value becomes current without an event being raised.
        if (option == value) currentOption = made;
        row.setActive(true);
        selectBoxOptions.push_back(made);
    }
    if (currentOption) {
        if (localizationPrefix.empty()) {
            label->text(currentOption->value);
        } else {
            label->term(localizationPrefix + "_" + currentOption->value);
        }
    }
    list->setActive(false);
    bg->setActive(false);
    resizeContents();
}

void SelectBox::setValue(const std::string& newValue) {
    Init();
    for (const Ref<SelectBoxOption>& option : selectBoxOptions) {
        if (option->value == newValue) {
            optionSelected(*option);
            return;
        }
    }
}

void SelectBox::optionSelected(SelectBoxOption& selectedOption) {
    if (isOpen) close();
    // Choosing the current value again closes the list but raises nothing.
    if (currentOption && currentOption->value == selectedOption.value) return;
    value = selectedOption.value;
    if (localizationPrefix.empty()) {
        label->text(value);
    } else {
        label->term(localizationPrefix + "_" + value);
    }
    currentOption = selectedOption;
    eventListener.raise(value);
}

void SelectBox::pointerClick(const ui::Pointer&) {
    if (isOpen) {
        close();
    } else {
        open();
    }
}

void SelectBox::open() {
    isOpen = true;
    openDropDown(node(), *bg, *list);
}

void SelectBox::close() {
    isOpen = false;
    closeDropDown(bg.get(), list.get());
}

void SelectBox::resizeContents() {
    if (!list || !contents) return;
    fitDropDown(*list, selectBoxOptions.size(), ui::rectOf(*item).height(), maxHeight);
}

void Checkbox::isChecked(bool on) {
    // Setting the state it already has neither redraws nor raises.
    if (on == checked) return;
    checked = on;
    updateTogglePosition();
    eventListener.raise(on);
}

void Checkbox::updateTogglePosition() {
    if (!toggleTransform) return;
    ui::rectOf(*toggleTransform).anchoredPosition({checked ? 44.f : -44.f, -2.f});
    if (activeTransform) activeTransform->setActive(checked);
    if (toggleLabel) toggleLabel->text(checked ? "ON" : "OFF");
}

void Numerator::Increase() {
    // The last step is cut short: 0.95 + 0.1 with a maximum of 1 gives 1, and a step down from
    // there gives 0.9.
    value = std::min(maxValue, value + step);
    RefreshLabel();
}

void Numerator::Decrease() {
    value = std::max(minValue, value - step);
    RefreshLabel();
}

void Numerator::RefreshLabel() {
    std::string shown = engine::formatGeneral(value);
    if (!unitLabel.empty()) shown += "\n" + unitLabel;
    if (label) label->text(shown);
    if (buttonPlus) buttonPlus->interactable(value < maxValue);
    if (buttonMinus) buttonMinus->interactable(value > minValue);
    // Also raised at start and by a step at a bound, when the value hasn't moved.
    eventListener.raise(value);
}

void SliderColor::awake() {
    slider = node().get<ui::Slider>();
}

void SliderColor::UpdateSliderBar(float val) {
    if (!slider) return;
    slider->value(val);
    // The share is counted from zero, not from the slider's minimum: 5 of 10 gives 0.5, midway
    // between the colours.
    const float t = clamp01(val / slider->maxValue);
    if (FillImage) FillImage->color(lerp(MinValueColor, MaxValueColor, t));
}

void ToggleSelection::select(bool isOn) {
    if (selection) selection->setActive(isOn);
    if (defaultIcon) defaultIcon->setActive(!isOn);
}

}  // namespace menus
