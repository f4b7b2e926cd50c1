/*
 * Builds the settings screen under a given root and wires it to one SettingsController on the
 * screen's canvas. Each setting is a captioned line, into whose right-hand space a helper puts a
 * checkbox, a slider, a pair of toggles or a select box. The wiring runs both ways: the control
 * calls the controller through its binding, and the controller is given the control in a field of
 * its own. A new setting therefore needs its line, its binding and its field together. No stored
 * value is read or written here, and the panel is left hidden.
 */
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/settings/settings_controller.h"
#include "menus/widgets/option_widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using menus::SettingsController;

constexpr int settingsSortOrder = 400;
// Two columns of 48 units and the 4-unit gap between them take 100 of the dialog's 112, which
// leaves 12 for its margins. Widening a column or the gap has to stay within that.
constexpr float width = 112 * grid::unit, columnWidth = 48 * grid::unit;
constexpr float lineHeight = 7 * grid::unit, boxWidth = 24 * grid::unit;

/// A caption on the left of a line, and the room on its right for the control.
Node& optionLine(Node& column, std::string name, const char* caption) {
    // The caption gets what the control leaves: 48 - 24 = 24 units, less one grid gap so that a
    // long caption does not touch the box.
    return kit::optionLine(column, std::move(name), caption, {columnWidth, lineHeight},
                           columnWidth - boxWidth - grid::gap, 24)
        .node();
}

// The leaning steel face shared by the checkbox and the select box. It is pinned to the right end
// of the line, so controls of different widths still end on the same edge.
ui::Image& plate(Node& parent, std::string name, Vec2 size) {
    auto& made = ui::add<ui::Image>(parent, std::move(name), ui::Sprite{"kit/button_steel"});
    made.skew = kit::buttonLean;
    made.rect().place(ui::anchor::right, {0, 0}, size);
    return made;
}

menus::Checkbox& checkbox(Node& line, ui::Binding changed) {
    auto& track = plate(line, "switch", {18 * grid::unit, 5 * grid::unit});
    auto& box = track.node().add<menus::Checkbox>();
    box.eventListener.add(std::move(changed));
    auto& on = ui::add<ui::Image>(track.node(), "on", ui::Sprite{"kit/button_amber"});
    on.skew = kit::buttonLean;
    on.rect().stretch();
    auto& knob = ui::add<ui::Image>(track.node(), "knob", ui::Sprite{"kit/round"});
    knob.type = ui::ImageType::Simple;
    // The knob starts left of centre with the caption OFF, which matches a switch that is off. At
    // 6 units across on a track 5 high, it stands out past the track's edge.
    knob.rect().place(ui::anchor::center, {-44, -2}, {6 * grid::unit, 6 * grid::unit});
    auto& caption =
        ui::add<ui::Text>(knob.node(), "state", "OFF",
                          ui::TextStyle{.font = ui::Font::Bold, .size = 16}, palette::paper);
    caption.rect().stretch();
    box.toggleTransform = knob.node();
    box.activeTransform = on.node();
    box.toggleLabel = caption;
    // Called after the knob, the lit layer and the caption have been assigned, so that the
    // position is worked out with all three parts in place. Keep it below those assignments.
    box.updateTogglePosition();
    return box;
}

menus::SelectBox& selectBox(Node& line, std::vector<std::string> options, std::string prefix,
                            ui::Binding changed) {
    auto& face = plate(line, "box", {boxWidth, 5 * grid::unit});
    auto& box = face.node().add<menus::SelectBox>();
    // The prefix travels with the options because they are short keys such as "gyro" or "low", not
    // text to show as it stands.
    box.options = std::move(options);
    box.localizationPrefix = std::move(prefix);
    box.eventListener.add(std::move(changed));
    auto& caption = ui::add<ui::Text>(
        face.node(), "label", "", ui::TextStyle{.font = ui::Font::Bold, .size = 22, .minSize = 14},
        palette::paper);
    caption.rect().stretch(ui::Edges::symmetric(grid::gap, 0));
    // The catcher covers the whole face, not only the caption, so the full box belongs to
    // SelectBoxCatcher's node.
    auto& catcher =
        ui::add<ui::Image>(face.node(), "bg", ui::Sprite{}, palette::ink.withAlpha(0.35f));
    catcher.rect().stretch();
    catcher.node().add<menus::SelectBoxCatcher>();
    auto& list =
        ui::add<ui::Image>(face.node(), "list", ui::Sprite{}, palette::ink.withAlpha(0.97f));
    // Both anchors lie on the face's bottom edge and the pivot is at the list's top, so the list
    // is as wide as the box and hangs down below it. Its height is not set here.
    list.rect().stretch({0, 0}, {1, 0});
    list.rect().pivot(ui::anchor::top);
    auto& contents = ui::add<ui::ColumnLayout>(list.node(), "contents", 0);
    contents.rect().stretch();
    contents.stretchChildren = true;
    contents.alignment = ui::anchor::top;
    // A single row is built however many options there are. It has the size of the closed box, 24
    // by 5 units, and carries the SelectBoxOption with its own label.
    auto& item =
        ui::add<ui::Image>(contents.node(), "item", ui::Sprite{}, palette::steel.withAlpha(0.001f));
    item.rect().size({boxWidth, 5 * grid::unit});
    item.node().add<menus::SelectBoxOption>();
    auto& itemText = ui::add<ui::Text>(
        item.node(), "label", "",
        ui::TextStyle{.font = ui::Font::Regular, .size = 22, .minSize = 14}, palette::paper);
    itemText.rect().stretch(ui::Edges::symmetric(grid::gap, 0));
    return box;
}

/// Two toggles of which one is on, such as km/h and mph.
std::pair<ui::Toggle*, ui::Toggle*> pair(Node& line, const char* first, const char* second,
                                         ui::Binding changed) {
    auto& row = kit::row(line, "choice", grid::unit);
    row.rect().place(ui::anchor::right, {0, 0}, {boxWidth, 5 * grid::unit});
    row.rect().pivot(ui::anchor::right);
    auto& group = row.node().add<ui::ToggleGroup>();
    ui::Toggle* made[2];
    const char* captions[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        // Each button takes (24 - 1) / 2 = 11.5 units, so the two with the 1-unit gap between them
        // fill the 24-unit box exactly.
        made[i] =
            &kit::choiceButton(row.node(), captions[i], captions[i], (boxWidth - grid::unit) / 2);
        // Being in one group is what ties the two together; without it both could be on at once.
        made[i]->group(&group);
    }
    // The first one's change says it all; the second only has to be found and pressed.
    made[0]->onValueChanged.add(std::move(changed));
    made[1]->onValueChanged.add({"Toggle.choose", [] {}});
    // The array is local, but the pointers in it lead to toggles that live on nodes under the row,
    // so they stay good for as long as those nodes do.
    return {made[0], made[1]};
}

void addSlider(Node& line, SettingsController& settings) {
    auto& track = ui::add<ui::Image>(line, "sensitivity", ui::Sprite{}, palette::steel);
    track.skew = kit::buttonLean;
    // The track is 22 units long and stands 1 unit in from the right, so 1 unit is spare at either
    // end of the 24-unit box for the round handle to overhang.
    track.rect().place(ui::anchor::right, {-grid::unit, 0},
                       {boxWidth - 2 * grid::unit, 1.5f * grid::unit});
    auto& slider = track.node().add<ui::Slider>(BIND(settings, sensitivityChanged));
    slider.minValue = 1;
    slider.maxValue = 10;
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, palette::amber);
    // The fill covers the left half and the handle sits at the centre, so the two agree before any
    // value is set. The slider gets both rects below.
    fill.rect().stretch({0, 0}, {0.5f, 1});
    auto& handle = ui::add<ui::Image>(track.node(), "handle", ui::Sprite{"kit/round"});
    handle.type = ui::ImageType::Simple;
    handle.rect().place(ui::anchor::center, {0, 0}, {5 * grid::unit, 5 * grid::unit});
    slider.fillRect = fill.rect();
    slider.handleRect = handle.rect();
    settings.sensitivitySlider = slider;
}

}  // namespace

void buildSettingsScreen(Node& root) {
    auto& canvas = ui::Canvas::create(root, "settings", settingsSortOrder);
    // The controller sits on the canvas node, not on the container, so hiding the container leaves
    // the controller's own node active.
    auto& settings = canvas.node().add<SettingsController>();
    auto& container = ui::addRect(canvas.node(), "container");
    container.stretch();
    settings.container = container.node();
    kit::backdrop(container.node());
    auto box = kit::dialog(container.node(), "panel", "", width);
    box.title.term("settings");
    auto& columns = kit::row(box.body, "columns", 4 * grid::unit);
    // The left column has five lines and the right one four; aligning them at the top keeps the
    // lines level across the two.
    columns.alignment = ui::anchor::top;
    auto& left = kit::column(columns.node(), "left", grid::unit);
    left.rect().size({columnWidth, 0});
    auto& right = kit::column(columns.node(), "right", grid::unit);
    right.rect().size({columnWidth, 0});

    settings.sfxToggle =
        checkbox(optionLine(left.node(), "sfx", "sfx"), BIND(settings, sfxChanged));
    settings.musicToggle =
        checkbox(optionLine(left.node(), "music", "music"), BIND(settings, musicChanged));
    addSlider(optionLine(left.node(), "sensitivityLine", "sensitivity"), settings);
    auto units = pair(optionLine(left.node(), "speedUnit", "speedunit"), "kmh", "mph",
                      BIND(settings, speedUnitChanged));
    settings.speedUnitKMHToggle = units.first;
    settings.speedUnitMPHToggle = units.second;
    auto sides = pair(optionLine(left.node(), "trafficDirection", "trafficdirection"),
                      "traffic_right", "traffic_left", BIND(settings, trafficDirChanged));
    settings.trafficDirRightToggle = sides.first;
    settings.trafficDirLeftToggle = sides.second;

    settings.controlList =
        selectBox(optionLine(right.node(), "control", "control"), {"gyro", "wheel", "buttons"},
                  "control_opt", BIND(settings, controlChanged));
    settings.accelerationList =
        selectBox(optionLine(right.node(), "acceleration", "gas_mode"), {"manuel", "auto"},
                  "acceleration_opt", BIND(settings, accelerationChanged));
    settings.qualityList = selectBox(optionLine(right.node(), "quality", "quality"),
                                     {"low", "medium", "high", "ultra"}, "quality_opt",
                                     BIND(settings, qualityChanged));
    // No languages are named here, so this box is built with an empty list, unlike the other
    // three.
    settings.languageList = selectBox(optionLine(right.node(), "language", "language"), {}, "",
                                      BIND(settings, languageChanged));

    auto reset =
        kit::button(box.body, kit::icons::refresh, "", BIND(settings, buttonResetGameClicked));
    reset.label.term("resetgame");
    settings.resetButton = reset.face.node();
    auto save = kit::button(box.body, kit::icons::check, "", BIND(settings, buttonSaveGameClicked));
    settings.saveButton = save.face.node();

    auto& close = kit::iconButton(box.panel.node(), "close", kit::icons::close,
                                  BIND(settings, buttonCloseClicked));
    // Taken out of the panel's layout first, so that the corner place given next holds and the
    // button is not lined up with the title and body.
    close.rect().ignoresLayout = true;
    close.rect().place(ui::anchor::topRight, {-kit::grid::gap, -kit::grid::gap},
                       close.rect().size());
    container.node().setActive(false);
}

}  // namespace scenes
