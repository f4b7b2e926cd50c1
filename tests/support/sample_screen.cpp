/*
 * Builds one screen under the given root that puts many kinds of widget side by side: a sky with a
 * vignette, a top bar, three panels in a row and a strip of gauges. Small helpers make a node,
 * size it and return its component for the caller to adjust further. Nodes are added from back to
 * front, and a widget that steers others is joined to them by pointer before its value is set.
 * Sizes and insets depend on one another across the sections, so a change to one often calls for a
 * change to its neighbours.
 */
#include "support/sample_screen.h"

#include "engine/ui/ui.h"

namespace {

using ui::anchor::center;
using ui::anchor::topLeft;

namespace icons {
constexpr const char* play = "\ue037";
constexpr const char* settings = "\ue8b8";
constexpr const char* cart = "\ue8cc";
constexpr const char* check = "\ue5ca";
}  // namespace icons

constexpr Color amber = rgb(0xF5A623), ink = rgb(0x10141C), paper = rgb(0xECEFF4);

ui::Image& panel(Node& parent, const char* name) {
    auto& made = ui::add<ui::Image>(parent, name, ui::Sprite{"ui/panel"});
    made.color(colors::white.withAlpha(0.94f));
    return made;
}

/// A button with an icon and a label, in a row.
ui::Button& iconButton(Node& parent, const char* icon, std::string text, Color color,
                       Color textColor) {
    // The text also names the node, so it can be moved away only later, into the label.
    auto& face = ui::add<ui::Image>(parent, text.c_str(), ui::Sprite{"ui/button"}, color);
    face.rect().size({240, 64});
    // The binding has a name but an empty action, so a click changes nothing.
    auto& button = face.node().add<ui::Button>(ui::Binding{"Sample.clicked", [] {}});
    auto& row = ui::add<ui::RowLayout>(face.node(), "row", 12.f);
    // Edges of 4 above and below leave 64 - 8 = 56 units, the height given to the icon and the
    // label.
    row.rect().stretch(ui::Edges::symmetric(20, 4));
    row.alignment = ui::anchor::left;
    auto& glyph = ui::add<ui::Text>(row.node(), "icon", icon,
                                    ui::TextStyle{.font = ui::Font::Icons, .size = 34}, textColor);
    glyph.rect().size({36, 56});
    // A long label may shrink from size 30 down to 18 to stay within its 160 units.
    auto& label = ui::add<ui::Text>(row.node(), "label", std::move(text),
                                    ui::TextStyle{.font = ui::Font::Heading,
                                                  .size = 30,
                                                  .minSize = 18,
                                                  .alignment = ui::anchor::left,
                                                  .uppercase = true},
                                    textColor);
    label.rect().size({160, 56});
    return button;
}

ui::Text& caption(Node& parent, const char* name, std::string text, float size = 24,
                  Color color = paper) {
    auto& made =
        ui::add<ui::Text>(parent, name, std::move(text),
                          ui::TextStyle{.size = size, .alignment = ui::anchor::left}, color);
    // The height follows the font size: 24 gives 33.6 units, and the heading at 34 gives 47.6.
    made.rect().size({400, size * 1.4f});
    return made;
}

// The toggle sits on the whole line rather than on the box, and the tick is a child of the box
// that the toggle shows or hides. The text names the line first and is moved into the label
// afterwards.
ui::Toggle& checkBox(Node& parent, std::string text, bool on) {
    auto& line = ui::addRect(parent, text);
    line.size({400, 44});
    auto& toggle = line.node().add<ui::Toggle>();
    auto& box = ui::add<ui::Image>(line.node(), "box", ui::Sprite{"ui/button"}, rgb(0x2E3748));
    box.rect().place(ui::anchor::left, {0, 0}, {40, 40});
    auto& tick = ui::add<ui::Text>(box.node(), "tick", icons::check,
                                   ui::TextStyle{.font = ui::Font::Icons, .size = 32}, amber);
    tick.rect().stretch();
    toggle.shownWhenOn = &tick.node();
    auto& label = caption(line.node(), "label", std::move(text));
    label.editStyle().minSize = 16;
    // The box takes 40 units from the left and 16 more are left as a gap.
    label.rect().stretch({.left = 56});
    // Set last, when the toggle already knows its tick, and without telling listeners, since this
    // is the starting state and not a choice by the player.
    toggle.setIsOnWithoutNotify(on);
    return toggle;
}

}  // namespace

void buildSampleScreen(Node& root, bool withSky) {
    auto& sky = ui::add<ui::Image>(root, "sky");
    sky.rect().stretch();
    sky.gradient = ui::Image::Gradient{rgb(0x3B4E7A), rgb(0x0E1220)};
    // The sky is switched off rather than left out, so the vignette remains child 1 in both cases.
    sky.node().setActive(withSky);
    ui::add<ui::Spotlight>(root, "vignette").rect().stretch();
    // The index counts from the root's first child, so the root has to be empty when this function
    // is called. With a node already in it, child 1 would be the sky, which has no Spotlight.
    root.child(1).require<ui::Spotlight>().radius = 0.9f;
    root.child(1).require<ui::Spotlight>().softness = 0.6f;
    root.child(1).require<ui::Spotlight>().color(colors::black.withAlpha(0.5f));

    // The top bar: a title and the purse, with the coin drawn for "©".
    auto& bar = panel(root, "bar");
    // Both anchors lie on the top edge of the root, so the insets count from there: the bar runs
    // from 12 to 84 units below it and is 72 high.
    bar.rect().stretch({0, 1}, {1, 1}, {.left = 24, .bottom = -84, .right = 24, .top = 12});
    auto& title =
        ui::add<ui::Text>(bar.node(), "title", "Garage · 车库",
                          ui::TextStyle{.font = ui::Font::Heading,
                                        .size = 44,
                                        .alignment = ui::anchor::left,
                                        .uppercase = true,
                                        .shadow = {colors::black.withAlpha(0.6f), {2, -3}}});
    title.rect().stretch(ui::Edges::symmetric(28, 0));
    // Covers the same area as the title; the two stay apart because one is aligned left and the
    // other right.
    auto& purse = ui::add<ui::Text>(
        bar.node(), "purse", "© 12,500   ® 8",
        ui::TextStyle{.font = ui::Font::Bold, .size = 34, .alignment = ui::anchor::right}, amber);
    purse.rect().stretch(ui::Edges::symmetric(28, 0));

    // Three panels share the middle, the one of settings taking what the screen's width leaves.
    auto& middle = ui::add<ui::RowLayout>(root, "middle", 24.f);
    // The top inset leaves 28 units under the bar, which ends at 84. The bottom one leaves 24
    // above the gauges, which reach 30 + 150 = 180. On a root 720 units high 404 remain, the
    // height of the two taller panels.
    middle.rect().stretch({.left = 40, .bottom = 204, .right = 40, .top = 112});
    middle.alignment = topLeft;

    // The menu: slanted, with the main action in amber.
    auto& menu = panel(middle.node(), "menu");
    menu.skew = 0.08f;
    menu.rect().size({290, 330});
    auto& buttons = ui::add<ui::ColumnLayout>(menu.node(), "buttons", 14.f);
    // Inside these edges 330 - 60 = 270 units of height remain, of which three buttons of 64 and
    // two gaps of 14 take 220.
    buttons.rect().stretch(ui::Edges::all(30));
    iconButton(buttons.node(), icons::play, "Play", amber, ink);
    iconButton(buttons.node(), icons::settings, "Settings", rgb(0x3A4458), paper);
    auto& locked = iconButton(buttons.node(), icons::cart, "商店", rgb(0x3A4458), paper);
    // Shows how a button looks when it cannot be pressed.
    locked.interactable(false);

    // Settings: texts in both languages, toggles, a slider and a field.
    auto& options = panel(middle.node(), "options");
    options.rect().size({460, 404});
    // The only panel in the row given a flex. On a root 1280 wide the row has 1200 units; the
    // neighbours take 290 and 300 and the gaps 48, which leaves 562 for this one.
    options.rect().flex = 1;
    auto& column = ui::add<ui::ColumnLayout>(options.node(), "column", 10.f);
    column.rect().stretch(ui::Edges::symmetric(28, 24));
    column.alignment = topLeft;
    // The children are sized for 404 units, which is 460 less the two edges of 28. Stretching lets
    // them follow the panel when flex makes it wider.
    column.stretchChildren = true;
    auto& heading = caption(column.node(), "heading", "Options", 34, amber);
    heading.editStyle().font = ui::Font::Heading;
    auto& story =
        ui::add<ui::Text>(column.node(), "story",
                          "Ride the night city and <color=#F5A623>beat the boss</color>. "
                          "击败老大，赢得奖杯。",
                          ui::TextStyle{.size = 21, .wrap = true, .lineHeight = 1.3f}, paper);
    story.editStyle().alignment = topLeft;
    // The height comes from the wrapped text, so the 10 given below is only a starting value. The
    // other five children and the gaps take 253.6 of the column's 356 units, which leaves about
    // 102 for the story.
    story.editStyle().fitHeight = true;
    story.rect().size({404, 10});
    auto& sound = checkBox(column.node(), "Sound effects", true);
    checkBox(column.node(), "振动", false);
    sound.interactable(true);

    auto& track = ui::add<ui::Image>(column.node(), "track", ui::Sprite{"ui/pill"}, rgb(0x2E3748));
    track.rect().size({404, 16});
    auto& slider = track.node().add<ui::Slider>();
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{"ui/pill"}, amber);
    // Both anchors lie on the left edge, so the fill has no width of its own along the track until
    // the slider gives it one.
    fill.rect().stretch().anchors({0, 0}, {0, 1});
    auto& handle = ui::add<ui::Image>(track.node(), "handle", ui::Sprite{"ui/circle"}, paper);
    // Drawn as a plain picture, so that the circle is scaled as a whole.
    handle.type = ui::ImageType::Simple;
    // At 34 units on a track of 16, the handle stands out by 9 above and below.
    handle.rect().place(center, {0, 0}, {34, 34});
    slider.fillRect = &fill.rect();
    slider.handleRect = &handle.rect();
    // Set after both rects are joined, so that the fill and the handle take their places from this
    // value.
    slider.value(0.65f);

    auto& field =
        ui::add<ui::Image>(column.node(), "field", ui::Sprite{"ui/button"}, rgb(0x0B0E14));
    field.rect().size({404, 52});
    auto& input = field.node().add<ui::InputField>();
    auto& typed = ui::add<ui::Text>(
        field.node(), "text", "", ui::TextStyle{.size = 24, .alignment = ui::anchor::left}, paper);
    typed.rect().stretch(ui::Edges::symmetric(16, 0));
    // Lies exactly over the typed text, with the same edges, size and alignment, so the hint
    // stands where the typing will appear. The input field is given both and can choose between
    // them.
    auto& hint = ui::add<ui::Text>(field.node(), "hint", "Your name · 你的名字",
                                   ui::TextStyle{.size = 24, .alignment = ui::anchor::left},
                                   paper.withAlpha(0.4f));
    hint.rect().stretch(ui::Edges::symmetric(16, 0));
    input.label = &typed;
    input.placeholder = &hint.node();
    // The label and the placeholder are joined first, so the field has somewhere to show this
    // text.
    input.text("Rider 骑手");
    input.focus();

    // A scroll list of races, with a thumb.
    auto& list = panel(middle.node(), "list");
    list.rect().size({300, 404});
    auto& window = ui::addRect(list.node(), "window");
    // Edges of 14 leave 300 - 28 = 272 units, the width used for the content and its items.
    window.stretch(ui::Edges::all(14));
    // Cuts off the items that reach beyond the window, as the content is taller than the window
    // is.
    window.node().add<ui::Mask>();
    auto& scroll = window.node().add<ui::ScrollView>();
    auto& content = ui::add<ui::ColumnLayout>(window.node(), "content", 8.f);
    content.rect().place(ui::anchor::top, {0, 0}, {272, 100});
    // The height grows with the items from the 100 given above. Eight of 64 with seven gaps of 8
    // make 568 units, while the window shows 404 - 28 = 376, so 192 are left to scroll.
    content.fitHeight = true;
    content.stretchChildren = true;
    scroll.content = &content.rect();
    const char* races[] = {"Village sprint", "沙漠 · Desert run", "Winter pass",   "City lights",
                           "Harbour dash",   "夜间追逐",          "Mountain loop", "Final boss"};
    int index = 0;
    for (const char* race : races) {
        // The index is raised here, after its old value has picked the shade. The prize below
        // therefore sees 1 for the first race and shows 250, and the last shows 8 * 250 = 2000.
        auto& item = ui::add<ui::Image>(content.node(), race, ui::Sprite{"ui/button"},
                                        index++ % 2 ? rgb(0x2A3242) : rgb(0x323C50));
        item.rect().size({272, 64});
        item.node().add<ui::Button>();
        auto& name = caption(item.node(), "name", race, 24);
        name.editStyle().minSize = 16;
        // The right inset keeps 86 units free for the prize. That leaves 272 - 18 - 86 = 168 for
        // the name, which may shrink to size 16 to fit.
        name.rect().stretch({.left = 18, .right = 86});
        auto& prize = ui::add<ui::Text>(
            item.node(), "prize", fmt::format("© {}", index * 250),
            ui::TextStyle{.font = ui::Font::Bold, .size = 22, .alignment = ui::anchor::right},
            amber);
        prize.rect().stretch(ui::Edges::symmetric(18, 0));
    }
    // Belongs to the panel and not to the window, so it neither scrolls with the items nor is cut
    // by the mask.
    auto& rail = ui::addRect(list.node(), "rail");
    // Anchored to the right edge of the list: it runs from 9 to 3 units inside that edge, which
    // makes it 6 wide.
    rail.stretch({1, 0}, {1, 1}, {.left = -9, .bottom = 16, .right = 3, .top = 16});
    auto& thumb =
        ui::add<ui::Image>(rail.node(), "thumb", ui::Sprite{"ui/pill"}, amber.withAlpha(0.8f));
    // Fills the whole rail at first; the scroll view is handed the rect on the next line.
    thumb.rect().stretch();
    scroll.thumb = &thumb.rect();

    // Progress: a ring filled clockwise, a bar filled from the left, a greyed picture.
    auto& gauges = panel(root, "gauges");
    gauges.rect().place(ui::anchor::bottom, {0, 30}, {760, 150});
    // The full ring in a dark colour lies under the amber one at the same place and size, so the
    // part not filled still shows as a track.
    auto& ringBack =
        ui::add<ui::Image>(gauges.node(), "ringBack", ui::Sprite{"ui/ring"}, rgb(0x2E3748));
    ringBack.rect().place(ui::anchor::left, {30, 0}, {110, 110});
    auto& ring = ui::add<ui::Image>(gauges.node(), "ring", ui::Sprite{"ui/ring"}, amber);
    ring.rect().place(ui::anchor::left, {30, 0}, {110, 110});
    ring.fill = ui::Fill::Radial;
    // The label below is a fixed text and does not read this amount, so the two have to be changed
    // together.
    ring.fillAmount(0.7f);
    auto& percent = ui::add<ui::Text>(
        ring.node(), "percent", "70%",
        ui::TextStyle{.font = ui::Font::Bold, .size = 28, .outline = {colors::black, 2}}, paper);
    percent.rect().stretch();
    auto& barBack =
        ui::add<ui::Image>(gauges.node(), "barBack", ui::Sprite{"ui/pill"}, rgb(0x2E3748));
    barBack.rect().place(ui::anchor::left, {170, 18}, {400, 28});
    auto& barFill = ui::add<ui::Image>(barBack.node(), "fill", ui::Sprite{"ui/pill"}, amber);
    // Unlike the slider's fill, this one spans the whole bar and is cut by its amount: 0.45 of 400
    // shows 180 units.
    barFill.rect().stretch();
    barFill.fillAmount(0.45f);
    barFill.gradient = ui::Image::Gradient{colors::white, rgb(0xFF6A3D), true};
    auto& xp = caption(gauges.node(), "xp", "XP 14,700 / 66,200 · 经验", 22);
    xp.rect().place(ui::anchor::left, {170, -28}, {400, 32});
    auto& coin = ui::add<ui::Image>(gauges.node(), "coin", ui::Sprite{"icons/coin"});
    // Its left edge is at 760 - 110 - 80 = 570, just where the bar ends at 170 + 400, so a wider
    // bar would run into the coin.
    coin.rect().place(ui::anchor::right, {-110, 0}, {80, 80});
    auto& grey = ui::add<ui::Image>(gauges.node(), "grey", ui::Sprite{"icons/coin"});
    grey.greyscale = true;
    // Takes the units from 24 to 94 in from the right edge, which leaves a gap of 16 before the
    // coin at 110.
    grey.rect().place(ui::anchor::right, {-24, 0}, {70, 70});
}
