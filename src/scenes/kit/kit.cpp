/*
 * Builds the widgets that screens are made of: each builder adds nodes under the parent it is
 * given, styles them and returns references for the caller to place or fill. The sizes set here
 * are starting ones, which a caller can replace and a layout can override. The two labelled
 * buttons share one builder, whose icon and label are centred by IconLine; that layout watches the
 * label, since its text can be set after the button is made. Dialogs, rows, columns and the
 * content of lists take their height from what is put in them.
 */
#include "scenes/kit/kit.h"

namespace kit {
namespace {

const ui::Sprite panelSprite{"kit/panel"}, amberSprite{"kit/button_amber"},
    steelSprite{"kit/button_steel"}, roundSprite{"kit/round"};

// The given size is the largest. A text too long for its box shrinks to 0.6 of it at the least, so
// the default of 44 goes down to 26.4.
ui::TextStyle headingStyle(float size) {
    return {.font = ui::Font::Heading,
            .size = size,
            .minSize = size * 0.6f,
            .alignment = ui::anchor::left,
            .uppercase = true,
            .letterSpacing = 0.02f,
            .shadow = {colors::black.withAlpha(0.5f), {2, -3}}};
}

ButtonParts faceButton(Node& parent, const char* icon, std::string text, ui::Binding binding,
                       const ui::Sprite& sprite, Color ink) {
    // The node's name is copied from the text here, before the text is moved into the caption
    // below; the other way round the name would be lost. A caller that passes no text and sets a
    // term later gets a node named "button".
    auto& face = ui::add<ui::Image>(parent, text.empty() ? "button" : text, sprite);
    face.skew = buttonLean;
    face.rect().size({grid::buttonWidth, grid::buttonHeight});
    auto& button = face.node().add<ui::Button>(std::move(binding));

    auto& line = ui::add<IconLine>(face.node(), "line");
    // The inset of 16 on each side leaves the icon and the label 176 of the button's 208 units.
    line.rect().stretch(ui::Edges::symmetric(grid::gap, 0));
    auto& glyph = ui::add<ui::Text>(line.node(), "icon", icon,
                                    ui::TextStyle{.font = ui::Font::Icons, .size = 34}, ink);
    glyph.rect().size({5 * grid::unit, grid::buttonHeight});
    auto& caption = ui::add<ui::Text>(line.node(), "label", std::move(text),
                                      ui::TextStyle{.font = ui::Font::Heading,
                                                    .size = 30,
                                                    .minSize = 16,
                                                    .alignment = ui::anchor::left,
                                                    .uppercase = true},
                                      ink);
    // The width of 0 is a placeholder, which IconLine replaces with one measured from the text.
    caption.rect().size({0, grid::buttonHeight});
    line.icon = glyph;
    line.label = caption;
    return {button, face, glyph, caption};
}

}  // namespace

// A term or a controller can change the caption after it was laid out, so its text is compared
// with the one last arranged. arrangeChildren stores the text it used, which stops the refreshing
// until the next change.
void IconLine::update() {
    if (label && label->text() != arrangedText) refresh();
}

// Centres the icon and the label as one block. In a room of 176 with an icon of 40 and a text of
// 100, the block is 40 + 8 + 100 = 148 wide, so the icon starts at 14 and the label at 62. A text
// of 150 is cut to the 128 that are left, and the block starts at 0.
void IconLine::arrangeChildren(Children) {
    const Vec2 room = fitTo({0, 0});
    arrangedText = label ? label->text() : std::string{};
    const float iconWidth = icon ? icon->rect().width() : 0;
    float labelWidth = 0;
    if (label) {
        // An empty label is switched off. This component is on the line above it, so it still
        // updates, and switches the label on again once a text arrives.
        label->node().setActive(!arrangedText.empty());
        // Kept from going below 0 when the line is narrower than its icon and gap.
        const float roomLeft = std::max(0.f, room.x - iconWidth - gap);
        if (!arrangedText.empty()) labelWidth = std::min(label->preferredSize().x, roomLeft);
    }
    const float used = iconWidth + (labelWidth > 0 ? gap + labelWidth : 0);
    const float start = (room.x - used) / 2;
    if (icon) put(icon->rect(), {start, 0}, {iconWidth, room.y});
    if (label && labelWidth > 0) {
        put(label->rect(), {start + iconWidth + gap, 0}, {labelWidth, room.y});
    }
}

/// Dims everything under a dialog evenly, so that nothing of the screen behind, up to its top,
/// looks part of the dialog.
ui::Image& backdrop(Node& parent, std::string name) {
    auto& shade = ui::add<ui::Image>(parent, std::move(name), ui::Sprite{}, colors::white);
    shade.gradient =
        ui::Image::Gradient{palette::ink.withAlpha(0.75f), palette::ink.withAlpha(0.8f)};
    shade.rect().stretch();
    return shade;
}

ui::Image& panel(Node& parent, std::string name) {
    auto& made = ui::add<ui::Image>(parent, std::move(name), panelSprite);
    made.skew = panelLean;
    return made;
}

// The column is added to the panel's own node, so `body` and the panel share one node, and what
// callers add stacks under the heading because the heading is added first. The height of 320 is a
// start that fitHeight replaces. At the default width of 752, with 48 of padding on each side, the
// children are stretched to 656.
Dialog dialog(Node& parent, std::string name, std::string title, float width) {
    auto& box = panel(parent, std::move(name));
    box.rect().place(ui::anchor::center, {0, 0}, {width, 40 * grid::unit});
    auto& body = box.node().add<ui::ColumnLayout>(3 * grid::unit);
    body.padding = {.left = grid::padding + grid::gap,
                    .bottom = grid::padding,
                    .right = grid::padding + grid::gap,
                    .top = grid::padding};
    body.fitHeight = true;
    body.stretchChildren = true;
    body.alignment = ui::anchor::top;

    // The heading leans with the panel, on an amber stroke.
    auto& head = ui::addRect(box.node(), "head");
    head.size({width, 6 * grid::unit});
    auto& stroke = ui::add<ui::Image>(head.node(), "stroke", ui::Sprite{}, palette::amber);
    stroke.skew = buttonLean;
    stroke.rect().place(ui::anchor::left, {0, 0}, {grid::unit, 5 * grid::unit});
    auto& titleText = heading(head.node(), "title", std::move(title));
    // The title starts 24 units in, clear of the stroke of 8, and stops 48 short of the right end,
    // which is as wide as an iconButton.
    titleText.rect().stretch({.left = 3 * grid::unit, .right = 6 * grid::unit});
    return {box, titleText, box.node()};
}

ui::Text& heading(Node& parent, std::string name, std::string text, float size) {
    auto& made = ui::add<ui::Text>(parent, std::move(name), std::move(text), headingStyle(size),
                                   palette::paper);
    made.rect().size({40 * grid::unit, size * 1.3f});
    return made;
}

// The text shrinks to 0.7 of its size at the least, so 26 goes down to 18.2. The width of 320
// holds until the caller places or stretches the label.
ui::Text& label(Node& parent, std::string name, std::string text, float size, Color color) {
    auto& made = ui::add<ui::Text>(
        parent, std::move(name), std::move(text),
        ui::TextStyle{.size = size, .minSize = size * 0.7f, .alignment = ui::anchor::left}, color);
    made.rect().size({40 * grid::unit, size * 1.5f});
    return made;
}

ui::Text& placedLine(Node& parent, std::string name, float size, Color color, Vec2 anchor, Vec2 at,
                     Vec2 box, ui::Font font) {
    auto& text =
        ui::add<ui::Text>(parent, std::move(name), "",
                          ui::TextStyle{.font = font, .size = size, .minSize = size * 0.6f}, color);
    text.rect().place(anchor, at, box);
    return text;
}

// There is no minSize, as the text wraps instead of shrinking. The height set below covers one
// line until fitHeight makes it follow the text.
ui::Text& paragraph(Node& parent, std::string name, std::string text, float size) {
    auto& made = ui::add<ui::Text>(parent, std::move(name), std::move(text),
                                   ui::TextStyle{.size = size,
                                                 .alignment = ui::anchor::top,
                                                 .wrap = true,
                                                 .lineHeight = 1.35f,
                                                 .fitHeight = true},
                                   palette::paper);
    made.rect().size({40 * grid::unit, size * 1.5f});
    return made;
}

// The caption serves twice, first as the row's node name and then, moved, as the label's text, so
// these steps keep their order. The insets are fixed: at the starting width of 320, caption and
// figure get 144 units each, on either side of the middle.
ui::Text& figureRow(Node& parent, std::string caption, std::string figure) {
    auto& line = ui::add<ui::Image>(parent, caption, ui::Sprite{}, palette::ink.withAlpha(0.35f));
    line.skew = buttonLean;
    line.rect().size({40 * grid::unit, 6 * grid::unit});
    auto& name = label(line.node(), "caption", std::move(caption), 24, palette::muted);
    name.rect().stretch({.left = grid::gap, .right = 20 * grid::unit});
    auto& value = ui::add<ui::Text>(
        line.node(), "figure", std::move(figure),
        ui::TextStyle{
            .font = ui::Font::Bold, .size = 30, .minSize = 18, .alignment = ui::anchor::right},
        palette::paper);
    value.rect().stretch({.left = 20 * grid::unit, .right = grid::gap});
    return value;
}

ui::RowLayout& row(Node& parent, std::string name, float gap) {
    auto& made = ui::add<ui::RowLayout>(parent, std::move(name), gap);
    made.fitHeight = true;
    return made;
}

// Children are stretched to the column's width, so a width set on them does not last, while their
// heights count towards the column's own.
ui::ColumnLayout& column(Node& parent, std::string name, float gap) {
    auto& made = ui::add<ui::ColumnLayout>(parent, std::move(name), gap);
    made.fitHeight = true;
    made.stretchChildren = true;
    made.alignment = ui::anchor::top;
    return made;
}

ui::RowLayout& buttonRow(Node& parent, std::string name) {
    auto& made = row(parent, std::move(name), grid::gap);
    made.alignment = ui::anchor::center;
    made.padding = {.top = grid::unit};
    return made;
}

// Differs from mainButton in sprite and ink alone; a change to the size or the inner layout
// belongs in faceButton, where it reaches both.
ButtonParts button(Node& parent, const char* icon, std::string text, ui::Binding binding) {
    return faceButton(parent, icon, std::move(text), std::move(binding), steelSprite,
                      palette::paper);
}

ButtonParts mainButton(Node& parent, const char* icon, std::string text, ui::Binding binding) {
    return faceButton(parent, icon, std::move(text), std::move(binding), amberSprite,
                      palette::inkOnAmber);
}

// The button is added to the face's node, so the rect of the returned button is the face's, and
// placing it moves the icon along.
ui::Button& iconButton(Node& parent, std::string name, const char* icon, ui::Binding binding) {
    auto& face = ui::add<ui::Image>(parent, std::move(name), roundSprite);
    face.round = true;
    face.type = ui::ImageType::Simple;
    face.rect().size({6 * grid::unit, 6 * grid::unit});
    auto& glyph =
        ui::add<ui::Text>(face.node(), "icon", icon,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::paper);
    glyph.rect().stretch();
    return face.node().add<ui::Button>(std::move(binding));
}

// `caption` is the key of a term, not the text to show. The minimum of 0.64 replaces the 0.7 that
// label sets: a caption of 26 may shrink to about 16.6 instead of 18.2.
ui::RectTransform& optionLine(Node& column, std::string name, const char* caption, Vec2 size,
                              float captionWidth, float captionSize) {
    auto& line = ui::addRect(column, std::move(name));
    line.size(size);
    auto& text = label(line.node(), "caption", "", captionSize, palette::muted);
    text.term(caption);
    text.editStyle().minSize = captionSize * 0.64f;
    text.rect().place(ui::anchor::left, {0, 0}, {captionWidth, size.y});
    return line;
}

// The amber face is added after the steel one and before the text, so it covers the first and
// stays under the second. The toggle holds it as what is shown when on; without it the steel face
// is the look.
ui::Toggle& choiceButton(Node& row, std::string name, const char* term, float width,
                         ui::Binding changed) {
    auto& face = ui::add<ui::Image>(row, std::move(name), steelSprite);
    face.skew = buttonLean;
    face.rect().size({width, 5 * grid::unit});
    auto& lit = ui::add<ui::Image>(face.node(), "on", amberSprite);
    lit.skew = buttonLean;
    lit.rect().stretch();
    auto& text = ui::add<ui::Text>(face.node(), "label", "",
                                   ui::TextStyle{.font = ui::Font::Bold, .size = 20, .minSize = 12},
                                   palette::paper);
    text.rect().stretch(ui::Edges::symmetric(grid::unit, 0));
    text.term(term);
    auto& toggle = face.node().add<ui::Toggle>(std::move(changed));
    toggle.shownWhenOn = lit.node();
    return toggle;
}

// The content spans the window's width and hangs from its top. With the pivot there too, it grows
// downwards as rows are added, and the first row keeps its place.
List list(Node& parent, std::string name) {
    auto& window = ui::addRect(parent, std::move(name));
    window.stretch();
    auto& view = window.node().add<ui::ScrollView>();
    auto& content = ui::add<ui::ColumnLayout>(window.node(), "content", grid::unit);
    content.rect().stretch({0, 1}, {1, 1});
    content.rect().pivot(ui::anchor::top);
    content.fitHeight = true;
    content.stretchChildren = true;
    content.alignment = ui::anchor::top;
    view.content = &content.rect();
    return {view, content};
}

}  // namespace kit
