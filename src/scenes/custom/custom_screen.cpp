/*
 * Lays out the screen on which a custom race is set up: a mode picker across the top, a traffic
 * and a settings column below it, and a footer with the prize and the buttons. Each control
 * reports its changes to a method of the one CustomizeUIController through a binding. In return
 * the controller gets pointers to the controls, labels and rows, through which it can fill them.
 * The sliders are given ranges but no starting values here, and many labels are left empty. Small
 * helpers make a captioned line with a slider, a stepper or a set of toggles, and the larger
 * functions put these together.
 */
#include "scenes/custom/custom_screen.h"

#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/custom/customize_ui_controller.h"
#include "menus/widgets/option_widgets.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using menus::CustomizeUIController;

constexpr int customSortOrder = 350;
// Two columns and the 4 units between them make 108, which is also the width of the mode button
// and its list. The dialog is made 116 wide to leave a margin.
constexpr float columnWidth = 52 * grid::unit, lineHeight = 6 * grid::unit;
// Controls start one gap after this, so a longer caption has to fit here or take room from each
// control.
constexpr float captionWidth = 20 * grid::unit;
constexpr float modeListHeight = 18 * grid::unit;  // from the middle of the screen

// One glyph of the icon font for each entry of CustomizeUIController::modeNames, in the same
// order. The picker indexes both with one counter, so a new mode needs a glyph at the same place.
constexpr const char* modeGlyphs[] = {"\ue87a", "\ue52f", "\ue1b5", "\ue3e7",
                                      "\ue55d", "\ue14c", "\ue425"};

/// A caption on the left of a line, and the room on its right for its control.
ui::RectTransform& optionLine(Node& column, std::string name, const char* caption) {
    return kit::optionLine(column, std::move(name), caption, {columnWidth, lineHeight},
                           captionWidth, 22);
}

// Puts a track on the line, with a fill and a handle that the slider is given to move. The caller
// chooses the width, since some lines keep room for a figure on the right.
ui::Slider& slider(Node& line, float min, float max, ui::Binding changed, float width) {
    auto& track = ui::add<ui::Image>(line, "slider", ui::Sprite{}, palette::steel);
    track.skew = kit::buttonLean;
    track.rect().place(ui::anchor::left, {captionWidth + grid::gap, 0}, {width, 1.5f * grid::unit});
    auto& control = track.node().add<ui::Slider>(std::move(changed));
    control.minValue = min;
    control.maxValue = max;
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, palette::amber);
    fill.rect().stretch({0, 0}, {0.5f, 1});
    auto& handle = ui::add<ui::Image>(track.node(), "handle", ui::Sprite{"kit/round"});
    handle.type = ui::ImageType::Simple;
    // Taller than the track, 4 units against 1.5, so it stands out 1.25 above and below and is
    // easier to grab.
    handle.rect().place(ui::anchor::center, {0, 0}, {4 * grid::unit, 4 * grid::unit});
    control.fillRect = fill.rect();
    control.handleRect = handle.rect();
    return control;
}

ui::Slider& sliderLine(Node& column, std::string name, const char* caption, float min, float max,
                       ui::Binding changed) {
    auto& line = optionLine(column, std::move(name), caption);
    // The track starts one gap after the caption, so taking off four gaps leaves three of them
    // free at the right end.
    return slider(line.node(), min, max, std::move(changed),
                  columnWidth - captionWidth - 4 * grid::gap);
}

/// A slider with its value written at its end, such as the distance.
ui::Slider& valueLine(Node& column, std::string name, const char* caption, float min, float max,
                      ui::Binding changed, Ref<ui::Text>& value, Ref<Node>& row) {
    auto& line = optionLine(column, std::move(name), caption);
    // Leaves 14 units beside the track: 10 for the figure at the right edge, and the rest to keep
    // the handle clear of it.
    auto& control = slider(line.node(), min, max, std::move(changed),
                           columnWidth - captionWidth - 14 * grid::unit);
    control.wholeNumbers = true;
    auto& figure = kit::label(line.node(), "value", "", 24, palette::amber);
    figure.rect().place(ui::anchor::right, {0, 0}, {10 * grid::unit, lineHeight});
    // The figure and the line go back to the caller through the two references, because the return
    // value is the slider.
    value = &figure;
    row = line.node();
    return control;
}

// A number with a minus and a plus button around it. Only the upper limit is set here, so a caller
// that needs a certain lower one sets minValue itself.
menus::Numerator& stepper(Node& column, std::string name, const char* caption, float max,
                          ui::Binding changed, Ref<Node>* row = nullptr) {
    auto& line = optionLine(column, std::move(name), caption);
    // Optional: the police stepper leaves it out, the one for racers uses it.
    if (row) *row = line.node();
    auto& box = kit::row(line.node(), "stepper", grid::unit);
    box.rect().place(ui::anchor::left, {captionWidth + grid::gap, 0},
                     {24 * grid::unit, lineHeight});
    box.rect().pivot(ui::anchor::left);
    // Added before the buttons because their bindings call it, and given its label and buttons
    // once they exist.
    auto& numerator = line.node().add<menus::Numerator>();
    numerator.maxValue = max;
    numerator.step = 1;
    numerator.eventListener.add(std::move(changed));
    auto& minus = kit::iconButton(box.node(), "minus", "\ue15b", BIND(numerator, Decrease));
    auto& figure = kit::label(box.node(), "value", "0", 26, palette::amber);
    figure.rect().width(8 * grid::unit);
    auto& plus = kit::iconButton(box.node(), "plus", "\ue145", BIND(numerator, Increase));
    numerator.label = &figure;
    numerator.buttonMinus = &minus;
    numerator.buttonPlus = &plus;
    return numerator;
}

/// Toggles side by side of which one is on; each hands `changed` its own value.
std::vector<ui::Toggle*> choices(Node& line, std::vector<std::pair<const char*, std::string>> terms,
                                 const std::function<ui::Binding(const std::string&)>& changed) {
    auto& row = kit::row(line, "choice", grid::unit);
    const float room = columnWidth - captionWidth - grid::gap;
    row.rect().place(ui::anchor::right, {0, 0}, {room, 5 * grid::unit});
    row.rect().pivot(ui::anchor::right);
    auto& group = row.node().add<ui::ToggleGroup>();
    std::vector<ui::Toggle*> made;
    // Shares the room after taking out the gaps between the toggles. In a room of 32 units three
    // toggles would get (32 - 2) / 3 = 10 each, and two would get 15.5. `terms` must hold at least
    // one entry.
    const float width = (room - grid::unit * float(terms.size() - 1)) / float(terms.size());
    for (const auto& [term, value] : terms) {
        // The value serves twice, as the name of the node and as what `changed` builds the binding
        // from.
        ui::Toggle& toggle = kit::choiceButton(row.node(), value, term, width, changed(value));
        toggle.group(&group);
        made.push_back(&toggle);
    }
    // In the order of `terms`; the callers pick the toggles out by index.
    return made;
}

// The button that shows the mode goes into the dialog's body. The list goes on `over`, the
// container around the dialog, so that it takes no room among the settings.
void modePicker(Node& body, Node& over, CustomizeUIController& screen) {
    auto& face = ui::add<ui::Image>(body, "mode", ui::Sprite{"kit/button_steel"});
    face.skew = kit::buttonLean;
    face.rect().size({2 * columnWidth + 4 * grid::unit, 9 * grid::unit});
    face.node().add<ui::Button>(BIND(screen, openModeSelect));
    // Starts with the first mode's glyph; the controller keeps the text so that it can show
    // another.
    auto& icon =
        ui::add<ui::Text>(face.node(), "icon", modeGlyphs[0],
                          ui::TextStyle{.font = ui::Font::Icons, .size = 44}, palette::amber);
    icon.rect().place(ui::anchor::left, {3 * grid::unit, 0}, {7 * grid::unit, 7 * grid::unit});
    screen.modeIcon = &icon;
    auto& label = kit::heading(face.node(), "label", "", 32);
    label.editStyle().alignment = ui::anchor::left;
    // The button is 9 units high. An inset of 4 from the bottom leaves the upper 5 to the name,
    // and the comment below takes the other 4 with its inset of 5 from the top.
    label.rect().stretch(
        {.left = 12 * grid::unit, .bottom = 4 * grid::unit, .right = 6 * grid::unit});
    screen.modeLabel = &label;
    auto& comment = kit::label(face.node(), "comment", "", 20, palette::muted);
    comment.editStyle().alignment = ui::anchor::left;
    comment.editStyle().minSize = 12;
    comment.rect().stretch(
        {.left = 12 * grid::unit, .right = 6 * grid::unit, .top = 5 * grid::unit});
    screen.modeComment = &comment;
    auto& more =
        ui::add<ui::Text>(face.node(), "more", "\ue5c5",
                          ui::TextStyle{.font = ui::Font::Icons, .size = 36}, palette::paper);
    more.rect().place(ui::anchor::right, {-2 * grid::unit, 0}, {5 * grid::unit, 5 * grid::unit});

    // The seven modes drop down over the settings.
    auto& list = ui::add<ui::Image>(over, "modes", ui::Sprite{"kit/panel"});
    list.rect().place(ui::anchor::center, {0, modeListHeight},
                      {2 * columnWidth + 4 * grid::unit, 12 * grid::unit});
    // With the pivot at the top, the list hangs down from its position: from 18 units above the
    // middle of the screen to 6 above it.
    list.rect().pivot(ui::anchor::top);
    auto& row = kit::row(list.node(), "row", grid::unit);
    row.rect().stretch(ui::Edges::symmetric(grid::gap, grid::gap));
    row.stretchChildren = true;
    auto& group = row.node().add<ui::ToggleGroup>();
    // Bounded by the names, not the glyphs, so modeGlyphs must be at least as long.
    for (std::size_t i = 0; i < std::size(CustomizeUIController::modeNames); ++i) {
        // The one name labels the node, completes the key of the translated caption and is what
        // raceModeChanged receives, so renaming a mode touches all three.
        const std::string name = CustomizeUIController::modeNames[i];
        auto& option = ui::add<ui::Image>(row.node(), name, ui::Sprite{"kit/button_steel"});
        // Each option takes an equal share of the row, however many modes there are.
        option.rect().flex = 1;
        // An amber face over the steel one, made before the glyph and the caption. The toggle
        // shows it only while this mode is chosen.
        auto& lit = ui::add<ui::Image>(option.node(), "on", ui::Sprite{"kit/button_amber"});
        lit.rect().stretch();
        auto& glyph =
            ui::add<ui::Text>(option.node(), "icon", modeGlyphs[i],
                              ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::paper);
        glyph.rect().stretch({.bottom = 3 * grid::unit});
        auto& caption = ui::add<ui::Text>(
            option.node(), "label", "",
            ui::TextStyle{.font = ui::Font::Bold, .size = 16, .minSize = 10}, palette::paper);
        caption.term("race_opt_" + name);
        caption.rect().stretch({.left = 4, .right = 4, .top = 6 * grid::unit});
        auto& toggle = option.node().add<ui::Toggle>(BIND(screen, raceModeChanged, name));
        toggle.shownWhenOn = lit.node();
        toggle.group(&group);
        // Gives the controller the same glyph as the option, at the index the mode has in
        // modeNames.
        screen.modeIcons[i] = modeGlyphs[i];
    }
    screen.modeList = list.node();
    // Closed to begin with; the button above is bound to openModeSelect.
    list.node().setActive(false);
}

// Speed and mobility run from 0 to 1, while the rate goes up to the controller's own maximum, so
// that limit is changed there.
void trafficColumn(Node& parent, CustomizeUIController& screen) {
    auto& column = kit::column(parent, "traffic", grid::unit);
    column.rect().size({columnWidth, 0});
    kit::label(column.node(), "title", "", 26).term("trafficsettings");
    screen.trafficRateSlider =
        &sliderLine(column.node(), "rate", "trafficrate", 0, CustomizeUIController::maxTrafficRate,
                    BIND(screen, trafficRateChanged));
    screen.trafficSpeedSlider = &sliderLine(column.node(), "speed", "trafficspeed", 0, 1,
                                            BIND(screen, trafficSpeedChanged));
    screen.trafficMobilitySlider = &sliderLine(column.node(), "mobility", "trafficmobility", 0, 1,
                                               BIND(screen, trafficMobilityChanged));
    screen.policeRateNumerator =
        &stepper(column.node(), "police", "Police", 10, BIND(screen, policeRateChanged));
    auto& weather = optionLine(column.node(), "weather", "weather_opt_title");
    // choices() calls this once for each toggle as it is made, which gives every toggle a binding
    // with its own value.
    const auto picked = [&screen](const std::string& value) {
        return BIND(screen, weatherChanged, value);
    };
    const auto toggles = choices(
        weather.node(),
        {{"weather_opt_open", "open"}, {"weather_opt_rain", "rain"}, {"weather_opt_snow", "snow"}},
        picked);
    // The indexes follow the list just above: open, rain, snow. Reordering that list means
    // reordering these.
    screen.weatherOpen = toggles[0], screen.weatherRain = toggles[1],
    screen.weatherSnow = toggles[2];
}

// Holds two groups, one for lanes and one for racing. Both are built active, and the controller
// gets the node of each so that it can choose between them.
void settingsColumn(Node& parent, CustomizeUIController& screen) {
    auto& column = kit::column(parent, "settings", grid::unit);
    column.rect().size({columnWidth, 0});
    // Left empty, since the heading depends on which of the groups is in use.
    screen.rightTitle = &kit::label(column.node(), "title", "", 26);

    auto& lanes = kit::column(column.node(), "lanes", grid::unit);
    lanes.rect().size({columnWidth, 0});
    screen.laneSettings = lanes.node();
    auto& direction = optionLine(lanes.node(), "direction", "trafficdirection");
    // The toggles are made with empty bindings, because here the two do not report alike; their
    // listeners are added below.
    const auto toggles = choices(direction.node(), {{"oneway", "oneway"}, {"twoway", "twoway"}},
                                 [](const std::string&) { return ui::Binding{}; });
    // One listener is enough: in a group of two, choosing the second toggle turns the first one
    // off, so the first changes either way. The other toggle's listener does nothing.
    toggles[0]->onValueChanged.add(BIND(screen, laneModeChanged));
    toggles[1]->onValueChanged.add({"Toggle.choose", [] {}});
    screen.oneWayRow = toggles[0], screen.twoWayRow = toggles[1];

    auto& race = kit::column(column.node(), "race", grid::unit);
    race.rect().size({columnWidth, 0});
    screen.racingSettings = race.node();
    screen.raceDifficultySlider = &sliderLine(race.node(), "difficulty", "difficulty", 0, 1,
                                              BIND(screen, raceDifficultyChanged));
    // sliderLine returns only the slider, so its row is found again by name. The name has to stay
    // the same as the one passed above.
    screen.raceDifficultyRow = race.node().find("difficulty");
    screen.racerCountNumerator =
        &stepper(race.node(), "racers", "opponent", 5, BIND(screen, racerCountChanged),
                 &screen.raceRacerCountRow);
    // Allows a race without opponents; with the stepper's maximum the count runs from 0 to 5.
    screen.racerCountNumerator->minValue = 0;
    // Whole steps from 1 to 20, as valueLine turns on wholeNumbers; the time below runs from 10 to
    // 600 in the same way.
    screen.raceDistanceSlider =
        &valueLine(race.node(), "distance", "distance", 1, 20, BIND(screen, raceDistanceChanged),
                   screen.raceDistanceLabel, screen.raceDistanceRow);
    screen.raceTimeSlider =
        &valueLine(race.node(), "time", "time", 10, 600, BIND(screen, raceTimeChanged),
                   screen.raceTimeLabel, screen.raceTimeRow);
}

// The title is aligned right and the prize left, so the two meet at the gap between them however
// long either is.
void footer(Node& body, CustomizeUIController& screen) {
    auto& prize = kit::row(body, "prize", grid::gap);
    prize.rect().height(6 * grid::unit);
    screen.prizeTitle = &kit::label(prize.node(), "title", "", 24, palette::muted);
    screen.prizeTitle->rect().width(24 * grid::unit);
    screen.prizeTitle->editStyle().alignment = ui::anchor::right;
    screen.prizeText = &kit::heading(prize.node(), "value", "", 40);
    screen.prizeText->color(palette::amber);
    screen.prizeText->rect().width(28 * grid::unit);
    screen.prizeText->editStyle().alignment = ui::anchor::left;
    auto& buttons = kit::buttonRow(body);
    // The caption reads "back", but the press goes to buttonCloseClicked.
    kit::button(buttons.node(), kit::icons::back, "", BIND(screen, buttonCloseClicked))
        .label.term("back");
    kit::mainButton(buttons.node(), kit::icons::play, "", BIND(screen, buttonStartClicked))
        .label.term("startgame");
}

}  // namespace

// Builds the screen on a canvas of its own under `root` and leaves it hidden.
void buildCustomScreen(Node& root) {
    auto& canvas = ui::Canvas::create(root, "customRace", customSortOrder);
    // Sits on the canvas, outside the container, so the controller's node stays active while the
    // screen is hidden. It is made first because all the bindings refer to it.
    auto& screen = canvas.node().add<CustomizeUIController>();
    auto& container = ui::addRect(canvas.node(), "container");
    container.stretch();
    screen.container = container.node();
    kit::backdrop(container.node());
    auto box = kit::dialog(container.node(), "panel", "", 2 * columnWidth + 12 * grid::unit);
    box.title.term("customizablemode");
    // Comes after the dialog, whose body it needs; the container is passed as well, to carry the
    // list.
    modePicker(box.body, container.node(), screen);
    auto& columns = kit::row(box.body, "columns", 4 * grid::unit);
    // The columns differ in height, so they are lined up by their tops.
    columns.alignment = ui::anchor::top;
    trafficColumn(columns.node(), screen);
    settingsColumn(columns.node(), screen);
    footer(box.body, screen);
    // Last, once all parts are in place. Only the contents are switched off here, not the canvas.
    container.node().setActive(false);
}

}  // namespace scenes
