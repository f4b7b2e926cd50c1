/*
 * Draws a screen that is stated anew on every update: `onGui` calls `label`, `button` and
 * `textField`, and each call takes the next slot, whose node is kept from one update to the next.
 * Calls are matched to slots by their order alone. Clicks and edits arrive between those calls as
 * a slot's `wasUsed`, which the next `onGui` reads.
 */
#include "engine/ui/developer_screen.h"

#include "engine/core/type_name.h"
#include "engine/platform/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// In canvas units, whatever layout the areas use.
constexpr float rowHeight = 40, rowGap = 6;
constexpr int developerSortOrder = 1000;

}  // namespace

void DeveloperScreen::update() {
    if (!canvas) {
        canvas = &Canvas::create(node(), "developer", developerSortOrder).node();
    }
    stated = 0;
    filled = 0;
    const Vec2 whole = areaUnits();
    column = {0, 0, whole.x, whole.y};
    onGui();
    // Slots that `onGui` did not reach this time are hidden but kept for later.
    for (std::size_t i = stated; i < slots.size(); ++i) {
        if (slots[i].node) slots[i].node->setActive(false);
    }
    // A click that was not asked for is dropped, so it cannot show up in a later update.
    for (Slot& slot : slots) slot.wasUsed = false;
}

void DeveloperScreen::onDisable() {
    for (Slot& slot : slots) {
        if (slot.node) slot.node->setActive(false);
    }
}

void DeveloperScreen::label(const std::string& text, std::optional<Area> area) {
    Slot& slot = nextSlot(Kind::Label, area);
    slot.node->at("text").require<Text>().text(text);
}

bool DeveloperScreen::button(const std::string& text, std::optional<Area> area) {
    Slot& slot = nextSlot(Kind::Button, area);
    slot.node->at("text").require<Text>().text(text);
    return std::exchange(slot.wasUsed, false);
}

std::string DeveloperScreen::textField(const std::string& text, std::optional<Area> area) {
    Slot& slot = nextSlot(Kind::Field, area);
    auto& field = slot.node->require<InputField>();
    // The caller's text goes in only when the user is not editing. `wasUsed` protects an edit
    // whose field lost focus before this call, which the caller's older text would otherwise
    // overwrite.
    if (!field.isFocused() && !slot.wasUsed) field.text(text);
    return field.text();
}

// The reference holds only until the next call, which may grow `slots`.
DeveloperScreen::Slot& DeveloperScreen::nextSlot(Kind kind, std::optional<Area> area) {
    const std::size_t index = stated++;
    if (index >= slots.size()) slots.resize(index + 1, Slot{kind, nullptr});
    Slot& slot = slots[index];
    // A different kind at this place in the order needs a new node.
    if (!slot.node || slot.kind != kind) {
        if (slot.node) destroy(*slot.node);
        slot = {kind, &build(kind, index)};
    }
    slot.node->setActive(true);

    // Areas count from the top left of the screen, downwards, in pixels or the chosen layout.
    const Vec2 scale = Canvas::size() / areaUnits();
    // With areas in pixels on a 1920 by 1080 screen, the scale is 2/3: a row is 60 pixels high and
    // the next starts 69 pixels lower. Rows given an area do not move the column on.
    Area placed =
        area.value_or(Area{column.x, column.y + filled, column.width, rowHeight / scale.y});
    if (!area) filled += (rowHeight + rowGap) / scale.y;
    rectOf(*slot.node)
        .place(anchor::topLeft, {placed.x * scale.x, -placed.y * scale.y},
               {placed.width * scale.x, placed.height * scale.y});
    return slot;
}

Vec2 DeveloperScreen::areaUnits() const {
    return layout == Vec2{1} ? Vec2(Screen::width(), Screen::height()) : layout;
}

Node& DeveloperScreen::build(Kind kind, std::size_t index) {
    Node& made = canvas->addChild(fmt::format("{}", index));
    rectOf(made);
    const Color back = kind == Kind::Label ? colors::clear : rgb(0x202833, 0.9f);
    made.add<Image>(back);
    Text& text = add<Text>(made, "text", "", TextStyle{.size = 22, .minSize = 12});
    text.rect().stretch(Edges::symmetric(8, 2));
    const std::string handler = typeName(typeid(*this)) + ".onGui";
    if (kind == Kind::Button) {
        // Captures the index, not the slot, because `slots` may move its elements when it grows.
        made.add<Button>(Binding{handler, [this, index] { slots.at(index).wasUsed = true; }});
    } else if (kind == Kind::Field) {
        text.editStyle().alignment = anchor::left;
        auto& field = made.add<InputField>();
        field.label = &text;
        field.onValueChanged.add(
            Binding{handler, [this, index] { slots.at(index).wasUsed = true; }});
    }
    return made;
}

}  // namespace engine::ui
