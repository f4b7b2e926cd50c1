/*
 * Builds the career map screen as a tree of nodes under one frame and stores the pieces in a
 * MapController on that frame, which takes over from there. The scrolling picture with its race
 * points comes first, then the header, the tabs, the garage button and the side panels, which
 * stand over it. Presses go to methods of that controller, or for the garage to the menu's. The
 * table of layouts, the table of prices and the controller's levels share one index per map.
 * Several pieces stand on the same spot, so the controller has to choose between them; the side
 * panels and the frame itself start switched off.
 */
#include <array>

#include "engine/ui/ui.h"
#include "menus/navigation/main_menu_controller.h"
#include "menus/navigation/menu_controller.h"
#include "modes/career/map_controller.h"
#include "modes/multiplayer/multiplayer_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_screen.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/online/online_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using app::LevelType, app::WeatherType, modes::MapController, modes::MapTab;

constexpr float mapWidth = 2400, mapHeight = 720;  // of the pictures, in canvas units
// This width also decides how far the map scrolls: picture() adds it, with the panel's margin, to
// the content past the picture's end.
constexpr float panelWidth = 50 * grid::unit;
// The strip is 240 wide: the tabs start 32 units in and take 176, which leaves 32 free on their
// right.
constexpr float tabWidth = 22 * grid::unit, tabStripWidth = tabWidth + 8 * grid::unit;
// It has to stay left of the leftmost point with its outline. The smallest first x is the desert's
// 227; a point 56 wide with 4 of outline reaches back to 195, which is still past 180.
constexpr float mapEdge = 180;  // of each picture, left of its first point, never in view

/// Where a map's points stand on its picture, from its top left.
struct MapLayout {
    // The last of the ten races is the boss's. Rooms are read up to `roomCount`; the entries after
    // it are zeros that are never built, so a map without rooms needs the count of 0.
    LevelType type;
    const char* picture;
    std::array<Vec2, 10> races;
    std::array<Vec2, 4> rooms;
    int roomCount;
};
// A map's place in this table is its id: the same index picks its row in weatherPrices and its
// entry in the controller's levels. Adding or moving a map means changing these together, along
// with the count of 7 in picture(). The second field is the name of the sprite under "map/".
constexpr MapLayout layouts[] = {
    {LevelType::Village,
     "village",
     {{{237, 509},
       {453, 506},
       {685, 417},
       {952, 270},
       {1168, 212},
       {1371, 217},
       {1632, 350},
       {1844, 501},
       {2097, 537},
       {2245, 428}}},
     {{{410, 356}, {950, 420}, {1399, 367}, {1915, 351}}},
     4},
    {LevelType::Desert,
     "desert",
     {{{227, 489},
       {455, 393},
       {691, 273},
       {934, 190},
       {1197, 236},
       {1422, 368},
       {1644, 525},
       {1815, 510},
       {2070, 418},
       {2310, 284}}},
     {{{396, 543}, {929, 340}, {1434, 518}, {1938, 360}}},
     4},
    {LevelType::Winter,
     "winter",
     {{{250, 390},
       {514, 222},
       {717, 219},
       {972, 267},
       {1200, 419},
       {1353, 527},
       {1571, 533},
       {1855, 367},
       {2090, 226},
       {2269, 206}}},
     {{{400, 372}, {916, 417}, {1434, 377}, {1916, 517}}},
     4},
    {LevelType::City,
     "city",
     {{{250, 221},
       {458, 209},
       {720, 282},
       {914, 403},
       {1128, 495},
       {1396, 500},
       {1607, 385},
       {1802, 214},
       {2086, 198},
       {2291, 271}}},
     {{{397, 359}, {937, 253}, {1398, 350}, {1924, 364}}},
     4},
    {LevelType::Winter2,
     "winter2",
     {{{299, 190},
       {490, 317},
       {737, 414},
       {954, 546},
       {1151, 495},
       {1351, 375},
       {1590, 197},
       {1842, 198},
       {2051, 294},
       {2314, 422}}},
     {{}},
     0},
    {LevelType::City2,
     "city2",
     {{{293, 335},
       {455, 459},
       {703, 501},
       {895, 451},
       {1195, 331},
       {1392, 201},
       {1572, 191},
       {1857, 337},
       {2045, 476},
       {2297, 557}}},
     {{}},
     0},
    {LevelType::Desert2,
     "desert2",
     {{{261, 501},
       {464, 524},
       {676, 433},
       {963, 290},
       {1166, 211},
       {1352, 240},
       {1634, 315},
       {1799, 448},
       {2075, 525},
       {2253, 442}}},
     {{}},
     0},
};
// Three weathers on every map: day opens with the map, evening and night are bought.
constexpr int weatherPrices[7][3] = {{0, 1500, 3000},  {0, 2500, 5000},  {0, 4000, 8000},
                                     {0, 6000, 12000}, {0, 8000, 16000}, {0, 10000, 20000},
                                     {0, 12000, 24000}};

// Turns a spot measured from the picture's top left, with y downwards, into an offset from the
// middle of its left edge, with y upwards. The village's first race at {237, 509} becomes {237,
// 360 - 509} = {237, -149}, below the middle.
Vec2 onPicture(Vec2 at) {
    return {at.x, mapHeight / 2 - at.y};
}

// The box is 1.2 times the glyph's size, so 28 gives 33.6 each way. Some callers pass an empty
// glyph and leave the choice to the controller, or stretch and place the box anew.
ui::Text& icon(Node& parent, std::string name, const char* glyph, float size, Color tone) {
    auto& made = ui::add<ui::Text>(parent, std::move(name), glyph,
                                   ui::TextStyle{.font = ui::Font::Icons, .size = size}, tone);
    made.rect().size({size * 1.2f, size * 1.2f});
    return made;
}

// The base of race points and rooms alike: an outline and a fill centred on a spot of the picture.
// The caller adds the button and whatever stands on top.
Node& point(Node& parent, std::string name, Vec2 at, float size) {
    auto& place = ui::addRect(parent, std::move(name));
    place.anchors({0, 0.5f}).place({0, 0.5f}, onPicture(at), {size, size});
    place.pivot({0.5f, 0.5f});
    // The position is that of the pivot, so it is set again once the pivot is in the middle; the
    // spot is then under the point's centre and not its left edge.
    place.anchoredPosition(onPicture(at));
    // The outline is 4 units larger than the point on each side and the fill 5 smaller, so a band
    // of 9 shows between them. The outline is added first, to lie under the fill.
    auto& line = ui::add<ui::Image>(place.node(), "line", ui::Sprite{"map/point"});
    line.rect().stretch(ui::Edges::symmetric(-4, -4));
    auto& bg = ui::add<ui::Image>(place.node(), "bg", ui::Sprite{"map/point"});
    bg.rect().stretch(ui::Edges::symmetric(5, 5));
    return place.node();
}

// Builds one map's points under a holder of their own and fills in its level. It appends to the
// level's weathers, so it must run once for each map; a second run would double them. The
// controller's levels must already have an entry at `id`.
void racePoints(Node& content, MapController& map, const MapLayout& layout, std::size_t id) {
    auto& holder = ui::addRect(content, enumName(layout.type));
    holder.stretch();
    for (int i = 0; i < 10; ++i) {
        const bool boss = i == 9;
        Node& spot = point(holder.node(), std::to_string(i), layout.races[std::size_t(i)],
                           boss ? 88.f : 56.f);
        // The click carries the index from 0, while the number under the point counts from 1: race
        // 0 is shown as 1. The boss, at index 9, has a portrait and no number.
        spot.add<ui::Button>(BIND(map, buttonRaceClicked, i));
        if (boss) {
            // On a point of 88 the plate is 72 wide and the portrait 66, so the plate shows as a
            // rim of 3 around it. The portrait's sprite is empty until the controller sets one.
            auto& mask = ui::add<ui::Image>(spot, "mask", ui::Sprite{"kit/round"}, palette::ink);
            mask.rect().stretch(ui::Edges::symmetric(8, 8));
            auto& face = ui::add<ui::Image>(mask.node(), "avatar", ui::Sprite{});
            face.rect().stretch(ui::Edges::symmetric(3, 3));
        } else {
            icon(spot, "icon", "", 28, palette::ink).rect().stretch();
            auto& number = kit::label(spot, "number", std::to_string(i + 1), 18, palette::paper);
            number.editStyle().alignment = ui::anchor::center;
            number.rect().place(ui::anchor::bottom, {0, -20}, {40, 22});
        }
    }
    for (int k = 0; k < layout.roomCount; ++k) {
        // Rooms share the holder with the races, so their names start at 100 to keep clear of the
        // races' 0 to 9. The click still carries the plain index from 0.
        Node& room =
            point(holder.node(), std::to_string(100 + k), layout.rooms[std::size_t(k)], 44);
        icon(room, "icon", "\ue7fb", 24, palette::paper).rect().stretch();
        room.add<ui::Button>(BIND(map, buttonRoomClicked, k));
    }
    modes::LevelData& level = map.levels[id];
    level.type = layout.type;
    // The holder gathers the points of this map, races and rooms, so that switching it shows or
    // hides them at once.
    level.racePoints = holder.node();
    level.mapSprite = std::string{"map/"} + layout.picture;
    level.mapBackgroundLength = mapWidth;
    for (int w = 0; w < 3; ++w) {
        // The cast needs the first three weather types to be in the order of the price columns:
        // day, evening, night. The last field is true for day alone. For the desert, id 1, this
        // appends day at 0, evening at 2500 and night at 5000.
        level.weathers.push_back({WeatherType(w), weatherPrices[id][w], w == 0});
    }
}

void picture(Node& frame, MapController& map) {
    // The map scrolls beside the mode tabs, which stand on their own strip, so that no race
    // point ever goes under them. Each picture's left edge, before its first point, stays behind
    // the strip; past its right end, the ground under the race panel.
    auto& strip = ui::add<ui::Image>(frame, "tabStrip", ui::Sprite{}, palette::ink);
    // Anchored to the frame's left edge at its full height; the negative right inset pushes the
    // other side out to 240 units. Negative insets give a fixed width in the same way elsewhere on
    // this screen.
    strip.rect().stretch({0, 0}, {0, 1}, {.right = -tabStripWidth});
    auto& view = ui::addRect(frame, "mapScroll");
    // The view starts where the strip ends, and its mask cuts off what scrolls past that line, so
    // no point shows under the tabs.
    view.stretch({.left = tabStripWidth});
    view.node().add<ui::Mask>();
    auto& scroll = view.node().add<ui::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.onBeginDrag.add(BIND(map, scrollBeginDrag));
    auto& content = ui::addRect(view.node(), "content");
    content.anchors({0, 0}, {0, 1}).pivot({0, 0.5f});
    // The same 424 units that rightPanel takes from the right edge: 400 of panel and 24 of margin.
    // The two must change together, or the last points could end up under the panel.
    const float cover = panelWidth + 3 * grid::unit;
    // The content is 2400 - 180 + 424 = 2644 units wide. Scrolled to its end, the picture stops
    // where the panel begins, and the last 424 units are plain ground behind the panel.
    content.stretch({0, 0}, {0, 1}, {.right = -(mapWidth - mapEdge + cover)});
    scroll.content = content;
    ui::add<ui::Image>(content.node(), "ground", ui::Sprite{}, palette::ink).rect().stretch();
    auto& whole = ui::addRect(content.node(), "picture");
    // The picture starts 180 units left of the content, where the mask hides it, and ends at 2220.
    // Points are children of the picture, so their x counts from its true left edge: the village's
    // boss at 2245 is at 2065 in the content.
    whole.stretch({0, 0}, {0, 1}, {.left = -mapEdge, .right = -(mapWidth - mapEdge)});
    // One image serves the seven maps. It starts as the village; each level holds the name of its
    // own sprite in `mapSprite`.
    auto& image = ui::add<ui::Image>(whole.node(), "mapImage", ui::Sprite{"map/village"});
    image.rect().stretch();
    auto& ring = ui::add<ui::Image>(whole.node(), "ring", ui::Sprite{"kit/round"},
                                    palette::amber.withAlpha(0.45f));
    // Anchored to the middle of the left edge with a centred pivot, like the points, so a point's
    // anchored position fits the ring unchanged. The ring is added before them and so lies
    // beneath.
    ring.rect().anchors({0, 0.5f}).pivot({0.5f, 0.5f});
    ring.rect().size({84, 84});
    map.mapScroll = scroll;
    // The controller gets the edge and the cover used above, so that its scrolling is reckoned
    // with the same numbers as the layout.
    map.mapEdge = mapEdge;
    map.mapCover = cover;
    map.mapImage = image;
    map.mapRing = ring.rect();
    for (std::size_t id = 0; id < 7; ++id) racePoints(whole.node(), map, layouts[id], id);
}

// Returns the fill, not the track. The fill is tied to the track's left edge at full height and
// starts with no width, so a bar is empty until the controller widens it.
ui::RectTransform& bar(Node& parent, std::string name, Vec2 at, Vec2 size, Color fill) {
    auto& track =
        ui::add<ui::Image>(parent, std::move(name), ui::Sprite{}, palette::paper.withAlpha(0.2f));
    track.type = ui::ImageType::Simple;
    track.rect().place(ui::anchor::topLeft, at, size);
    auto& done = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, fill);
    done.type = ui::ImageType::Simple;
    done.rect().stretch({0, 0}, {0, 1});
    return done.rect();
}

/// The shown map: its boss, name and progress, with the ways to the maps before and after it,
/// over every tab.
void header(Node& frame, MapController& map) {
    auto& box = kit::panel(frame, "mapHeader");
    box.rect().place(ui::anchor::topLeft, {14 * grid::unit, -13 * grid::unit},
                     {54 * grid::unit, 12 * grid::unit});
    auto& bossBack =
        ui::add<ui::Image>(box.node(), "bossPlate", ui::Sprite{"kit/round"}, palette::steel);
    bossBack.rect().place(ui::anchor::left, {grid::unit, 0}, {10 * grid::unit, 10 * grid::unit});
    auto& boss = ui::add<ui::Image>(bossBack.node(), "bossPhoto", ui::Sprite{});
    boss.rect().stretch(ui::Edges::symmetric(4, 4));
    auto& title = kit::heading(box.node(), "title", "", 34);
    // Counted in grid units from the panel's left, the title runs from 13 to 39 and the two step
    // buttons from 41 to 46 and 47 to 52, so a long name shrinks before it reaches them.
    title.rect().place(ui::anchor::topLeft, {13 * grid::unit, -grid::unit},
                       {26 * grid::unit, 5 * grid::unit});
    auto& crew = kit::label(box.node(), "crew", "", 20, palette::muted);
    crew.rect().place(ui::anchor::topLeft, {13 * grid::unit, -6 * grid::unit},
                      {28 * grid::unit, 3 * grid::unit});
    auto& share = kit::label(box.node(), "progress", "", 20, palette::amber);
    share.editStyle().alignment = ui::anchor::right;
    share.rect().place(ui::anchor::topRight, {-2 * grid::unit, -6 * grid::unit},
                       {10 * grid::unit, 3 * grid::unit});
    map.mapRacesProgress = bar(box.node(), "bar", {13 * grid::unit, -9.5f * grid::unit},
                               {38 * grid::unit, grid::unit}, palette::amber);
    // The maps before and after this one in the career.
    auto& previous =
        kit::iconButton(box.node(), "previous", glyph::previous, BIND(map, buttonMapStep, -1));
    previous.rect().place(ui::anchor::topRight, {-8 * grid::unit, -grid::unit},
                          {5 * grid::unit, 5 * grid::unit});
    // Both buttons call the same method, with -1 for the map before and 1 for the one after; what
    // happens at either end of the career is for the controller to decide.
    auto& next = kit::iconButton(box.node(), "next", glyph::next, BIND(map, buttonMapStep, 1));
    next.rect().place(ui::anchor::topRight, {-2 * grid::unit, -grid::unit},
                      {5 * grid::unit, 5 * grid::unit});
    map.mapTitle = title;
    map.racesTitle = crew;
    map.racesProgress = share;
    // One picture stands behind both fields, so a portrait set through either shows in the same
    // place, and the later one wins.
    map.mapBossPhoto = boss;
    map.racesBossPhoto = boss;
}

// The frame of each side panel: 400 units wide, 24 from the right and the bottom, and 104 below
// the top. It comes back switched off, so the controller must switch a panel on to show it.
Node& rightPanel(Node& frame, std::string name) {
    auto& box = kit::panel(frame, std::move(name));
    box.rect().stretch({1, 0}, {1, 1},
                       {.left = -panelWidth - 3 * grid::unit,
                        .bottom = 3 * grid::unit,
                        .right = 3 * grid::unit,
                        .top = 13 * grid::unit});
    box.node().setActive(false);
    return box.node();
}

// An empty term leaves the text to the controller. Such a caption must be stored in one of the
// map's fields by the caller, while those with a fixed term need no further care.
ui::Text& caption(Node& parent, std::string name, std::string term, Vec2 at, float width) {
    auto& made = kit::label(parent, std::move(name), "", 20, palette::muted);
    if (!term.empty()) made.term(term);
    made.rect().place(ui::anchor::topLeft, at, {width, 3 * grid::unit});
    return made;
}

ui::Text& figure(Node& parent, std::string name, Vec2 at, float width, Color tone) {
    auto& made = kit::heading(parent, std::move(name), "", 28);
    made.color(tone);
    made.rect().place(ui::anchor::topLeft, at, {width, 4 * grid::unit});
    return made;
}

/// A round plate that a rider's colour tints as it is: the kit's round sprite is dark, and would
/// turn any colour nearly black.
ui::Image& colourPlate(Node& parent, std::string name) {
    auto& plate = ui::add<ui::Image>(parent, std::move(name), ui::Sprite{}, colors::white);
    plate.round = true;
    return plate;
}

void raceInfo(Node& frame, MapController& map) {
    // The races' tab: the panel of the race picked on the map.
    auto& tab = ui::addRect(frame, "races");
    tab.stretch();
    // The tab and the panel inside it are both switched off, so both have to be on before a race's
    // details show.
    tab.node().setActive(false);
    map.racesContainer = tab.node();
    Node& box = rightPanel(tab.node(), "raceInfo");
    // The panel's content is inset by 32 on each side, which leaves 336 of its 400 units. Heights
    // below are counted down from the panel's top, so they are negative.
    const float left = 4 * grid::unit, inner = panelWidth - 8 * grid::unit;
    map.raceIcon = icon(box, "modeIcon", "", 40, palette::amber);
    map.raceIcon->rect().place(ui::anchor::topLeft, {left, -3 * grid::unit},
                               {6 * grid::unit, 6 * grid::unit});
    auto& mode = kit::heading(box, "mode", "", 32);
    mode.rect().place(ui::anchor::topLeft, {left + 7 * grid::unit, -3 * grid::unit},
                      {inner - 7 * grid::unit, 6 * grid::unit});
    map.raceMode = mode;
    auto& comment = kit::paragraph(box, "comment", "", 20);
    comment.color(palette::muted);
    comment.rect().place(ui::anchor::topLeft, {left, -10 * grid::unit}, {inner, 6 * grid::unit});
    map.raceComment = comment;

    auto& icons = kit::row(box, "icons", grid::unit);
    icons.rect().place(ui::anchor::topLeft, {left, -17 * grid::unit}, {inner, 4 * grid::unit});
    // The glyphs and names go in pairs, and their order is the index into the controller's
    // conditionIcons. Moving an entry changes which condition it stands for there.
    const char* glyphs[] = {"\ue518", "\ue1ac", "\ue51c", "\ue430", "\ueb3b",
                            "\ue2bd", "\ue32a", "\ue8f5", "\ue531", "\ue15b"};
    const char* names[] = {"day",  "evening", "night",    "sunny",   "snow",
                           "rain", "police",  "noPolice", "traffic", "noTraffic"};
    for (std::size_t i = 0; i < 10; ++i) {
        map.conditionIcons[i] = icon(icons.node(), names[i], glyphs[i], 28, palette::paper).node();
    }

    // The rivals, the boss's card and the time limit take the same place, 176 units down and 88
    // high, and none is switched off here. The controller has to leave one kind showing for each
    // race.
    auto& rivals = ui::addRect(box, "rivals");
    rivals.place(ui::anchor::topLeft, {left, -22 * grid::unit}, {inner, 11 * grid::unit});
    for (std::size_t k = 0; k < 3; ++k) {
        auto& back = colourPlate(rivals.node(), fmt::format("racer{}", k));
        back.rect().place(ui::anchor::left, {float(k) * 12 * grid::unit, 0},
                          {10 * grid::unit, 10 * grid::unit});
        auto& face = ui::add<ui::Image>(back.node(), "photo", ui::Sprite{});
        face.rect().stretch(ui::Edges::symmetric(4, 4));
        // The plate is kept apart from the photo, since the colour goes on the plate. There is no
        // field for the row of three, so rivals are hidden one by one through these.
        map.racerBg[k] = back;
        map.racerPhoto[k] = face;
    }
    // The boss's card: the portrait on a plate of the boss's own colour, the name and the rank.
    auto& boss = ui::addRect(box, "boss");
    boss.place(ui::anchor::topLeft, {left, -22 * grid::unit}, {inner, 11 * grid::unit});
    auto& bossBack = colourPlate(boss.node(), "bg");
    bossBack.rect().place(ui::anchor::left, {0, 0}, {11 * grid::unit, 11 * grid::unit});
    auto& bossFace = ui::add<ui::Image>(bossBack.node(), "photo", ui::Sprite{});
    bossFace.rect().stretch(ui::Edges::symmetric(4, 4));
    auto& bossName = kit::heading(boss.node(), "name", "", 30);
    bossName.color(palette::amber);
    bossName.rect().place(ui::anchor::topLeft, {13 * grid::unit, -grid::unit},
                          {inner - 13 * grid::unit, 5 * grid::unit});
    auto& stars = ui::add<ui::Image>(boss.node(), "stars", ui::Sprite{});
    // Tied to the card's bottom left by anchor and pivot alone. No size is set, as the sprite is
    // empty here and is chosen later.
    stars.rect().anchors(ui::anchor::bottomLeft).pivot(ui::anchor::bottomLeft);
    stars.rect().anchoredPosition({13 * grid::unit, 2 * grid::unit});
    // `bossBg` is the whole card, so switching it hides the portrait, name and stars too;
    // `bossPlate` is the round part that takes the boss's colour.
    map.bossBg = boss.node();
    map.bossPlate = bossBack;
    map.bossPhoto = bossFace;
    map.bossName = bossName;
    map.bossStars = stars;
    auto& timed = ui::addRect(box, "timed");
    timed.place(ui::anchor::topLeft, {left, -22 * grid::unit}, {inner, 11 * grid::unit});
    icon(timed.node(), "clock", "\ue425", 56, palette::amber)
        .rect()
        .place(ui::anchor::left, {0, 0}, {10 * grid::unit, 10 * grid::unit});
    auto& limit = kit::heading(timed.node(), "time", "", 48);
    limit.rect().place(ui::anchor::left, {12 * grid::unit, 0}, {20 * grid::unit, 7 * grid::unit});
    map.timedBg = timed.node();
    map.timedLabel = limit;

    // Two columns of 168 units share the lower part: distance and prize on the left, difficulty
    // and bonus on the right. Each caption is 24 high, with its figure right below it.
    const float half = inner / 2;
    // This caption has no term here and is kept in a field, so the controller can word it to suit
    // the race.
    map.distanceLabel = caption(box, "distanceLabel", "", {left, -34 * grid::unit}, half);
    map.distance = figure(box, "distance", {left, -37 * grid::unit}, half, palette::paper);
    caption(box, "difficultyLabel", "difficulty", {left + half, -34 * grid::unit}, half);
    map.difficultyBar =
        bar(box, "difficulty", {left + half, -39 * grid::unit}, {half, grid::unit}, rgb(0xe5483a));
    caption(box, "prizeLabel", "prize", {left, -42 * grid::unit}, half);
    map.prizeCoin = figure(box, "prize", {left, -45 * grid::unit}, half, palette::amber);
    map.bonusComment = caption(box, "bonusComment", "", {left + half, -42 * grid::unit}, half);
    map.bonusCoin = figure(box, "bonus", {left + half, -45 * grid::unit}, half, palette::amber);

    auto& buttons = ui::addRect(box, "buttons");
    buttons.place(ui::anchor::bottom, {0, 3 * grid::unit}, {inner, grid::buttonHeight});
    auto race = kit::mainButton(buttons.node(), kit::icons::play, "", BIND(map, gotoRace));
    race.label.term("race");
    // Placing needs a size, so the button's own is passed back in to keep it at 208 by 64.
    race.face.rect().place(ui::anchor::center, {0, 0}, race.face.rect().size());
    map.raceButton = race.face.node();
    map.raceButtonBg = race.face;
    auto& locked = kit::label(buttons.node(), "locked", "", 26, palette::muted);
    locked.term("locked");
    locked.editStyle().alignment = ui::anchor::center;
    locked.rect().stretch();
    // The race button, "locked" and "done" all lie over the middle of the same strip and start on,
    // so the controller must show one and hide the other two.
    map.raceLocked = locked.node();
    auto& done = kit::label(buttons.node(), "done", "", 26, rgb(0x3ccf6e));
    done.term("done");
    done.editStyle().alignment = ui::anchor::center;
    done.rect().stretch();
    map.raceDone = done.node();
    map.raceInfoContainer = box;
}

// Builds a row for each weather, with its picture, name, score, mark, lock and selection, above
// one strip for the next and buy buttons. It appends to the map's weathers and so must run once.
void weatherPanel(Node& frame, MapController& map) {
    Node& box = rightPanel(frame, "weathers");
    const float left = 4 * grid::unit, inner = panelWidth - 8 * grid::unit;
    auto& title = kit::heading(box, "title", "", 32);
    title.rect().place(ui::anchor::topLeft, {left, -3 * grid::unit}, {inner, 6 * grid::unit});
    auto& comment = kit::paragraph(box, "comment", "", 20);
    comment.color(palette::muted);
    comment.rect().place(ui::anchor::topLeft, {left, -10 * grid::unit}, {inner, 6 * grid::unit});
    map.weatherTitle = title;
    map.weatherComment = comment;
    const char* glyphs[] = {"\ue518", "\ue1ac", "\ue51c"};
    const char* weatherTerms[] = {"day", "evening", "night"};
    for (int w = 0; w < 3; ++w) {
        const WeatherType type = WeatherType(w);
        auto& row = kit::panel(box, enumName(type));
        row.color(palette::steel);
        // Rows start 18, 26 and 34 grid units down. Each is 7 high, which leaves a gap of one
        // unit.
        row.rect().place(ui::anchor::topLeft, {left, -(18 + w * 8) * grid::unit},
                         {inner, 7 * grid::unit});
        // The button is on the row's own node, so the full width takes the press, and it carries
        // the row's weather type.
        row.node().add<ui::Button>(BIND(map, buttonWeatherClicked, type));
        icon(row.node(), "image", glyphs[w], 32, palette::amber)
            .rect()
            .place(ui::anchor::left, {2 * grid::unit, 0}, {5 * grid::unit, 5 * grid::unit});
        auto& name = kit::label(row.node(), "name", "", 24);
        name.term(weatherTerms[w]);
        name.rect().place(ui::anchor::left, {8 * grid::unit, 0}, {16 * grid::unit, 4 * grid::unit});
        auto& mark = icon(row.node(), "icon", "", 22, palette::muted);
        mark.rect().place(ui::anchor::right, {-16 * grid::unit, 0},
                          {3 * grid::unit, 3 * grid::unit});
        auto& score = kit::label(row.node(), "score", "", 24, palette::paper);
        score.editStyle().alignment = ui::anchor::right;
        // From the right edge, the lock takes 1 to 4 grid units, the score 5 to 16 and the mark 16
        // to 19, so none overlaps the next.
        score.rect().place(ui::anchor::right, {-5 * grid::unit, 0},
                           {11 * grid::unit, 4 * grid::unit});
        auto& lock = icon(row.node(), "lock", kit::icons::lock, 22, palette::muted);
        lock.rect().place(ui::anchor::right, {-grid::unit, 0}, {3 * grid::unit, 3 * grid::unit});
        auto& chosen = ui::add<ui::Image>(row.node(), "selection", ui::Sprite{}, palette::amber);
        chosen.type = ui::ImageType::Simple;
        // A stripe 6 units wide down the row's left edge, which marks the chosen weather.
        chosen.rect().stretch({0, 0}, {0, 1}, {.right = -6});
        // Entries are appended in the order of the weather types, so the index in this list is the
        // type's number. The order of the fields here must match the struct's.
        map.weathers.push_back({type, row.node(), lock.node(), chosen.node(), score, mark});
    }
    auto& buttons = ui::addRect(box, "buttons");
    buttons.place(ui::anchor::bottom, {0, 3 * grid::unit}, {inner, grid::buttonHeight});
    auto next = kit::mainButton(buttons.node(), kit::icons::play, "", BIND(map, gotoGame));
    next.label.term("next");
    // Next and buy stand on the same spot, so the controller must hide one of them: buying suits a
    // weather still closed, going on an open one.
    next.face.rect().place(ui::anchor::center, {0, 0}, next.face.rect().size());
    auto buy = kit::mainButton(buttons.node(), kit::icons::cart, "", BIND(map, buttonBuyWeather));
    buy.label.term("buy");
    buy.face.rect().place(ui::anchor::center, {0, 0}, buy.face.rect().size());
    map.weatherNextButton = next.face.node();
    map.weatherBuyButton = buy.face.node();
    map.weathersContainer = box;
}

// A side panel with a heading and a comment, both given as keys of terms. It returns the panel,
// still switched off, for the caller to fill below the first 16 grid units.
Node& simplePanel(Node& frame, std::string name, const char* title, const char* comment) {
    Node& box = rightPanel(frame, std::move(name));
    const float left = 4 * grid::unit, inner = panelWidth - 8 * grid::unit;
    auto& heading = kit::heading(box, "title", "", 32);
    heading.term(title);
    heading.rect().place(ui::anchor::topLeft, {left, -3 * grid::unit}, {inner, 6 * grid::unit});
    auto& text = kit::paragraph(box, "comment", "", 20);
    text.term(comment);
    text.color(palette::muted);
    text.rect().place(ui::anchor::topLeft, {left, -10 * grid::unit}, {inner, 6 * grid::unit});
    return box;
}

// Builds the panels for the daily race, the customizable mode and online play. Each is stored as a
// container of its own, since they share one place on the right and only one can be seen properly
// at a time.
void otherPanels(Node& frame, MapController& map) {
    Node& daily = simplePanel(frame, "daily", "modedailyracetitle", "modedailyracecomment");
    auto start = kit::mainButton(daily, kit::icons::play, "", BIND(map, gotoDailyRace));
    start.label.term("race");
    start.face.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, start.face.rect().size());
    map.dailyContainer = daily;

    Node& custom =
        simplePanel(frame, "customizable", "modecustomizabletitle", "modecustomizablelocked");
    auto& vip = kit::heading(custom, "vip", "", 30);
    vip.color(palette::amber);
    vip.rect().place(ui::anchor::topLeft, {4 * grid::unit, -20 * grid::unit},
                     {panelWidth - 8 * grid::unit, 5 * grid::unit});
    map.customizableVipLock = vip;
    auto club = kit::mainButton(custom, kit::icons::star, "", BIND(map, goToVIPPanel));
    club.label.term("storeviptitle");
    club.face.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, club.face.rect().size());
    map.customizableContainer = custom;

    Node& online = simplePanel(frame, "online", "multiplayer", "");
    map.onlineContainer = online;
    auto& room = ui::addRect(online, "room");
    // The room's details start 80 units down, under the panel's title. Positions below count from
    // there and not from the panel's top.
    room.stretch({.top = 10 * grid::unit});
    const float left = 4 * grid::unit, half = (panelWidth - 8 * grid::unit) / 2;
    auto& name = kit::heading(room.node(), "roomTitle", "", 36);
    // The title is 248 units wide and ends 280 in from the panel's left. The riders' icon starts
    // exactly there, followed by their number, so a long room name shrinks and does not run into
    // them.
    name.rect().place(ui::anchor::topLeft, {left, -2 * grid::unit},
                      {2 * half - 11 * grid::unit, 6 * grid::unit});
    map.roomTitle = name;
    // The riders in the room now.
    icon(room.node(), "people", "\ue7fb", 22, palette::muted)
        .rect()
        .place(ui::anchor::topRight, {-12 * grid::unit, -3 * grid::unit},
               {3 * grid::unit, 3 * grid::unit});
    auto& riders = kit::label(room.node(), "roomOnline", "", 22, palette::muted);
    riders.editStyle().alignment = ui::anchor::right;
    riders.rect().place(ui::anchor::topRight, {-left, -3 * grid::unit},
                        {8 * grid::unit, 3 * grid::unit});
    map.roomOnline = riders;
    // The room's prize is its stake, as on the duels' cards.
    caption(room.node(), "prizeLabel", "bet", {left, -10 * grid::unit}, half);
    map.roomPrize = figure(room.node(), "prize", {left, -13 * grid::unit}, half, palette::amber);
    caption(room.node(), "distanceLabel", "distance", {left + half, -10 * grid::unit}, half);
    map.roomDistance =
        figure(room.node(), "distance", {left + half, -13 * grid::unit}, half, palette::paper);
    auto& lock = icon(room.node(), "lock", kit::icons::lock, 40, palette::muted);
    // Where the find button is on an open map.
    lock.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, {6 * grid::unit, 6 * grid::unit});
    // The lock and the find button share the bottom of the panel, so a closed room needs the lock
    // on and the button off.
    map.roomLockGO = lock.node();
    map.roomInfoContainer = room.node();

    // The room's card with its find button, or the search under way with its cancel.
    auto& card = ui::addRect(room.node(), "card");
    // The card and the search below are two states of one room, both stretched over it. The card
    // starts on and the search off; the details above are outside both and stay in view during a
    // search.
    card.stretch();
    map.roomGO = card.node();
    auto find = kit::mainButton(card.node(), kit::icons::play, "", BIND(map, buttonFindClicked));
    find.label.term("findopponent");
    find.face.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, find.face.rect().size());
    map.findButtonGO = find.face.node();
    auto& searching = ui::addRect(room.node(), "searching");
    searching.stretch();
    auto& wait = kit::heading(searching.node(), "text", "", 26);
    wait.term("opponentsearching");
    wait.editStyle().alignment = ui::anchor::center;
    // The text starts 88 units up, which is the top of the cancel button: 24 of margin and 64 of
    // height.
    wait.rect().place(ui::anchor::bottom, {0, 11 * grid::unit}, {2 * half, 5 * grid::unit});
    auto cancel =
        kit::button(searching.node(), kit::icons::close, "", BIND(map, buttonCancelSearchClicked));
    cancel.label.term("cancel");
    cancel.face.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, cancel.face.rect().size());
    map.searchingGO = searching.node();
    searching.node().setActive(false);

    auto& ladderArea = ui::addRect(room.node(), "ladder");
    ladderArea.place(ui::anchor::top, {0, -19 * grid::unit}, {2 * half, 30 * grid::unit});
    // The ladder is built into an area 336 wide and 240 high, and the controller that comes back
    // is kept, so that the map can reach it.
    map.multiplayerController = buildWinLadder(ladderArea.node(), 2 * half, false);
}

// Builds a tab for each mode with two faces: the plain one, and a lock that covers it. Both faces
// carry the same term, so the name stays in place when one gives way to the other.
void tabs(Node& frame, MapController& map) {
    auto& column = kit::column(frame, "modes", grid::unit);
    // The height of 0 is a start, as the column takes its height from the six tabs. It is centred
    // on the left edge and then moved 32 units down.
    column.rect().place(ui::anchor::left, {4 * grid::unit, -4 * grid::unit}, {tabWidth, 0});
    column.fitHeight = true;
    const struct {
        MapTab tab;
        const char* glyph;
        const char* term;
    } all[] = {{MapTab::Racing, "\ue52f", "moderacingtitle"},
               {MapTab::Daily, "\ue878", "modedailyracetitle"},
               {MapTab::Missions, "\ue153", "missions"},
               {MapTab::Police, "\ue32a", "Police"},
               {MapTab::Multiplayer, "\ue7fb", "multiplayer"},
               {MapTab::Customizable, "\ue429", "modecustomizabletitle"}};
    for (const auto& each : all) {
        auto& tab = kit::panel(column.node(), enumName(each.tab));
        tab.color(palette::ink.withAlpha(0.85f));
        tab.rect().size({22 * grid::unit, 6 * grid::unit});
        tab.node().add<ui::Button>(BIND(map, buttonModeClicked, each.tab));
        auto& arrow = ui::addRect(tab.node(), "arrow");
        arrow.stretch();
        icon(arrow.node(), "icon", each.glyph, 24, palette::amber)
            .rect()
            .place(ui::anchor::left, {grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
        auto& label = kit::label(arrow.node(), "label", "", 20);
        label.term(each.term);
        label.rect().stretch({.left = 6 * grid::unit, .right = grid::unit});
        auto& lock = ui::add<ui::Image>(tab.node(), "Lock", ui::Sprite{"kit/button_steel"});
        lock.rect().stretch();
        // The lock covers the whole tab and has a button of its own, so while it shows, a press
        // goes to buttonModeLockClicked and does not choose the mode.
        lock.node().add<ui::Button>(BIND(map, buttonModeLockClicked, each.tab));
        icon(lock.node(), "icon", kit::icons::lock, 22, palette::muted)
            .rect()
            .place(ui::anchor::left, {grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
        auto& name = kit::label(lock.node(), "label", "", 20, palette::muted);
        name.term(each.term);
        // The 40 units kept free on the right hold the text below: 32 wide, with 8 of margin.
        name.rect().stretch({.left = 6 * grid::unit, .right = 5 * grid::unit});
        auto& level = kit::label(lock.node(), "Text", "", 20, palette::amber);
        level.editStyle().alignment = ui::anchor::right;
        level.rect().place(ui::anchor::right, {-grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
        lock.node().setActive(false);
        // Stored under the mode's own number, not its place in the column, so the tabs can be
        // reordered above without a change here. The array must have room for the largest number
        // among them.
        map.modeToggles[std::size_t(each.tab)] = tab.node();
    }
}

/// The way to the garage from the races, and the hint that the guide shows beside it.
void garageButton(Node& frame, MapController& map, menus::MenuController& menu) {
    auto garage = kit::button(frame, glyph::garage, "", BIND(menu, buttonGarageClicked));
    garage.label.term("garage");
    // The button was made without text, so its node is called "button" until it is renamed here.
    garage.face.node().name = "garage";
    garage.face.rect().place(ui::anchor::bottomLeft, {4 * grid::unit, 3 * grid::unit},
                             {22 * grid::unit, grid::buttonHeight});
    map.mapGarageButton = garage.face.node();
    // Its look follows the home's garage button.
    if (Node* home = frame.parent() ? frame.parent()->find("home") : nullptr) {
        // Found by name among the canvas's children, so the home has to be built first, under the
        // name "home" and with its controller on it. If either is absent the link is left out
        // silently, and the button keeps the look it was made with.
        if (auto* modes = home->get<menus::MainMenuController>()) modes->mapGarage = garage.face;
    }
    auto& hint = kit::panel(frame, "upgradeHint");
    // The hint starts 216 units in, 8 past the button's right end. It is 48 high and starts 32 up,
    // so its middle is level with that of the button, 56 above the bottom.
    hint.rect().place(ui::anchor::bottomLeft, {27 * grid::unit, 4 * grid::unit},
                      {20 * grid::unit, 6 * grid::unit});
    icon(hint.node(), "icon", glyph::upgrade, 26, palette::amber)
        .rect()
        .place(ui::anchor::left, {grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
    auto& label = kit::label(hint.node(), "label", "", 22, palette::amber);
    label.term("upgrades");
    label.rect().stretch({.left = 6 * grid::unit, .right = grid::unit});
    hint.node().setActive(false);
    map.mapGarageUpgrade = hint.node();
}

}  // namespace

// The home must already be on the canvas, as garageButton looks it up there. The controller is
// added before the builders run, because each of them stores its pieces in it.
void buildMapScreen(MenuParts parts) {
    auto& frame = ui::addRect(parts.canvas, "map");
    frame.stretch();
    // As the first child of the canvas, the map lies under the canvas's other children, whatever
    // the order in which the screens are built.
    frame.node().setAsFirstSibling();
    auto& map = frame.node().add<MapController>();
    map.containerGO = frame.node();
    // The picture comes first so that the rest lies over it. Its strip also has to be under the
    // tabs, which are added later.
    picture(frame.node(), map);
    header(frame.node(), map);
    tabs(frame.node(), map);
    garageButton(frame.node(), map, parts.menu);
    raceInfo(frame.node(), map);
    weatherPanel(frame.node(), map);
    otherPanels(frame.node(), map);
    // The frame goes off last, once the pieces are in place; containerGO is this same node,
    // through which the controller can show the screen.
    frame.node().setActive(false);
}

}  // namespace scenes
