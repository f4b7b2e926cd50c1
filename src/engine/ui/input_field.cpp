/*
 * Lets one field at a time hold the keyboard, and edits its UTF-8 text frame by frame. focus()
 * moves the single shared owner reference; update() then builds a new string from the typed
 * characters and hands it to text(), which filters, stores, redraws and raises the change event.
 * endEdit() clears the owner before it redraws and raises its own event, so its handlers already
 * find the field idle.
 */
#include "engine/ui/input_field.h"

#include "engine/core/static.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

Static<Ref<InputField>> keyboardOwner;

/// The caret shows for this long, then hides for as long.
constexpr float blinkSeconds = 0.5f;

// Control characters go first and the limit counts what is left, in code points rather than bytes:
// a newline between "ab" and "cd" with a limit of 3 gives "abc".
std::string limited(std::string_view text, int limit) {
    std::u32string characters;
    for (const char32_t each : decodeUtf8(text)) {
        if (each >= 0x20 && each != 0x7F) characters.push_back(each);
    }
    if (limit > 0 && characters.size() > std::size_t(limit)) characters.resize(std::size_t(limit));
    return encodeUtf8(characters);
}

}  // namespace

void InputField::text(std::string_view value) {
    std::string kept = limited(value, characterLimit);
    // Nothing is raised for an unchanged text, so a handler may set the same value again without
    // looping.
    if (kept == content) return;
    content = std::move(kept);
    showText();
    onValueChanged.raise(content);
}

InputField* InputField::focused() {
    InputField* field = (*keyboardOwner).get();
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void InputField::focus() {
    if (isFocused() || !isActiveAndEnabled()) return;
    if (InputField* other = focused()) other->endEdit();
    *keyboardOwner = this;
    showText();
}

void InputField::endEdit() {
    if (!isFocused()) return;
    *keyboardOwner = nullptr;
    showText();
    onEndEdit.raise(content);
}

std::vector<std::string> InputField::handlerNames() const {
    std::vector<std::string> names = onEndEdit.names();
    for (std::string& name : onValueChanged.names()) {
        // A handler bound to both events is named once, or reachableControls() would list it
        // twice.
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

void InputField::onEnable() {
    Control::onEnable();
    showText();
}

void InputField::onDisable() {
    Control::onDisable();
    if ((*keyboardOwner).get() == this) endEdit();
}

void InputField::update() {
    if (!isFocused()) return;
    std::u32string typed = decodeUtf8(content);
    bool changed = false;
    for (const char32_t each : decodeUtf8(Input::typedText())) {
        if (each < 0x20 || each == 0x7F) continue;
        if (characterLimit > 0 && typed.size() >= std::size_t(characterLimit)) break;
        typed.push_back(each);
        changed = true;
    }
    // Runs after the typed characters, so it takes off the last of them, one code point and not
    // one byte.
    if (Input::wasPressed(Key::Backspace) && !typed.empty()) {
        typed.pop_back();
        changed = true;
    }
    if (changed) text(encodeUtf8(typed));
    if (Input::wasPressed(Key::Return)) {
        endEdit();
        return;
    }
    showCaret();
}

void InputField::showText() {
    if (label && label->style().richText) label->editStyle().richText = false;
    if (label) label->text(content);
    if (placeholder) placeholder->setActive(content.empty() && !isFocused());
    showCaret();
}

void InputField::showCaret() {
    if (!label) return;
    if (!caret) {
        Image& bar = add<Image>(label->node(), "caret", Sprite{}, label->color());
        bar.blocksPointer = false;
        caret = &bar.rect();
    }
    const bool shown = isFocused() && std::fmod(Time::realTime(), 2 * blinkSeconds) < blinkSeconds;
    if (caret->node().activeSelf() != shown) caret->node().setActive(shown);
    if (!shown) return;
    const Rect room = label->rect().rect();
    const TextStyle& style = label->style();
    const float width = content.empty() ? 0 : label->preferredSize().x;
    // The right end of the text, held inside the room, then two units on. In a room from 0 to 200,
    // text 50 wide puts the caret at 52 when left aligned and at 127 when centred; text 300 wide
    // puts it at 202.
    const float x =
        std::min(room.min.x + (room.width() - width) * style.alignment.x + width, room.max.x) + 2;
    const float high = style.size * 1.1f;
    const float y = room.min.y + (room.height() - high) * style.alignment.y;
    caret->anchors(anchor::center).pivot(anchor::bottomLeft);
    caret->anchoredPosition(Vec2{x, y} - room.center()).sizeDelta({2, high});
}

}  // namespace engine::ui
