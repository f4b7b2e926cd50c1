/*
 * Builds the table shown when a race against rivals ends: a row of cards, a win and a lose
 * heading, confetti and a hint to tap. Each card is built from fixed offsets and returned as a
 * RaceResultCard of references, which the racing controller keeps in `raceResults`, the player's
 * first. The controller also gets the place pictures, the star sprite and the canvas node. Cards
 * are empty here, and the whole canvas starts inactive; the controller lives outside it and so can
 * switch it on.
 */
#include "scenes/race/race_results.h"

#include "engine/ui/ui.h"
#include "menus/cases/case_effects.h"
#include "modes/racing/racing_ui_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
using kit::palette::amber, kit::palette::paper, kit::palette::muted, kit::palette::ink;

constexpr int resultsSortOrder = 9;
// Sets how many cards are built, once: index 0 is the player, 1 to 4 the rivals. A race with more
// participants would have no card for the rest.
constexpr std::size_t mostParticipants = 5;  // the player and as many rivals as the grid holds
constexpr int numberPictures = 8;
constexpr float cardWidth = 20 * grid::unit, cardHeight = 50 * grid::unit;
// `inner` is 18 units, the card less one unit on each side; texts, stars, bike and rating share
// this width.
constexpr float inner = cardWidth - 2 * grid::unit, photoSize = 13 * grid::unit;
constexpr Color lossRed = engine::rgb(0xe5483a);

// A line of text across the card's inner width. `y` is measured from the card's top and so is
// negative going down. Text may shrink to 60% of its size to fit: 30 goes down to 18.
ui::Text& centred(Node& parent, std::string name, ui::Font font, float size, Color tone, float y,
                  float height) {
    auto& line = ui::add<ui::Text>(
        parent, std::move(name), "",
        ui::TextStyle{
            .font = font, .size = size, .minSize = size * 0.6f, .alignment = ui::anchor::center},
        tone);
    line.rect().place(ui::anchor::top, {0, y}, {inner, height});
    return line;
}

/// The portrait, with the place on its corner and the flag on the other.
void portrait(Node& card, modes::RaceResultCard& made, Node& info) {
    auto& frame = ui::add<ui::Image>(card, "photoFrame", ui::Sprite{}, ink.withAlpha(0.6f));
    // Set one unit right of the middle, which puts the photo from 4.5 to 17.5 across the card. The
    // number plate runs from -1 to 6, so it covers only the photo's upper left corner.
    frame.rect().place(ui::anchor::top, {grid::unit, -2 * grid::unit}, Vec2{photoSize});
    auto& photo = ui::add<ui::Image>(frame.node(), "photo");
    photo.preserveAspect = true;
    photo.rect().stretch();
    made.photo = photo;

    auto& back = ui::add<ui::Image>(card, "numberbg", ui::Sprite{}, muted);
    back.skew = kit::buttonLean;
    back.rect().place(ui::anchor::topLeft, {-grid::unit, -grid::unit},
                      {7 * grid::unit, 9 * grid::unit});
    made.numberbg = back;
    auto& number = ui::add<ui::Image>(back.node(), "number");
    number.rect().place(ui::anchor::center, {0, 0}, {6 * grid::unit, 8 * grid::unit});
    made.number = number;

    // Goes under `info`, not the card, so that it can be raised above the photo. It covers 11 to
    // 15 units below the card's top, and the photo ends at 15, so the flag sits on its lower right
    // corner.
    auto& flag = ui::add<ui::Image>(info, "flag");
    flag.preserveAspect = true;
    flag.rect().place(ui::anchor::top, {photoSize / 2 - grid::unit, -(photoSize - 2 * grid::unit)},
                      {6 * grid::unit, 4 * grid::unit});
    made.flag = flag;
}

/// The rating of the bike, on a lean strip.
ui::Text& rating(Node& card) {
    auto& strip = ui::add<ui::Image>(card, "rating", ui::Sprite{}, ink.withAlpha(0.45f));
    strip.skew = kit::buttonLean;
    strip.rect().place(ui::anchor::top, {0, -38 * grid::unit}, {inner, 5 * grid::unit});
    auto& caption = kit::label(strip.node(), "caption", "PR", 20, muted);
    caption.rect().stretch({.left = grid::unit, .right = inner / 2});
    auto& figure = ui::add<ui::Text>(
        strip.node(), "pr", "",
        ui::TextStyle{.font = ui::Font::Bold, .size = 26, .alignment = ui::anchor::right}, paper);
    figure.rect().stretch({.left = inner / 3, .right = grid::unit});
    return figure;
}

/// The player's verdict, hanging under the card.
Node& verdict(Node& card, std::string name, const char* term, Color tone, Color text) {
    auto& badge = ui::add<ui::Image>(card, std::move(name), ui::Sprite{}, tone);
    badge.skew = kit::buttonLean;
    // Hangs from 1 to 6 units below the card's lower edge, outside the card's own height.
    badge.rect().place(ui::anchor::bottom, {0, -6 * grid::unit}, {inner, 5 * grid::unit});
    auto& words = kit::heading(badge.node(), "text", "", 26);
    words.term(term);
    words.color(text);
    words.editStyle().alignment = ui::anchor::center;
    words.editStyle().minSize = 16;
    words.rect().stretch({.left = grid::unit, .right = grid::unit});
    badge.node().setActive(false);
    return badge.node();
}

/// A participant's card: place, portrait and flag, name, level and stars, the bike, its rating
/// and the time; the light and the frame of the winner; the player's verdict.
modes::RaceResultCard card(Node& row, std::size_t k) {
    // The struct only refers to the widgets; the nodes belong to the tree under `row`.
    modes::RaceResultCard made;
    auto& holder = ui::addRect(row, k == 0 ? std::string{"player"} : fmt::format("racer{}", k));
    holder.size({cardWidth, cardHeight});
    made.node = holder.node();
    // First child of the holder, so it lies behind the body. At 44 by 75 units around a card of 20
    // by 50, the light shows 12 units out at each side.
    auto& glow = ui::add<ui::Image>(holder.node(), "glow", ui::Sprite{"results/glow"});
    glow.type = ui::ImageType::Simple;
    glow.rect().place(ui::anchor::center, {0, 0}, {cardWidth * 2.2f, cardHeight * 1.5f});
    made.glow = glow.node();
    auto& body = kit::panel(holder.node(), "body");
    body.rect().stretch();
    Node& face = body.node();
    auto& info = ui::addRect(face, "info");
    info.stretch();
    portrait(face, made, info.node());
    // `info` had to exist before the portrait, which puts the flag in it, but that left it beneath
    // the photo. Moving it last lifts the flag over the photo and the number plate. What is added
    // to `face` from here on comes above `info` again.
    info.node().setAsLastSibling();

    // Going down the card in units from its top: photo 2 to 15, name from 16, level from 20, stars
    // 23.5 to 26.5, bike 25.5 to 36.5, rating 38 to 43, time 44 to 49 of 50. Name, level, stars
    // and bike move with `photoSize`; rating and time are fixed.
    made.name = centred(face, "name", ui::Font::Bold, 24, paper, -(photoSize + 3 * grid::unit), 32);
    made.level = centred(info.node(), "level", ui::Font::Regular, 20, muted,
                         -(photoSize + 7 * grid::unit), 26);
    auto& stars = ui::add<ui::Image>(info.node(), "stars");
    stars.rect().place(ui::anchor::top, {0, -(photoSize + 10.5f * grid::unit)},
                       {inner, 3 * grid::unit});
    made.stars = stars;
    auto& car = ui::add<ui::RawImage>(face, "car");
    car.preserveAspect = true;
    car.rect().place(ui::anchor::top, {0, -(photoSize + 12.5f * grid::unit)},
                     {inner, 11 * grid::unit});
    made.car = car;
    made.pr = rating(face);
    made.time =
        centred(face, "time", ui::Font::Heading, 30, paper, -44 * grid::unit, 5 * grid::unit);

    auto& frame = ui::add<ui::Image>(holder.node(), "frame", ui::Sprite{"results/frame"});
    frame.skew = kit::panelLean;  // leans with the card
    // Negative insets let the frame stand 4 outside the card on each side.
    frame.rect().stretch(ui::Edges::all(-4));
    made.frame = frame;
    // Rivals' cards leave `youwin` and `youlose` unset, so test them before use.
    if (k == 0) {
        made.youwin = verdict(holder.node(), "youwin", "youwin", amber, kit::palette::inkOnAmber);
        made.youlose = verdict(holder.node(), "youlose", "youlose", lossRed, paper);
    }
    return made;
}

// Both headings take the same place at the top and start hidden; show one at a time.
void verdictHeadings(Node& canvas, modes::RacingUIController& racing) {
    auto& winner = kit::heading(canvas, "winner", "", 60);
    winner.term("youwin");
    winner.color(amber);
    auto& loser = kit::heading(canvas, "loser", "", 60);
    loser.term("youlose");
    loser.color(muted);
    for (ui::Text* each : {&winner, &loser}) {
        each->editStyle().alignment = ui::anchor::center;
        each->rect().place(ui::anchor::top, {0, -4 * grid::unit},
                           {90 * grid::unit, 9 * grid::unit});
        each->node().setActive(false);
    }
    racing.winnerLabel = winner.node();
    racing.loserLabel = loser.node();
}

/// Confetti over the table on a win.
Node& confetti(Node& canvas) {
    // The layer covers the canvas and is switched off as a whole, so the rain waits with it.
    auto& layer = ui::addRect(canvas, "particles");
    layer.stretch();
    auto& rain = layer.node().add<menus::CaseRain>();
    rain.duration = 3;
    rain.pieces = 70;
    rain.size = {16, 16};
    rain.tints = {amber, paper, rgb(0xe8464f), rgb(0x3fc1c9), rgb(0x8f5ae8)};
    layer.node().setActive(false);
    return layer.node();
}

}  // namespace

void buildRaceResults(Node& root, modes::RacingUIController& racing) {
    auto& canvas = ui::Canvas::create(root, "raceEnd", resultsSortOrder);
    kit::backdrop(canvas.node());
    // Lies over the backdrop and under the cards, and takes a tap anywhere on the screen as the
    // wish to go on.
    auto& click = ui::addRect(canvas.node(), "clickArea");
    click.stretch();
    click.node().add<ui::Button>(BIND(racing, buttonContinueClicked));
    verdictHeadings(canvas.node(), racing);

    auto& cards = kit::row(canvas.node(), "racers", 3 * grid::unit);
    // Five cards and four gaps of 3 units need 112 of the 116. The "vs" and its gap add 15, which
    // makes 127, so it fits only when fewer cards are shown: a duel needs 20 + 3 + 12 + 3 + 20 =
    // 58.
    cards.rect().place(ui::anchor::center, {0, 2 * grid::unit}, {116 * grid::unit, cardHeight});
    // Lets taps on the cards fall through to the click area beneath; without it the cards could
    // swallow them.
    cards.node().add<ui::CanvasGroup>().blocksPointer = false;
    for (std::size_t k = 0; k < mostParticipants; ++k) {
        racing.raceResults.push_back(card(cards.node(), k));
        // The "vs" is added right after the player's card, so it stands between the player and the
        // first rival.
        if (k != 0) continue;
        auto& versus = kit::heading(cards.node(), "vs", "VS", 64);
        versus.editStyle().alignment = ui::anchor::center;
        versus.color(amber);
        versus.rect().size({12 * grid::unit, cardHeight});
        racing.vsGO = versus.node();
    }
    // Place p lands at index p - 1, so the winner's picture is `numberSprites[0]`.
    for (int p = 1; p <= numberPictures; ++p) {
        racing.numberSprites.emplace_back(fmt::format("results/number{}", p));
    }
    racing.starSprite = ui::Sprite{"ranks/level_star"};
    racing.particles = confetti(canvas.node());

    auto& hint = kit::label(canvas.node(), "tap", "", 22, muted);
    hint.term("taptocontinue");
    hint.editStyle().alignment = ui::anchor::center;
    hint.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, {60 * grid::unit, 4 * grid::unit});
    racing.raceEndContainer = canvas.node();
    canvas.node().setActive(false);
}

}  // namespace scenes
