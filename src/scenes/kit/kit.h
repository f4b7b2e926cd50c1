#pragma once

// The pieces that every screen is built from, in the game's one look: dark slanted panels,
// condensed italic headings, amber for the main action and an icon on every button, all on one
// spacing grid. A screen's builder reads as an outline of the screen:
//
//     auto box = kit::dialog(root, "pause", term("paused"));
//     pause.scoreLabel = kit::label(box.body, "score", "");
//     auto& buttons = kit::buttonRow(box.body);
//     kit::button(buttons, kit::icons::home, term("back"), BIND(input, homeClicked));
//     kit::mainButton(buttons, kit::icons::play, term("next"), BIND(input, resumeClicked));

#include <string>

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace kit {

/// Every size and gap is a multiple of the unit, in canvas units.
namespace grid {
inline constexpr float unit = 8;
inline constexpr float gap = 2 * unit;      // between things that belong together
inline constexpr float padding = 4 * unit;  // inside a panel
inline constexpr float buttonHeight = 8 * unit;
inline constexpr float buttonWidth = 26 * unit;
}  // namespace grid

namespace palette {
inline constexpr Color ink = engine::rgb(0x0b0e14);    // the darkest: the backdrop
inline constexpr Color paper = engine::rgb(0xeef1f6);  // text on the dark
inline constexpr Color muted = engine::rgb(0xa9b3c4);  // text that matters less
inline constexpr Color amber = engine::rgb(0xffb21f);  // the main action, and accents
inline constexpr Color steel = engine::rgb(0x3a4458);  // other actions
inline constexpr Color inkOnAmber = engine::rgb(0x422f00);
}  // namespace palette

/// Material icons, drawn with `ui::Font::Icons`.
namespace icons {
inline constexpr const char* back = "\ue5c4";
inline constexpr const char* cart = "\ue8cc";
inline constexpr const char* check = "\ue5ca";
inline constexpr const char* close = "\ue5cd";
inline constexpr const char* garage = "\ue9f9";  // a motorbike: where the player's bikes are
inline constexpr const char* home = "\ue88a";
inline constexpr const char* info = "\ue88e";
inline constexpr const char* lock = "\ue897";
inline constexpr const char* play = "\ue037";
inline constexpr const char* refresh = "\ue5d5";
inline constexpr const char* settings = "\ue8b8";
inline constexpr const char* star = "\ue838";
inline constexpr const char* video = "\ue04a";
inline constexpr const char* warning = "\ue002";
}  // namespace icons

/// An icon and a label side by side in the middle, the label as wide as its text, or as the
/// room leaves it, in which it shrinks. An empty label leaves the icon alone in the middle.
class IconLine final : public ui::Layout {
public:
    float gap = grid::unit;
    Ref<ui::Text> icon, label;

private:
    void update() override;
    void arrangeChildren(Children children) override;

    std::string arrangedText;
};

/// How far panels and buttons lean: units to the right for each unit up.
inline constexpr float panelLean = 0.06f, buttonLean = 0.18f;

/// Darkens all behind it and stops the pointer, for what is modal.
ui::Image& backdrop(Node& parent, std::string name = "backdrop");
/// A dark slanted panel.
ui::Image& panel(Node& parent, std::string name);

/// A panel whose column of content, `body`, sets its height, under a heading.
struct Dialog {
    ui::Image& panel;
    ui::Text& title;
    Node& body;
};
Dialog dialog(Node& parent, std::string name, std::string title, float width = 94 * grid::unit);

/// A condensed italic heading in capitals.
ui::Text& heading(Node& parent, std::string name, std::string text, float size = 44);
/// One line that shrinks to fit.
ui::Text& label(Node& parent, std::string name, std::string text, float size = 26,
                Color color = palette::paper);
/// One line placed on its parent, empty for its controller to fill, that shrinks to fit its box.
ui::Text& placedLine(Node& parent, std::string name, float size, Color color, Vec2 anchor, Vec2 at,
                     Vec2 box, ui::Font font = ui::Font::Bold);
/// Lines that wrap, and a height that follows them.
ui::Text& paragraph(Node& parent, std::string name, std::string text, float size = 26);

/// A caption on the left and a figure on the right, such as the score on a results panel; gives
/// the figure's text, which its controller fills.
ui::Text& figureRow(Node& parent, std::string caption, std::string figure = {});

ui::RowLayout& row(Node& parent, std::string name, float gap = grid::gap);
ui::ColumnLayout& column(Node& parent, std::string name, float gap = grid::gap);
/// Buttons side by side, in the middle.
ui::RowLayout& buttonRow(Node& parent, std::string name = "buttons");

/// A button's pieces, for controllers that restyle it.
struct ButtonParts {
    ui::Button& button;
    ui::Image& face;
    ui::Text& icon;
    ui::Text& label;
};
/// A steel button with an icon and a label.
ButtonParts button(Node& parent, const char* icon, std::string text, ui::Binding binding);
/// The amber one: the action that the screen is for.
ButtonParts mainButton(Node& parent, const char* icon, std::string text, ui::Binding binding);
/// A round button with an icon alone, such as a panel's close.
ui::Button& iconButton(Node& parent, std::string name, const char* icon, ui::Binding binding);

/// A line of a screen of options: its caption, of `captionWidth` and `captionSize`, on the left,
/// and the room on its right for the control.
ui::RectTransform& optionLine(Node& column, std::string name, const char* caption, Vec2 size,
                              float captionWidth, float captionSize);
/// One of a row of slanted buttons of which one is on, lit amber; `term` is its caption.
ui::Toggle& choiceButton(Node& row, std::string name, const char* term, float width,
                         ui::Binding changed = {});

/// A column that scrolls in a window of the parent's size.
struct List {
    ui::ScrollView& view;
    ui::ColumnLayout& content;
};
List list(Node& parent, std::string name);

}  // namespace kit
