/*
 * Builds two panels of interface on one canvas and hands their nodes to the controllers that fill
 * and switch them at run time. Each panel's builder makes a holder, adds the controllers to it,
 * then sets their fields as the nodes they refer to come into being. Texts are either tied to a
 * localization term or left empty to be filled later. The holders stay active while the visible
 * parts inside them start switched off, so it is the view that is hidden and not the controller.
 */
#include "scenes/daily/daily_screens.h"

#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/daily/daily_bonus_controller.h"
#include "menus/daily/daily_login_bonus_controller.h"
#include "modes/freeride/daily_races_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using menus::DailyBonusController, menus::DailyLoginBonusController, menus::DailyRewardType;

constexpr int dailySortOrder = 410;
// Six of these with five gaps of one unit take 6 * 14 + 5 = 89 units, which has to fit the 104
// given to the streak's dialog.
constexpr Vec2 streakCell{14 * grid::unit, 17 * grid::unit};
// Seven columns with six gaps take 7 * 12.5 + 6 = 93.5 units, against the 108 given to the
// calendar's dialog.
constexpr Vec2 calendarCell{12.5f * grid::unit, 10 * grid::unit};

// The face fills its cell at first; a caller that wants a frame or an inset calls stretch again on
// the returned image's rect.
ui::Image& cellFace(Node& cell, std::string name, Color color,
                    const char* sprite = "kit/button_steel") {
    auto& face = ui::add<ui::Image>(cell, std::move(name), ui::Sprite{sprite}, color);
    face.skew = kit::buttonLean * 0.5f;
    face.rect().stretch();
    return face;
}

ui::Text& cellText(Node& cell, std::string name, float size, Color color, Vec2 anchor, Vec2 at,
                   Vec2 box) {
    return kit::placedLine(cell, std::move(name), size, color, anchor, at, box, ui::Font::Heading);
}

/// A number with the coin or the ticket before it, centred as a pair; the number is filled in.
ui::Text& cellFigure(Node& cell, std::string name, const char* sign, Color color, Vec2 anchor,
                     Vec2 at) {
    auto& line = ui::add<kit::IconLine>(cell, std::move(name));
    line.gap = grid::unit / 2;
    line.rect().place(anchor, at, {13 * grid::unit, 4 * grid::unit});
    auto& symbol =
        ui::add<ui::Text>(line.node(), "sign", sign,
                          ui::TextStyle{.font = ui::Font::Bold, .size = 24}, colors::white);
    // The sign is already known, so its width can be measured here; the figure is still empty and
    // starts at width 0. The line is told of both texts below so that it can set them as a pair.
    symbol.rect().size({symbol.preferredSize().x, 4 * grid::unit});
    auto& figure = ui::add<ui::Text>(
        line.node(), "figure", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 26, .minSize = 16}, color);
    figure.rect().size({0, 4 * grid::unit});
    line.icon = symbol;
    line.label = figure;
    return figure;
}

/// One day of the streak: the day, the race's coins and the bonus tickets.
menus::DailyBonusController::DailyBonus streakDay(Node& row) {
    auto& cell = ui::addRect(row, "day");
    cell.size(streakCell);
    // The amber image reaches 4 past the cell on all sides and is added before the steel face, so
    // the face covers its middle and leaves a rim of 4 showing. Added after the face, it would
    // cover it.
    auto& selection = cellFace(cell.node(), "selection", colors::white, "kit/button_amber");
    selection.rect().stretch({.left = -4, .bottom = -4, .right = -4, .top = -4});
    cellFace(cell.node(), "face", palette::steel);
    auto& day = cellText(cell.node(), "dayLabel", 24, palette::muted, ui::anchor::top,
                         {0, -grid::unit}, {12 * grid::unit, 4 * grid::unit});
    auto& coins = cellFigure(cell.node(), "coins", "©", palette::paper, ui::anchor::center, {0, 0});
    auto& tickets = cellFigure(cell.node(), "tickets", "®", rgb(0x7fe08a), ui::anchor::bottom,
                               {0, 2 * grid::unit});
    // The values are matched to the fields by position, and the last three are all texts, so a
    // swap among them would not show up as a type error.
    return {selection.node(), day, coins, tickets};
}

void buildStreakPanel(Node& canvas) {
    // The streak is kept up to date while the panel is closed, so it lives beside it.
    auto& holder = ui::addRect(canvas, "dailyRaces");
    holder.stretch();
    auto& bonus = holder.node().add<DailyBonusController>();
    auto& races = holder.node().add<modes::DailyRacesController>();
    auto& shown = ui::addRect(holder.node(), "shown");
    shown.stretch();
    // Both controllers get the same inner node, not the holder they sit on: switching the holder
    // off would take the controllers with it.
    bonus.container = shown.node();
    races.container = shown.node();
    kit::backdrop(shown.node());
    auto box = kit::dialog(shown.node(), "panel", "", 104 * grid::unit);
    box.title.term("modedailyracetitle");
    bonus.dailyBonusLabel = box.title;
    kit::paragraph(box.body, "comment", "").term("modedailyracecomment");
    auto& days = kit::row(box.body, "days", grid::unit);
    days.rect().size({0, streakCell.y + grid::unit});
    // Cells join the list in the order they stand in the row, so index 0 is the first day and
    // index 5 the last.
    for (int i = 0; i < 6; ++i) bonus.dailyBonuses.push_back(streakDay(days.node()));
    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::back, "", BIND(bonus, hide)).label.term("back");
    // The press goes to the races controller, while the button's node is given to the bonus
    // controller, which also gets the waiting box that shares this row.
    auto race = kit::mainButton(buttons.node(), kit::icons::play, "", BIND(races, gotoDailyRace));
    race.label.term("race");
    bonus.raceButton = race.face.node();
    auto& wait = ui::add<ui::Image>(buttons.node(), "wait", ui::Sprite{"kit/button_steel"},
                                    palette::ink.withAlpha(0.6f));
    wait.skew = kit::buttonLean;
    wait.rect().size({36 * grid::unit, grid::buttonHeight});
    // Icon, caption and timer take 5 + 15 + 13 units and the two gaps one each: 35 in a box of 36.
    // A wider caption has to come with a wider box.
    auto& line = kit::row(wait.node(), "line", grid::unit);
    line.rect().stretch();
    line.alignment = ui::anchor::center;
    auto& clock =
        ui::add<ui::Text>(line.node(), "icon", "\ue192",
                          ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::amber);
    clock.rect().size({5 * grid::unit, grid::buttonHeight});
    auto& caption = kit::label(line.node(), "caption", "", 24, palette::muted);
    caption.term("nextdailyrace");
    caption.rect().size({15 * grid::unit, grid::buttonHeight});
    caption.editStyle().alignment = ui::anchor::right;
    auto& timer =
        ui::add<ui::Text>(line.node(), "timer", "",
                          ui::TextStyle{.font = ui::Font::Heading, .size = 30}, palette::paper);
    timer.rect().size({13 * grid::unit, grid::buttonHeight});
    bonus.waitObj = wait.node();
    bonus.timerLabel = timer;
    shown.node().setActive(false);
}

/// One day of the calendar, with the named parts that the calendar switches.
void calendarDay(Node& grid) {
    // Nothing returned or stored here points to the parts, so their names are the link to them;
    // renaming one means changing the code that looks it up.
    auto& cell = ui::addRect(grid, "cell");
    cell.size(calendarCell);
    cellFace(cell.node(), "next_day", palette::steel);
    // Today's cell is lit: an amber frame round the usual face.
    auto& today = cellFace(cell.node(), "current_day", colors::white, "kit/button_amber");
    today.rect().stretch({.left = -4, .bottom = -4, .right = -4, .top = -4});
    // The face is a child of the frame, so the two are switched together. Its inset of 4 cancels
    // the frame's overhang of 4, which puts it back on the cell's own edges.
    cellFace(today.node(), "face", palette::steel).rect().stretch(ui::Edges::symmetric(4, 4));
    cellFace(cell.node(), "past_day", palette::ink.withAlpha(0.7f));
    cellText(cell.node(), "day", 20, palette::muted, ui::anchor::topLeft, {8, -2}, {30, 24})
        .editStyle()
        .alignment = ui::anchor::left;
    // The image starts without a picture. Keeping the aspect fits sprites of differing shapes into
    // the same 40 by 40 box, and the icon lets presses through.
    auto& icon = ui::add<ui::Image>(cell.node(), "rewardIcon", ui::Sprite{}, colors::white);
    icon.type = ui::ImageType::Simple;
    icon.preserveAspect = true;
    icon.blocksPointer = false;
    icon.rect().place(ui::anchor::center, {4, 6}, {40, 40});
    cellText(cell.node(), "reward", 20, palette::paper, ui::anchor::bottom, {0, 2}, {84, 24});
    auto& done =
        ui::add<ui::Text>(cell.node(), "completedIcon", kit::icons::check,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 48}, rgb(0x5fd068));
    done.rect().place(ui::anchor::center, {0, 0}, {60, 60});
}

void buildCalendar(Node& canvas) {
    auto& holder = ui::addRect(canvas, "dailyLogin");
    holder.stretch();
    auto& calendar = holder.node().add<DailyLoginBonusController>();
    // Backdrop and panel are siblings that are handed over and switched off separately, unlike the
    // streak, where one inner node holds both.
    auto& shade = kit::backdrop(holder.node());
    shade.node().setActive(false);
    calendar.backdrop = shade.node();
    auto box = kit::dialog(holder.node(), "panel", "", 108 * grid::unit);
    box.title.term("dailyloginbonus");
    calendar.containerBonus = box.panel.node();
    auto& comment = kit::paragraph(box.body, "comment", "", 24);
    comment.term("featureDailyBonusDescription");
    calendar.collectDescription = comment;
    auto& days = ui::add<ui::GridLayout>(box.body, "days", calendarCell, Vec2{grid::unit}, 7);
    // Four rows and three gaps make 4 * 10 + 3 = 43 units. With seven columns that is room for 28
    // cells, so a larger calendarDays needs a taller grid.
    days.rect().size({0, 4 * calendarCell.y + 3 * grid::unit});
    calendar.container = days.node();
    for (int d = 0; d < menus::calendarDays; ++d) calendarDay(days.node());
    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::back, "", BIND(calendar, buttonCloseClicked))
        .label.term("back");
    auto collect = kit::mainButton(buttons.node(), kit::icons::check, "",
                                   BIND(calendar, buttonClaimNowClicked));
    collect.label.term("collect");
    calendar.collectButton = collect.face.node();
    auto& wait =
        ui::add<ui::Text>(buttons.node(), "timer", "",
                          ui::TextStyle{.font = ui::Font::Heading, .size = 34}, palette::paper);
    wait.rect().size({grid::buttonWidth, grid::buttonHeight});
    calendar.waitTimeLeftLabel = wait;
    const std::pair<const char*, float> looks[] = {
        {"cases/coins_1", 0.36f},       {"cases/coins_3", 0.38f},     {"cases/coins_4", 0.4f},
        {"cases/tickets_1", 0.36f},     {"cases/tickets_2", 0.38f},   {"cases/tickets_3", 0.4f},
        {"cases/case_standard", 0.34f}, {"cases/case_premium", 0.36f}};
    // An entry's place in the table is its index in the controller's sprites, so reordering the
    // table changes which picture an index gives. The table sets the loop's length, and the
    // controller must have room for all of it.
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        calendar.bonusRewardSprites[i] = {looks[i].first, looks[i].second};
    }
    box.panel.node().setActive(false);
}

}  // namespace

void buildDailyScreens(Node& root) {
    auto& canvas = ui::Canvas::create(root, "daily", dailySortOrder);
    buildStreakPanel(canvas.node());
    buildCalendar(canvas.node());
}

}  // namespace scenes
