/*
 * Builds three hidden popups on one canvas (starter pack, promotion, free bike) and, for a row
 * that the caller owns, the store button and the starter pack button. Each builder adds its
 * controller to the canvas node and hands it references to the widgets it made, so the controller
 * fills in texts and pictures later. The starter pack's button and popup meet in the
 * MenuController: addStoreButtons leaves the button in starterPackIconGO, and buildStarterPack
 * looks there for the countdown label. So addStoreButtons has to run before buildOfferPopups for
 * that label to be connected.
 */
#include "menus/store/offer_popups.h"
#include "app/localization_terms.h"
#include "engine/scene/animator.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/store/store_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/store/store_kit.h"
#include "scenes/store/store_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

// The store's canvas sorts at 450, so this has to stay above that for an offer to cover an open
// store.
constexpr int offersSortOrder = 460;  // over the store, under the popup and the loading screen
// A code point of the icon font, so the text that shows it must use ui::Font::Icons.
const char* clockGlyph = "\ue425";

/// A modal panel over a backdrop, hidden until its controller opens it.
struct Modal {
    // Controllers take this as their container. Backdrop and panel both hang under it, so
    // switching this one node hides or shows them together.
    Node& holder;
    ui::Image& panel;
};
// The name goes to the holder; the panel inside is called "panel" in each popup. Both references
// point at nodes that the canvas's tree owns, so the returned Modal is just a handle for the rest
// of the build.
Modal modal(Node& canvas, std::string name, Vec2 size) {
    auto& holder = ui::addRect(canvas, std::move(name));
    holder.stretch();
    kit::backdrop(holder.node());
    auto& panel = kit::panel(holder.node(), "panel");
    panel.rect().place(ui::anchor::center, {0, 0}, size);
    holder.node().setActive(false);
    return {holder.node(), panel};
}

/// "popupOpen" springs the panel up from a little smaller; "DEFAULT" leaves it at its size.
engine::Animator& popupAnimation(Node& owner, Node& panel) {
    // Callers pass a node beside the modal's holder as the owner, not one inside it. The holder is
    // inactive while the popup is closed, and an animator under it would be switched off with it.
    auto& animator = owner.add<engine::Animator>();
    // The clips keep this lambda long after the function has returned, so it holds a Ref and does
    // nothing once the panel is gone.
    const Ref<Node> shown{panel};
    // Read once, here, so a panel's own scale must be set before this call. With a base of 0.94,
    // the curve's peak of 1.04 gives 0.9776 and its end gives 0.94, not 1.
    const float base = panel.localScale().x;  // a panel may be drawn smaller on every screen
    const auto scale = [shown, base](float value) {
        if (shown) shown->localScale({value * base, value * base, 1});
    };
    engine::AnimationClip open{.length = 0.25f, .unscaled = true};
    // Starts at 80 % of the size, overshoots to 104 % at 0.18 s and settles at 100 % at 0.25 s,
    // which is also the clip's length.
    open.tracks.push_back({Curve{{0, 0.8f}, {0.18f, 1.04f}, {0.25f, 1}}, scale});
    animator.clips.emplace("popupOpen", std::move(open));
    // Holds the factor at 1 throughout, so playing it undoes whatever scale an interrupted
    // "popupOpen" left behind.
    engine::AnimationClip rest{.length = 0.01f, .unscaled = true};
    rest.tracks.push_back({Curve{{0, 1}, {0.01f, 1}}, scale});
    animator.clips.emplace("DEFAULT", std::move(rest));
    return animator;
}

// Pins the button inside the panel's top right corner, whatever layout the panel may have. The
// pivot is moved to the same corner, so the gap is measured from the button's own corner and not
// from its middle; the size that iconButton chose is kept.
void closeButton(Node& panel, ui::Binding binding) {
    auto& close = kit::iconButton(panel, "close", kit::icons::close, std::move(binding));
    close.rect().ignoresLayout = true;
    close.rect().place(ui::anchor::topRight, {-grid::gap, -grid::gap}, close.rect().size());
    close.rect().pivot(ui::anchor::topRight);
}

/// The bike on a lit stand.
ui::RawImage& bikeStage(Node& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    // The anchor serves as the pivot too, so `position` is the distance between like edges: with
    // ui::anchor::left, an x of grid::padding leaves just that much space at the parent's left
    // edge. The returned image has no picture yet; the popup's controller gets it to fill.
    auto& stage = ui::add<ui::Image>(parent, "stage", ui::Sprite{}, colors::white);
    stage.gradient = ui::Image::Gradient{rgb(0x3a4560), rgb(0x141820)};
    stage.skew = kit::panelLean;
    stage.rect().place(anchor, position, size);
    stage.rect().pivot(anchor);
    auto& bike = ui::add<ui::RawImage>(stage.node(), "bike");
    bike.preserveAspect = true;
    bike.rect().stretch(ui::Edges::all(grid::unit));
    return bike;
}

/// A countdown with a clock in front; gives its text, whose parent's parent is its plate.
ui::Text& countdown(Node& parent, std::string name) {
    // The nesting is plate, then line, then text. buildPromotion climbs those two parents to move
    // the plate, so another level in between would make it move the wrong node.
    auto& pill =
        ui::add<ui::Image>(parent, std::move(name), ui::Sprite{}, palette::ink.withAlpha(0.8f));
    pill.skew = kit::buttonLean;
    pill.rect().size({22 * grid::unit, 5 * grid::unit});
    auto& line = ui::add<kit::IconLine>(pill.node(), "line");
    line.rect().stretch();
    auto& clock =
        ui::add<ui::Text>(line.node(), "icon", clockGlyph,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 28}, palette::amber);
    clock.rect().size({4 * grid::unit, 5 * grid::unit});
    auto& time =
        ui::add<ui::Text>(line.node(), "time", "00:00:00",
                          ui::TextStyle{.font = ui::Font::Bold, .size = 26}, palette::paper);
    time.rect().size({0, 5 * grid::unit});
    line.icon = clock;
    line.label = time;
    return time;
}

/// A price that no longer holds, struck through.
ui::Text& oldPrice(Node& parent, Vec2 size) {
    // The holder keeps a fixed size for the row or column around it, while the text inside takes
    // the width of its figure.
    auto& holder = ui::addRect(parent, "oldPrice");
    holder.size(size);
    auto& text = ui::add<ui::Text>(
        holder.node(), "label", "",
        ui::TextStyle{.font = ui::Font::Bold, .size = 26, .minSize = 14, .fitWidth = true},
        palette::muted);
    // The width starts at 0 because fitWidth sets it from the text.
    text.rect().place(ui::anchor::center, {0, 0}, {0, size.y});
    // A child of the text and stretched across it, so the line follows the price's length, with 4
    // more at either end through the negative insets.
    auto& strike = ui::add<ui::Image>(text.node(), "strike", ui::Sprite{}, rgb(0xe0492f));
    strike.rect().stretch({0, 0.5f}, {1, 0.5f}, {.left = -4, .right = -4});
    strike.rect().height(3);
    return text;
}

// The icon's 5 units and the label's 33 take 38 of the line's 40, which leaves 2 for the gap
// between them. The text is returned empty, for the controller to write the amount.
ui::Text& giftLine(Node& parent, std::string name, const char* picture) {
    auto& line = kit::row(parent, std::move(name), grid::gap);
    line.rect().size({40 * grid::unit, 6 * grid::unit});
    line.alignment = ui::anchor::left;
    auto& icon = ui::add<ui::Image>(line.node(), "icon", ui::Sprite{picture});
    icon.type = ui::ImageType::Simple;
    icon.preserveAspect = true;
    icon.rect().size({5 * grid::unit, 5 * grid::unit});
    auto& text = kit::label(line.node(), "label", "", 32, palette::paper);
    text.editStyle().font = ui::Font::Heading;
    text.editStyle().alignment = ui::anchor::left;
    text.rect().size({33 * grid::unit, 6 * grid::unit});
    return text;
}

// The controller sits on the canvas node and not on the holder, so hiding the popup does not
// switch off the controller that has to open it again.
void buildStarterPack(Node& canvas, menus::MenuController& menu) {
    auto& pack = canvas.add<menus::StarterPackController>();
    auto box = modal(canvas, "starterPack", {96 * grid::unit, 50 * grid::unit});
    pack.container = box.holder;
    pack.popupAnimation =
        popupAnimation(box.holder.parent()->addChild("starterPackAnimation"), box.panel.node());
    auto& title = kit::heading(box.panel.node(), "title", "");
    title.term("starter_pack");
    title.rect().place(ui::anchor::topLeft, {grid::padding, -3 * grid::unit},
                       {50 * grid::unit, 6 * grid::unit});
    title.rect().pivot(ui::anchor::topLeft);
    // The ribbon comes placed for a store card, sticking out of the corner. Here it is moved 9
    // units in from the right, because the close button takes that corner, and made 18 by 5 units
    // instead of 16 by 4. It keeps its top right pivot.
    auto discount = store::ribbon(box.panel.node(), rgb(0xe0492f));
    discount.node.get<ui::RectTransform>()->place(ui::anchor::topRight,
                                                  {-9 * grid::unit, -3 * grid::unit},
                                                  {18 * grid::unit, 5 * grid::unit});
    pack.ribbonLabel = discount.label;
    closeButton(box.panel.node(), BIND(pack, buttonCloseClicked));
    // The stage's 46 units and the column's 40 leave 10 of the panel's 96 for the two paddings and
    // the space between. Change one width and the other has to give way.
    pack.carImage = bikeStage(box.panel.node(), ui::anchor::left, {grid::padding, -4 * grid::unit},
                              {46 * grid::unit, 32 * grid::unit});

    auto& column = kit::column(box.panel.node(), "contents", grid::unit);
    column.rect().place(ui::anchor::right, {-grid::padding, -4 * grid::unit},
                        {40 * grid::unit, 34 * grid::unit});
    column.rect().pivot(ui::anchor::right);
    auto& time = countdown(column.node(), "timeLeft");
    pack.timeLeftLabel = time;
    pack.coinLabel = giftLine(column.node(), "coins", "icons/coin");
    pack.ticketLabel = giftLine(column.node(), "tickets", "icons/ticket");
    pack.oldPriceLabel = oldPrice(column.node(), {30 * grid::unit, 4 * grid::unit});
    // The caption stays empty because this label is the price, which the controller writes.
    auto buy = kit::mainButton(column.node(), kit::icons::cart, "", BIND(pack, buttonBuyClicked));
    buy.face.rect().size({34 * grid::unit, grid::buttonHeight});
    pack.priceLabel = buy.label;

    // The button is optional: without it the popup still works and just has no second countdown to
    // keep up. The search goes by the name "time" that addStoreButtons gives the label, so
    // renaming it there would leave iconTimeLeftLabel unset without an error.
    if (menu.starterPackIconGO) {
        if (Node* label = menu.starterPackIconGO->findDescendant("time")) {
            pack.iconTimeLeftLabel = label->get<ui::Text>();
        }
    }
}

// Unlike the starter pack, the box takes its size from the controller, which also gets the box's
// rect and the bottom row as a whole.
void buildPromotion(Node& canvas) {
    auto& promotion = canvas.add<menus::PromotionController>();
    auto box = modal(canvas, "promotion", menus::PromotionController::boxWithPrice);
    // The box keeps its own size; on the narrowest screens all of it is drawn a little smaller.
    box.panel.node().localScale({0.94f, 0.94f, 1});
    promotion.container = box.holder;
    promotion.box = box.panel.rect();
    // Has to come after the scale of 0.94 above, since popupAnimation reads the panel's scale as
    // its base.
    promotion.popupAnimation =
        popupAnimation(box.holder.parent()->addChild("promotionAnimation"), box.panel.node());
    auto& picture = ui::add<ui::RawImage>(box.panel.node(), "picture");
    picture.preserveAspect = true;
    // The 12 units left free at the bottom are for the row with the old price and the buy button,
    // which starts 2 units above the panel's foot.
    picture.rect().stretch(
        {.left = grid::gap, .bottom = 12 * grid::unit, .right = grid::gap, .top = grid::gap});
    promotion.image = picture;
    // The picture is the offer: a tap on it buys, or opens the store page that it shows.
    picture.node().add<ui::Button>(BIND(promotion, buttonBuyClicked));
    auto& time = countdown(box.panel.node(), "timeLeft");
    // From the text up through the line to the plate, as countdown() nests them. The plate is what
    // gets placed; moving the text would leave its background behind.
    auto& plate = *time.node().parent()->parent()->get<ui::RectTransform>();
    plate.place(ui::anchor::topLeft, {4 * grid::unit, -4 * grid::unit},
                {22 * grid::unit, 5 * grid::unit});
    plate.pivot(ui::anchor::topLeft);
    promotion.timeLeftLabel = time;
    closeButton(box.panel.node(), BIND(promotion, hide));

    // The row's width starts at 0 and grows with its contents through fitWidth, so old price and
    // button stay centred as a pair.
    auto& bottom = kit::row(box.panel.node(), "bottom", grid::padding);
    bottom.rect().place(ui::anchor::bottom, {0, 2 * grid::unit}, {0, grid::buttonHeight});
    bottom.rect().pivot(ui::anchor::bottom);
    bottom.fitWidth = true;
    bottom.alignment = ui::anchor::center;
    promotion.bottomGO = bottom.node();
    promotion.oldPriceLabel = oldPrice(bottom.node(), {24 * grid::unit, 5 * grid::unit});
    auto buy =
        kit::mainButton(bottom.node(), kit::icons::cart, "", BIND(promotion, buttonBuyClicked));
    buy.face.rect().size({34 * grid::unit, grid::buttonHeight});
    promotion.priceLabel = buy.label;
}

// No animator is made for this popup. The close button and the "ok" button share one handler, so
// both ways out do the same.
void buildFreeBike(Node& canvas) {
    auto& popup = canvas.add<menus::FreeCarPopupController>();
    auto box = modal(canvas, "freeBike", {80 * grid::unit, 56 * grid::unit});
    popup.container = box.holder;
    auto& title = kit::heading(box.panel.node(), "title", "");
    title.term("freecartitle");
    title.rect().place(ui::anchor::topLeft, {grid::padding, -3 * grid::unit},
                       {60 * grid::unit, 6 * grid::unit});
    title.rect().pivot(ui::anchor::topLeft);
    closeButton(box.panel.node(), BIND(popup, buttonCloseClicked));
    // Measured from the top of the 56-unit panel, the stage runs from 11 to 37, and the message,
    // 12 to 17 above the foot, from 39 to 44. A taller stage would run into the message.
    popup.carTexture = bikeStage(box.panel.node(), ui::anchor::top, {0, -11 * grid::unit},
                                 {64 * grid::unit, 26 * grid::unit});
    auto& message = kit::label(box.panel.node(), "message", "", 28, palette::paper);
    message.editStyle().alignment = ui::anchor::center;
    message.rect().place(ui::anchor::bottom, {0, 12 * grid::unit},
                         {70 * grid::unit, 5 * grid::unit});
    message.rect().pivot(ui::anchor::bottom);
    popup.messageLabel = message;
    auto ok =
        kit::mainButton(box.panel.node(), kit::icons::check, "", BIND(popup, buttonCloseClicked));
    ok.label.term("ok");
    ok.face.rect().place(ui::anchor::bottom, {0, 3 * grid::unit},
                         {26 * grid::unit, grid::buttonHeight});
    ok.face.rect().pivot(ui::anchor::bottom);
}

}  // namespace

// Pass the menu after addStoreButtons has filled its starterPackIconGO; the other two popups do
// not need it.
void buildOfferPopups(Node& root, menus::MenuController& menu) {
    auto& canvas = ui::Canvas::create(root, "offers", offersSortOrder);
    buildStarterPack(canvas.node(), menu);
    buildPromotion(canvas.node());
    buildFreeBike(canvas.node());
}

// Both buttons call static display functions, so their bindings are written out with a name and a
// lambda and need no controller to exist while the row is built.
void addStoreButtons(Node& row, menus::MenuController& menu) {
    auto store = kit::button(row, kit::icons::cart, "",
                             {"StoreController.display",
                              [] { menus::StoreController::display(menus::StoreTypes::Coin); }});
    store.face.node().name = "BtnStore";
    store.label.term("store");
    store.face.rect().size({22 * grid::unit, grid::buttonHeight});

    auto icon = kit::button(row, "", "", {"StarterPackController.display", [] {
                                              menus::StarterPackController::display();
                                          }});
    Node& face = icon.face.node();
    face.name = "starterPack";
    icon.face.rect().size({28 * grid::unit, grid::buttonHeight});
    // The kit's button brings a glyph; it is hidden, and the crate picture stands in its place.
    icon.icon.node().setActive(false);
    auto& crate = ui::add<ui::Image>(face, "crate", ui::Sprite{"store/starter"});
    crate.type = ui::ImageType::Simple;
    crate.preserveAspect = true;
    crate.rect().place(ui::anchor::left, {grid::unit, 0}, {7 * grid::unit, 7 * grid::unit});
    icon.label.term("starter_pack");
    icon.label.editStyle().size = 22;
    // The label's parent is the line that holds glyph and caption. It starts at 8 units, where the
    // crate ends (1 unit of margin and 7 of picture), and leaves the lowest 3 units to the
    // countdown.
    icon.label.node().parent()->get<ui::RectTransform>()->stretch(
        {.left = 8 * grid::unit, .bottom = 3 * grid::unit, .right = grid::unit});
    // buildStarterPack finds this text by its name, "time", and gives it to the popup's
    // controller.
    auto& time = ui::add<ui::Text>(
        face, "time", "", ui::TextStyle{.font = ui::Font::Bold, .size = 22}, palette::amber);
    time.rect().stretch({.left = 8 * grid::unit, .right = grid::unit, .top = 4.5f * grid::unit});
    menu.starterPackIconGO = face;
}

}  // namespace scenes
