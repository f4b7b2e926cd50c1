/*
 * Builds the loading screen's two looks on one canvas: a plain panel, and a pre-race panel with a
 * heading above a row of racer cards. The parts that change from race to race, such as titles,
 * pictures and the prize, are created blank and handed to LoadingController through its fields.
 * Both looks start hidden, and the controller sits on the canvas node above them, so it is not
 * hidden with them. The plain panel is also registered as a template of its own, which gives an
 * overlay that has no controller and starts visible.
 */
#include "scenes/shared/loading_screen.h"

#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using app::term, app::RacerLoadingUI;
namespace grid = kit::grid;
namespace palette = kit::palette;

// The popup's canvas has order 900, between these two: a popup shows over the loading screen at
// 800, while the overlay at 950 covers the popup as well. Moving any of the three can change what
// hides what.
constexpr int loadingSortOrder = 800, overlaySortOrder = 950;
constexpr int racerCards = 4;  // no race lists more rivals
constexpr float cardWidth = 19 * grid::unit, cardHeight = 50 * grid::unit;
// A card is 19 units wide and inner leaves 1 unit free on each side, so lines, stars and bike get
// 17.
constexpr float photoSize = 15 * grid::unit, inner = cardWidth - 2 * grid::unit;

namespace glyphs {
constexpr const char* rider = "\ue7fd";
constexpr const char* bike = "\ue91b";
}  // namespace glyphs

/// Covers the scene being left or made, darker at the foot.
void cover(Node& parent) {
    auto& shade = ui::add<ui::Image>(parent, "cover", ui::Sprite{}, colors::white);
    shade.gradient = ui::Image::Gradient{rgb(0x1b2232), palette::ink};
    shade.rect().stretch();
}

ui::Text& glyph(Node& parent, const char* icon, float size) {
    auto& made =
        ui::add<ui::Text>(parent, "glyph", icon,
                          ui::TextStyle{.font = ui::Font::Icons, .size = size}, palette::steel);
    made.rect().stretch();
    return made;
}

/// A dark frame with a stand-in glyph, and the picture over it when there is one.
ui::Image& framedPicture(Node& card, std::string name, Vec2 position, Vec2 size, const char* icon) {
    // The frame's name is made from a copy before name is moved into the picture below, so a
    // "photo" picture sits in "photoFrame". Swapping the two steps would build the frame's name
    // from a moved-from string.
    auto& frame =
        ui::add<ui::Image>(card, name + "Frame", ui::Sprite{}, palette::ink.withAlpha(0.6f));
    frame.rect().place(ui::anchor::top, position, size);
    // The glyph takes 60% of the frame's height, 9 units in a 15-unit photo frame. It is added
    // before the picture, which fills the same frame.
    glyph(frame.node(), icon, size.y * 0.6f);
    auto& picture = ui::add<ui::Image>(frame.node(), std::move(name));
    picture.preserveAspect = true;
    picture.rect().stretch();
    picture.node().setActive(false);  // until there is a picture to show
    return picture;
}

/// A dark frame with a bike glyph, and the bike's still over it once there is one.
ui::RawImage& framedStill(Node& card, Vec2 position, Vec2 size) {
    auto& frame = ui::add<ui::Image>(card, "carFrame", ui::Sprite{}, palette::ink.withAlpha(0.6f));
    frame.rect().place(ui::anchor::top, position, size);
    glyph(frame.node(), glyphs::bike, size.y * 0.6f);
    auto& still = ui::add<ui::RawImage>(frame.node(), "car");
    still.preserveAspect = true;
    still.rect().stretch();
    // Hidden until there is a still, so that the glyph shows in its place.
    still.node().setActive(false);
    return still;
}

ui::Text& centredLine(Node& card, std::string name, float y, float size, Color color,
                      ui::Font font = ui::Font::Regular) {
    // Built without text, and allowed to shrink to 60% for long content: the name at size 24 can
    // go down to 14.4. The height of 1.4 times the size leaves room for one line.
    auto& line =
        ui::add<ui::Text>(card, std::move(name), "",
                          ui::TextStyle{.font = font, .size = size, .minSize = size * 0.6f}, color);
    line.rect().place(ui::anchor::top, {0, y}, {inner, size * 1.4f});
    return line;
}

/// Portrait and flag, name, level and stars, the bike and, when it has one, its rating.
RacerLoadingUI card(Node& parent, std::string name, Color accent, bool rated = true) {
    RacerLoadingUI made;
    auto& box = kit::panel(parent, std::move(name));
    box.rect().size({cardWidth, cardHeight});
    made.container = box.node();
    auto& stroke = ui::add<ui::Image>(box.node(), "stroke", ui::Sprite{}, accent);
    stroke.skew = kit::buttonLean;
    stroke.rect().place(ui::anchor::top, {0, -grid::unit}, {inner, grid::unit / 2});

    // The offsets below count down from the card's top and depend on one another. In units, the
    // photo spans 2 to 17, the name starts at 19, the level at 23, the stars span 26.5 to 29.5 and
    // the bike 30 to 42. The rating, placed from the bottom, spans 43 to 48 of the card's 50, so a
    // taller part soon runs into the next.
    made.photo =
        framedPicture(box.node(), "photo", {0, -2 * grid::unit}, Vec2{photoSize}, glyphs::rider);
    auto& flag = ui::add<ui::Image>(box.node(), "flag");
    flag.preserveAspect = true;
    // The flag overlaps the photo's lower right corner: it is centred 5.5 units right of the
    // middle and spans 14 to 18 units down, 1 unit past the photo's edge on both sides.
    flag.rect().place(ui::anchor::top, {photoSize / 2 - 2 * grid::unit, -(photoSize - grid::unit)},
                      {6 * grid::unit, 4 * grid::unit});
    made.flag = flag;

    made.name = centredLine(box.node(), "name", -(photoSize + 4 * grid::unit), 24, palette::paper,
                            ui::Font::Bold);
    made.level =
        centredLine(box.node(), "level", -(photoSize + 8 * grid::unit), 20, palette::muted);
    auto& stars = ui::add<ui::Image>(box.node(), "stars");
    stars.rect().place(ui::anchor::top, {0, -(photoSize + 11.5f * grid::unit)},
                       {inner, 3 * grid::unit});
    made.stars = stars;

    made.car =
        framedStill(box.node(), {0, -(photoSize + 15 * grid::unit)}, {inner, 12 * grid::unit});
    // An unrated card returns here with made.pr left as RacerLoadingUI sets it up, so code that
    // fills in a rating has to allow for a card without one.
    if (!rated) return made;
    auto& rating =
        ui::add<ui::Image>(box.node(), "rating", ui::Sprite{}, palette::ink.withAlpha(0.4f));
    rating.skew = kit::buttonLean;
    rating.rect().place(ui::anchor::bottom, {0, 2 * grid::unit}, {inner, 5 * grid::unit});
    auto& caption = kit::label(rating.node(), "caption", "PR", 20, palette::muted);
    caption.rect().stretch({.left = grid::unit, .right = inner / 2});
    auto& figure = ui::add<ui::Text>(
        rating.node(), "pr", "",
        ui::TextStyle{.font = ui::Font::Bold, .size = 26, .alignment = ui::anchor::right}, accent);
    figure.rect().stretch({.left = inner / 3, .right = grid::unit});
    made.pr = figure;
    return made;
}

/// The race's rule set and what it asks, with the prize on the right.
void raceHeading(Node& panel, app::LoadingController& screen) {
    auto& header = kit::panel(panel, "race");
    header.rect().place(ui::anchor::top, {0, -5 * grid::unit}, {100 * grid::unit, 15 * grid::unit});
    auto& stroke = ui::add<ui::Image>(header.node(), "stroke", ui::Sprite{}, palette::amber);
    stroke.skew = kit::buttonLean;
    stroke.rect().place(ui::anchor::left, {3 * grid::unit, 0}, {grid::unit, 10 * grid::unit});
    auto& title = kit::heading(header.node(), "title", "");
    title.rect().place(ui::anchor::topLeft, {6 * grid::unit, -2 * grid::unit},
                       {66 * grid::unit, 6 * grid::unit});
    screen.title = title;
    auto& comment = kit::label(header.node(), "comment", "", 22, palette::muted);
    comment.rect().place(ui::anchor::bottomLeft, {6 * grid::unit, 2 * grid::unit},
                         {66 * grid::unit, 4 * grid::unit});
    screen.comment = comment;
    auto& caption = kit::label(header.node(), "prizeCaption", term("prize"), 22, palette::muted);
    caption.rect().place(ui::anchor::topRight, {-4 * grid::unit, -2 * grid::unit},
                         {24 * grid::unit, 4 * grid::unit});
    caption.editStyle().alignment = ui::anchor::right;
    auto& prize = ui::add<ui::Text>(
        header.node(), "prize", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 40, .alignment = ui::anchor::right},
        palette::amber);
    // The prize ends 8 units from the right because the coin after it takes the stretch from 4 to
    // 8. Its right alignment keeps the figure against the coin however many digits it has.
    prize.rect().place(ui::anchor::bottomRight, {-8 * grid::unit, 2 * grid::unit},
                       {24 * grid::unit, 6 * grid::unit});
    screen.prize = prize;
    auto& coin = ui::add<ui::Text>(header.node(), "coin", "\u00a9", ui::TextStyle{.size = 32});
    coin.rect().place(ui::anchor::bottomRight, {-4 * grid::unit, 2 * grid::unit},
                      {4 * grid::unit, 6 * grid::unit});
}

void preRacePanel(Node& canvas, app::LoadingController& screen) {
    auto& container = ui::addRect(canvas, "racing");
    container.stretch();
    screen.racingContainer = container.node();
    // Added before the heading and the cards, so that it lies behind them.
    cover(container.node());
    raceHeading(container.node(), screen);

    auto& cards = kit::row(container.node(), "cards", grid::gap);
    // If everything in the row shows, six cards of 19 units and the 8-unit "vs" take 122 of the
    // 140 units, which leaves 18 for the six gaps.
    cards.rect().place(ui::anchor::center, {0, -4 * grid::unit}, {140 * grid::unit, cardHeight});
    screen.star = ui::Sprite{"ranks/level_star"};
    // The row places its children in the order they are made: player, "vs", opponent, then the
    // racers. The player's card is the one without a rating.
    screen.player = card(cards.node(), "player", palette::amber, false);
    // Taken from the finished card, so this has to follow the line that fills screen.player; the
    // same goes for the opponent below.
    screen.playerCar = screen.player.car;
    auto& versus = kit::heading(cards.node(), "vs", "vs", 56);
    versus.rect().size({8 * grid::unit, cardHeight});
    versus.color(palette::amber);
    screen.vsContainer = versus.node();
    screen.opponent = card(cards.node(), "opponent", palette::paper);
    screen.opponentCar = screen.opponent.car;
    // Every racer card is made up front and left active; nothing here chooses between the opponent
    // and the racers. Names run from racer1 to racer4, while the indexes in screen.racers run from
    // 0 to 3.
    for (int i = 0; i < racerCards; ++i) {
        screen.racers.push_back(
            card(cards.node(), "racer" + std::to_string(i + 1), palette::paper));
    }
    container.node().setActive(false);
}

/// A small panel low on the right, over the cover.
Node& plainPanel(Node& canvas) {
    auto& container = ui::addRect(canvas, "loading");
    container.stretch();
    cover(container.node());
    auto box = kit::dialog(container.node(), "panel", term("loading"), 44 * grid::unit);
    box.panel.rect().place(ui::anchor::bottomRight, {-6 * grid::unit, 6 * grid::unit},
                           {44 * grid::unit, 10 * grid::unit});
    box.panel.rect().pivot(ui::anchor::bottomRight);
    // Returned active, so that each caller settles whether it shows: the loading screen closes it
    // at once, the template leaves it open.
    return container.node();
}

}  // namespace

// The reference returned is to a component on the canvas node, so it lasts only as long as that
// node under root.
app::LoadingController& buildLoadingScreen(Node& root) {
    auto& canvas = ui::Canvas::create(root, "loadingScreen", loadingSortOrder);
    auto& screen = canvas.node().add<app::LoadingController>();
    Node& plain = plainPanel(canvas.node());
    plain.setActive(false);
    screen.loadingContainer = plain;
    preRacePanel(canvas.node(), screen);
    return screen;
}

void defineLoadingTemplate() {
    // Only the recipe is stored here; the canvas is made when "Loading" is instantiated. The
    // lambda captures nothing, so it depends on no scene being alive.
    Templates::define("Loading", [](Node& object) {
        auto& canvas = ui::Canvas::create(object, "canvas", overlaySortOrder);
        plainPanel(canvas.node());
    });
}

}  // namespace scenes
