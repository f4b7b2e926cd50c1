/*
 * Builds the node tree of the case game and hands its parts to a MiniGameController, which
 * receives the button presses and holds references to what it has to change. The prize tables are
 * loaded once: their prizes go to the controller and their strips become rows of cards behind a
 * masked window. The order of building matters, since the opening and closing clips look up the
 * wheel and the case cards by path and so need both to exist. Parts that belong to a later moment,
 * such as the rains and the backs of the cards, are made at once but left inactive. The whole
 * container ends up inactive too.
 */
#include "scenes/cases/case_screen.h"

#include "app/localization_terms.h"
#include "app/utilities.h"
#include "engine/scene/animator.h"
#include "engine/ui/ui.h"
#include "menus/cases/case_effects.h"
#include "menus/cases/mini_game_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using app::AudioType, app::MiniGamePieceType;
using menus::MiniGameController, menus::MiniGamePiece, menus::MiniGamePieceData;

// One piece every `pitch` strip units; the pin can stop from 94 before a piece's x to 120 past
// it, and the card spans a little more than that, so the drawn piece is the one paid.
constexpr float pitch = 234.3f, pieceWidth = 226, pieceHeight = 220, pieceLeft = 100;
// Also places the two pins, which hang just outside the window's upper and lower edges.
constexpr float windowHeight = 30 * grid::unit;
constexpr float cardWidth = 52 * grid::unit, cardHeight = 20 * grid::unit;

// A bike prize has its own red whatever its sound. Other prizes are coloured by the sound of their
// win, and any sound without a case of its own gets the blue.
Color tintFor(const MiniGamePieceData& prize) {
    if (prize.type == MiniGamePieceType::CAR) return rgb(0xb3202c);
    switch (prize.audioType) {
        case AudioType::UI_MEDIUM_WIN: return rgb(0x7446b0);
        case AudioType::UI_BIG_WIN: return rgb(0xd08a1c);
        default: return rgb(0x3d6aa8);
    }
}

// Makes one card with both its faces. `x` is where the pin points at this piece, not the middle of
// the card.
void piece(Node& strip, const MiniGamePieceData& prize, float x) {
    auto& card = ui::addRect(strip, "piece");
    // The pivot lies 100 from the left edge of a card 226 wide, about 0.44 of the way across. A
    // card at x = 0 therefore covers -100 to 126, which is the uneven range the pin needs.
    card.anchors(ui::anchor::center).pivot({pieceLeft / pieceWidth, 0.5f});
    card.size({pieceWidth, pieceHeight}).anchoredPosition({x, 0});
    auto& made = card.node().add<MiniGamePiece>();
    made.data = prize;
    auto& halo = ui::add<ui::Image>(card.node(), "halo", ui::Sprite{"cases/rays"},
                                    palette::amber.withAlpha(0.85f));
    halo.type = ui::ImageType::Simple;
    halo.blocksPointer = false;
    halo.rect().place(ui::anchor::center, {pieceWidth / 2 - pieceLeft, 0}, {520, 520});
    halo.node().add<app::RotateZ>().speed = 25;
    // Inactive until the piece is lit; MiniGamePiece keeps the node for that.
    halo.node().setActive(false);
    made.halo = halo.node();
    auto& bg = ui::add<ui::Image>(card.node(), "bg", ui::Sprite{"cases/piece"}, tintFor(prize));
    bg.rect().stretch();
    bg.borderScale = 0.6f;
    made.bg = bg;
    // Made without a picture, as the tint and the data are all that is known here. The icon and
    // the bike below take nearly the same place on the card, so the two are alternatives and the
    // bike starts hidden.
    auto& icon = ui::add<ui::Image>(card.node(), "icon", ui::Sprite{}, colors::white);
    icon.type = ui::ImageType::Simple;
    icon.preserveAspect = true;
    icon.rect().place(ui::anchor::center, {0, 16}, {170, 140});
    made.iconImage = icon;
    auto& bike = ui::add<ui::RawImage>(card.node(), "bike");
    bike.preserveAspect = true;
    bike.rect().place(ui::anchor::center, {0, 18}, {210, 150});
    bike.node().setActive(false);
    made.iconCar = bike.node();
    auto& amount =
        ui::add<ui::Text>(card.node(), "text", "",
                          ui::TextStyle{.font = ui::Font::Heading,
                                        .size = 36,
                                        .minSize = 20,
                                        .shadow = {.color = palette::ink.withAlpha(0.8f)}},
                          palette::paper);
    // Both anchors lie on the bottom edge, so the height comes from the inset alone: a top of -40
    // reaches 40 above that edge. The next line then moves the text.
    amount.rect().stretch({0, 0}, {1, 0}, {.left = 12, .right = 12, .top = -40});
    amount.rect().anchoredPosition({0, 16});
    made.text = amount;

    // The back of the card, turned so that it reads when the card has turned over.
    auto& back = ui::addRect(card.node(), "back");
    back.stretch();
    back.node().localEulerAngles({0, 180, 0});
    auto& won = ui::add<ui::RawImage>(back.node(), "carTexture");
    won.preserveAspect = true;
    won.rect().place(ui::anchor::center, {0, 8}, {206, 128});
    // The picture, the label and the two buttons on the back all start inactive, and the piece
    // holds each of them so that it can bring them up.
    won.node().setActive(false);
    made.carTexture = won;
    auto& youWin = ui::add<ui::Text>(
        back.node(), "youwin", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 26, .minSize = 14}, palette::amber);
    youWin.term("youwin");
    youWin.rect().place(ui::anchor::top, {-8, -8}, {160, 30});
    youWin.node().setActive(false);
    made.youwinLabel = youWin;
    // The kit's main button is made for larger places, so its face, icon and text are all set to
    // smaller sizes to fit the card.
    auto view =
        kit::mainButton(back.node(), kit::icons::play, "", BIND(made, buttonViewITEMClicked));
    view.label.term("viewbike");
    view.face.rect().place(ui::anchor::bottom, {0, 10}, {150, 36});
    view.icon.editStyle().size = 22;
    view.label.editStyle().size = 20;
    view.face.node().setActive(false);
    made.button = view.face.node();
    auto& close =
        kit::iconButton(back.node(), "close", kit::icons::close, BIND(made, closeClicked));
    close.rect().place(ui::anchor::topRight, {-6, -6}, {30, 30});
    close.node().setActive(false);
    made.iconClose = close.node();
}

/// A strip: its pieces over three periods, so that the window is full wherever it stands.
ui::RectTransform& strip(Node& window, const char* name, const menus::CaseTable& table) {
    // The strip has no width of its own, so a card anchored to its centre measures x from the
    // strip's origin.
    auto& made = ui::addRect(window, name);
    made.anchors(ui::anchor::center).size({0, pieceHeight}).anchoredPosition({0, 0});
    const int count = int(table.strip.size());
    // Runs from one period before the origin to two after it. With 20 pieces, k goes from -20 to
    // 39 and makes 60 cards, from x = -4686 to about 9138. An empty table skips the loop, so the
    // remainder is never taken by zero.
    for (int k = -count; k < 2 * count; ++k) {
        // The remainder of a negative number is negative in C++, so the count is added and the
        // remainder taken again: for k = -1 and 20 pieces, -1 becomes 19, the last piece, as it
        // should just before the first.
        piece(made.node(), table.strip[std::size_t((k % count + count) % count)], float(k) * pitch);
    }
    return made;
}

// Both strips are laid in the same window and only one is active at a time to begin with. Sets the
// controller's strips, pins and totalLength.
void wheel(Node& container, MiniGameController& game, const menus::CasePrizes& prizes) {
    auto& frame =
        ui::add<ui::Image>(container, "wheel", ui::Sprite{}, palette::ink.withAlpha(0.9f));
    frame.rect().stretch({0, 0.5f}, {1, 0.5f}, {.left = 3 * grid::unit, .right = 3 * grid::unit});
    frame.rect().height(windowHeight).anchoredPosition({0, 5 * grid::unit});
    // Starts fully transparent; the clips made in caseClips raise its alpha and give it the colour
    // of the case.
    auto& glow = ui::add<ui::Image>(frame.node(), "glow", ui::Sprite{"cases/glow"},
                                    palette::amber.withAlpha(0));
    glow.type = ui::ImageType::Simple;
    glow.rect().stretch({.left = -40, .bottom = -60, .right = -40, .top = -60});
    // One edge along the bottom at 0 and one along the top at 1, each reaching 2 to either side of
    // its line and so 4 thick.
    for (float y : {0.f, 1.f}) {
        auto& edge = ui::add<ui::Image>(frame.node(), "edge", ui::Sprite{}, palette::amber);
        edge.rect().stretch({0, y}, {1, y}, {.bottom = -2, .top = -2});
    }
    auto& window = ui::addRect(frame.node(), "window");
    window.stretch({.bottom = grid::unit, .top = grid::unit});
    // Clips the strips, which run far beyond the window on both sides.
    window.node().add<ui::Mask>();
    game.standartPieces = strip(window.node(), "standard", prizes.standart);
    game.premiumPieces = strip(window.node(), "premium", prizes.premium);
    game.premiumPieces->node().setActive(false);
    // The length of one period, after which the cards repeat: 20 pieces make 4686. It is taken
    // from the standard strip but serves both, hence the check below.
    game.totalLength = pitch * float(prizes.standart.strip.size());
    // Both strips must come round after the same length.
    if (prizes.premium.strip.size() != prizes.standart.strip.size()) {
        throw std::logic_error("the two strips of the cases differ in length");
    }
    // The ends of the window fade into the dark.
    for (const auto& [anchor, from, to] : {std::tuple{0.f, 1.f, 0.f}, std::tuple{1.f, 0.f, 1.f}}) {
        auto& fade = ui::add<ui::Image>(frame.node(), "fade", ui::Sprite{}, colors::white);
        fade.gradient =
            ui::Image::Gradient{palette::ink.withAlpha(from), palette::ink.withAlpha(to), true};
        fade.blocksPointer = false;
        fade.rect().stretch({anchor, 0}, {anchor, 1},
                            {.left = -90 * (1 - anchor), .right = -90 * anchor});
    }
    auto& line =
        ui::add<ui::Image>(frame.node(), "line", ui::Sprite{}, palette::amber.withAlpha(0.3f));
    // The line crosses the middle of the strip, so it must let presses through to the buttons on
    // the cards.
    line.blocksPointer = false;
    line.rect().stretch({0.5f, 0}, {0.5f, 1}, {.left = -1, .right = -1});
    // The pin hangs from its hinge over the strip's origin; the one below mirrors it.
    auto& pins = ui::addRect(frame.node(), "pins");
    // A node without size in the middle of the frame, so that the pins' positions count from the
    // strip's origin.
    pins.place(ui::anchor::center, {0, 0}, {0, 0});
    for (const char* name : {"topPin", "bottomPin"}) {
        auto& pin = ui::add<ui::Image>(pins.node(), name, ui::Sprite{"cases/pin"});
        pin.type = ui::ImageType::Simple;
        // The pivot is the hinge: at 0.79 of a height of 72 it lies about 57 from the bottom of
        // the picture, and a pin that is rotated swings about that point.
        pin.rect().anchors(ui::anchor::center).pivot({0.5f, 0.79f}).size({40, 72});
        const bool top = std::string_view(name) == "topPin";
        pin.rect().anchoredPosition({0, top ? windowHeight / 2 + 4 : -windowHeight / 2 - 4});
        if (!top) pin.node().localScale(Vec3{-1});  // mirrored, as the case keeps it
        (top ? game.topPin : game.bottomPin) = pin.node();
    }
    // Comes after the loop, which sets topPin, and after the strips, which it reads. The bottom
    // pin gets no CasePin of its own.
    auto& pin = game.topPin->add<menus::CasePin>();
    pin.pitch = pitch;
    // The middle of the gap to the right of a card, counted from the piece's x: 226 - 100 is the
    // card's right edge at 126, and half the gap of 8.3 brings it to 130.15.
    pin.pegOffset = pieceWidth - pieceLeft + (pitch - pieceWidth) / 2;
    // The standard strip is the one that is active at first.
    pin.strip = game.standartPieces->node();
}

// Without a caption the label stays empty for the caller or the controller to fill, as with the
// price on the premium case.
kit::ButtonParts caseButton(Node& parent, const char* name, const char* icon, const char* caption,
                            ui::Binding binding, bool main) {
    // Only the chosen branch is evaluated, so the binding is moved once.
    auto made = main ? kit::mainButton(parent, icon, "", std::move(binding))
                     : kit::button(parent, icon, "", std::move(binding));
    made.face.node().name = name;
    if (caption) made.label.term(caption);
    made.face.rect().size({30 * grid::unit, 7 * grid::unit});
    return made;
}

/// A case to open: its picture, its name and what opens it.
Node& caseCard(Node& row, const char* name, const char* title, const char* picture) {
    auto& card = kit::panel(row, name);
    card.rect().size({cardWidth, cardHeight});
    auto& art = ui::add<ui::Image>(card.node(), "art", ui::Sprite{picture});
    art.type = ui::ImageType::Simple;
    art.preserveAspect = true;
    // The picture covers 2 to 19 units of the card's 52, and the title and actions start at 21.
    art.rect().place(ui::anchor::left, {2 * grid::unit, 0}, {17 * grid::unit, 15 * grid::unit});
    auto& heading = kit::heading(card.node(), "title", "", 30);
    heading.term(title);
    heading.rect().place(ui::anchor::topLeft, {21 * grid::unit, -grid::unit},
                         {29 * grid::unit, 4.5f * grid::unit});
    heading.editStyle().alignment = ui::anchor::left;
    auto& actions = kit::column(card.node(), "actions", grid::unit);
    actions.rect().place(ui::anchor::bottomLeft, {21 * grid::unit, 2 * grid::unit},
                         {30 * grid::unit, 11 * grid::unit});
    actions.alignment = ui::anchor::bottom;
    // Returns the column for the buttons, not the card, so whatever a caller adds lands under the
    // title.
    return actions.node();
}

void cases(Node& container, MiniGameController& game) {
    auto& row = kit::row(container, "cases", 3 * grid::unit);
    row.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, {0, cardHeight});
    row.rect().pivot(ui::anchor::bottom);
    // The row is placed with a width of 0 and takes its real width from its cards.
    row.fitWidth = true;
    // caseClips looks for this group under the name "cases" and fades both cards through it.
    row.node().add<ui::CanvasGroup>();

    Node& standard = caseCard(row.node(), "standardCase", "standartcase", "cases/case_standard");
    auto& buttons = kit::row(standard, "buttons", grid::unit);
    buttons.rect().size({30 * grid::unit, 7 * grid::unit});
    auto open = caseButton(buttons.node(), "open", kit::icons::play, nullptr,
                           BIND(game, buttonStandartCaseClicked), true);
    // A translated word with an ending, so it is set as text and not as a term.
    open.label.text(term("open") + " 1®");
    // Narrower than caseButton made it: of the row's 30 units, 22 and a gap of 1 leave 7 for the
    // video button.
    open.face.rect().size({22 * grid::unit, 7 * grid::unit});
    game.fremiumCaseBuyButton = open.face.node();
    auto& video = kit::iconButton(buttons.node(), "video", kit::icons::video,
                                  BIND(game, buttonWatchAndOpenClicked));
    game.fremiumCaseFreeButton = video.node();

    Node& premium = caseCard(row.node(), "premiumCase", "premiumcase", "cases/case_premium");
    auto& timer = kit::label(premium, "timer", "", 22, palette::muted);
    timer.rect().size({30 * grid::unit, 3 * grid::unit});
    timer.editStyle().alignment = ui::anchor::center;
    game.premiumCaseTimer = timer.node();
    game.premiumCaseTimeLabel = timer;
    auto buy = caseButton(premium, "buy", kit::icons::cart, nullptr,
                          BIND(game, buttonPremiumCaseClicked), true);
    game.premiumCaseBuyButton = buy.face.node();
    game.premiumPriceLabel = buy.label;
    // Bound to the same method as the buy button, so the controller itself has to tell a free
    // opening from a paid one.
    auto free = caseButton(premium, "free", kit::icons::star, "premiumcasefree",
                           BIND(game, buttonPremiumCaseClicked), true);
    // Hidden because the column has room for one button only: the timer's 3 units, a gap of 1 and
    // the button's 7 fill its 11.
    free.face.node().setActive(false);
    game.premiumCaseFreeButton = free.face.node();
}

/// The case opens: the cards step back and the window lights up in the case's colour; and the
/// other way when it closes.
void caseClips(engine::Animator& animator, Node& container) {
    // Taken as Refs and tested in each track, so a clip that outlives these nodes does nothing.
    // The paths must match the names given in wheel() and cases().
    const Ref<ui::CanvasGroup> cards = container.at("cases").get<ui::CanvasGroup>();
    const Ref<ui::Image> glow = container.at("wheel/glow").get<ui::Image>();
    const Ref<Node> wheel = container.at("wheel");
    // Makes one clip for either direction. The tracks run long after this function has returned,
    // so they capture what they need by value.
    const auto clip = [&](Color tint, bool opening) {
        engine::AnimationClip made{.length = 0.5f};
        // Closing starts at the 0.35 where opening ended, and the glow does likewise at 0.7, so
        // one clip follows the other without a jump.
        made.tracks.push_back(
            {Curve({{0, opening ? 1.f : 0.35f}, {0.5f, opening ? 0.35f : 1.f}}), [cards](float a) {
                 if (cards) cards->alpha(a);
             }});
        made.tracks.push_back({Curve({{0, opening ? 0.f : 0.7f}, {0.5f, opening ? 0.7f : 0.f}}),
                               [glow, tint](float a) {
                                   if (glow) glow->color(tint.withAlpha(a));
                               }});
        // The wheel swells to 1.04 halfway through opening or dips to 0.98 halfway through
        // closing, and is back at 1 in both cases.
        made.tracks.push_back(
            {Curve({{0, 1}, {0.25f, opening ? 1.04f : 0.98f}, {0.5f, 1}}), [wheel](float s) {
                 if (wheel) wheel->localScale({s, s, 1});
             }});
        return made;
    };
    const Color silver = rgb(0x8fb4ff), gold = palette::amber;
    animator.clips["standartCaseOpen"] = clip(silver, true);
    animator.clips["standartCaseClose"] = clip(silver, false);
    animator.clips["premiumCaseOpen"] = clip(gold, true);
    animator.clips["premiumCaseClose"] = clip(gold, false);
}

void effects(Node& container, MiniGameController& game) {
    auto& fade = ui::add<ui::Image>(container, "fade", ui::Sprite{}, colors::white.withAlpha(0));
    fade.rect().stretch();
    fade.node().setActive(false);
    game.fadeSprite = fade;
    // Hands back the component while its node is inactive, so that the sprites or tints can be set
    // before it runs. The controller is given the nodes instead, to switch them on.
    const auto rain = [&](const char* name, float seconds, int pieces,
                          Vec2 size) -> menus::CaseRain& {
        auto& node = ui::addRect(container, name);
        node.stretch();
        auto& made = node.node().add<menus::CaseRain>();
        made.duration = seconds;
        made.pieces = pieces;
        made.size = size;
        node.node().setActive(false);
        return made;
    };
    auto& bigRain = rain("coinRain7Seconds", 7, 70, {52, 52});
    bigRain.sprites = {"icons/coin", "cases/coins_1"};
    auto& rain3 = rain("coinRain3Seconds", 3, 36, {44, 44});
    rain3.sprites = {"icons/coin"};
    // Has tints and no sprites, unlike the two coin rains.
    auto& confetti = rain("confettiRain2Seconds", 2, 80, {18, 18});
    confetti.tints = {palette::amber, palette::paper, rgb(0xe8464f), rgb(0x3fc1c9), rgb(0x8f5ae8)};
    game.coinRain7Seconds = bigRain.node();
    game.coinRain3Seconds = rain3.node();
    game.confettiRain2Seconds = confetti.node();
    auto& flight = ui::addRect(container, "flight");
    flight.stretch();
    flight.node().add<menus::PrizeFlight>().size = {56, 56};
}

}  // namespace

void buildCaseScreen(MenuParts parts) {
    auto& holder = ui::addRect(parts.canvas, "cases");
    holder.stretch();
    auto& game = holder.node().add<MiniGameController>();
    // Must stay alive until wheel() has read the strips from it.
    const menus::CasePrizes prizes = menus::CasePrizes::load();
    game.standartPieceDatas = prizes.standart.prizes;
    game.premiumPieceDatas = prizes.premium.prizes;
    game.coinIcon1 = "cases/coins_1";
    game.coinIcon3 = "cases/coins_3";
    game.coinIcon4 = "cases/coins_4";
    game.coinIcon5 = "cases/coins_5";
    game.coinIcon6 = "cases/coins_6";
    game.ticketIcon1 = "cases/tickets_1";
    game.ticketIcon2 = "cases/tickets_2";
    game.ticketIcon3 = "cases/tickets_3";
    // Fast at first, then a long slow run in to the stop.
    game.wheelAnimation = Curve({{0, 0}, {0.1f, 0.15f}, {0.45f, 0.8f}, {0.75f, 0.965f}, {1, 1}});

    // Everything visible hangs here, one level below the controller, so the screen can be switched
    // off while the controller's own node stays active.
    auto& container = ui::addRect(holder.node(), "container");
    container.stretch();
    game.container = container.node();
    auto& shade = ui::add<ui::Image>(container.node(), "backdrop", ui::Sprite{}, colors::white);
    shade.gradient = ui::Image::Gradient{rgb(0x1b2233), palette::ink};
    shade.rect().stretch();
    auto& title = kit::heading(container.node(), "title", "", 48);
    title.term("opencase");
    title.editStyle().alignment = ui::anchor::center;
    title.rect().place(ui::anchor::top, {0, -11 * grid::unit}, {80 * grid::unit, 7 * grid::unit});
    auto& back =
        kit::iconButton(container.node(), "back", kit::icons::back, BIND(game, buttonBackClicked));
    back.rect().place(ui::anchor::topLeft, {3 * grid::unit, -12 * grid::unit}, back.rect().size());
    wheel(container.node(), game, prizes);
    cases(container.node(), game);
    // Sits on the container, whose children the clips move. caseClips must come after wheel() and
    // cases(), since it finds their nodes by path.
    game.wheelAnimator = container.node().add<engine::Animator>();
    caseClips(*game.wheelAnimator, container.node());
    effects(container.node(), game);
    container.node().setActive(false);
}

}  // namespace scenes
