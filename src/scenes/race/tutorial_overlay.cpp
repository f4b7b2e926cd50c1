/*
 * Builds the tutorial's screen under one node: the controller goes on that node, and a canvas
 * below it holds the mask, the lesson's card, three one-time cards and a touch area over
 * everything. The builders store references to these parts in the controller, which needs them to
 * show, hide and animate the lesson. Nearly all parts start hidden, so nothing is seen until the
 * controller turns them on. Siblings added later lie above earlier ones, so the order in build()
 * matters.
 */
#include "scenes/race/tutorial_overlay.h"

#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "modes/tutorial/tutorial_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using engine::Key, modes::TutorialController;

// Over the riding controls, so that a key that presses a pedal presses the touch area over it;
// under the pause panel and the second-chance offer.
constexpr int tutorialSortOrder = 150;
constexpr float cardWidth = 76 * grid::unit;

namespace glyphs {
// Private-use code points, which have pictures only in the icon font, so they have to be drawn
// through icon() and not as ordinary labels.
constexpr const char* bike = "\ue91b";
constexpr const char* up = "\ue316";
constexpr const char* down = "\ue313";
constexpr const char* slow = "\ue425";  // a clock
constexpr const char* speed = "\ue9e4";
constexpr const char* nitro = "\ue3e7";
constexpr const char* wheelie = "\ue5d8";
}  // namespace glyphs

ui::Text& icon(Node& parent, std::string name, const char* glyph, float size, Color color) {
    auto& text = ui::add<ui::Text>(parent, std::move(name), glyph,
                                   ui::TextStyle{.font = ui::Font::Icons, .size = size}, color);
    // A picture must not take the touch meant for the control beneath it.
    text.blocksPointer = false;
    return text;
}

/// A pedal as the lesson draws it: a glowing ring that blinks, and the pedal's name under it.
void pedal(Node& parent, const std::string& name, const char* glyph, const std::string& caption,
           float x, Ref<Node>& glow, Ref<Node>& labelGO, Ref<ui::Text>& label) {
    auto& spot = ui::addRect(parent, name);
    spot.place(ui::anchor::center, {x, 0}, {120, 130});
    auto& ring = ui::add<ui::Image>(spot.node(), "glow", ui::Sprite{"ui/ring"}, palette::amber);
    ring.blocksPointer = false;
    ring.rect().place(ui::anchor::top, {0, 0}, {88, 88});
    // Only the ring is handed out as the glow, so blinking it leaves the pedal's picture and name
    // in view.
    glow = ring.node();
    // Centred in the ring: 20 down plus half of 48 is 44, which is half of the ring's 88.
    icon(spot.node(), "icon", glyph, 44, colors::white)
        .rect()
        .place(ui::anchor::top, {0, -20}, {88, 48});
    auto& text = kit::label(spot.node(), "label", caption, 24);
    text.rect().place(ui::anchor::bottom, {0, 0}, {120, 32});
    labelGO = text.node();
    label = text;
}

/// The lesson's card: what to do, the pedal it is about, and later the phone that tilts and the
/// bike that leans with it.
void controlsCard(Node& canvas, TutorialController& tutorial) {
    // A sibling of the card below and not its child, so that either can be shown without the
    // other.
    auto& band = kit::panel(canvas, "bg");
    band.blocksPointer = false;
    band.rect().place(ui::anchor::top, {0, -15 * grid::unit}, {60 * grid::unit, 6 * grid::unit});
    icon(band.node(), "icon", glyphs::slow, 28, palette::amber)
        .rect()
        .place(ui::anchor::left, {grid::gap, 0}, {36, 36});
    auto& slow = kit::label(band.node(), "slowMotion", "", 22, palette::muted);
    slow.term("tutorialslowmotion");
    slow.rect().stretch({.left = 8 * grid::unit, .right = grid::gap});
    tutorial.bgGO = band.node();
    band.node().setActive(false);

    auto& card = kit::panel(canvas, "controls");
    card.blocksPointer = false;
    card.rect().place(ui::anchor::center, {-20 * grid::unit, 7 * grid::unit},
                      {cardWidth, 30 * grid::unit});
    tutorial.controlsGO = card.node();

    // Left empty here; the controller keeps the label and is to fill it in for each step.
    auto& text = kit::paragraph(card.node(), "description", "", 24);
    text.rect().place(ui::anchor::top, {0, -3 * grid::unit}, {cardWidth - 2 * grid::padding, 64});
    text.blocksPointer = false;
    tutorial.descriptionLabel = text;

    // This row and the tilt row below take the same rectangle at the foot of the card, so their
    // contents are meant to be shown in turn.
    auto& pedals = ui::addRect(card.node(), "pedals");
    pedals.place(ui::anchor::bottom, {0, grid::gap}, {cardWidth, 130});
    tutorial.buttonGO = pedals.node();
    pedal(pedals.node(), "brake", glyphs::down, app::term("brake"), -90, tutorial.brakeBGGO,
          tutorial.brakeLabelGO, tutorial.brakeLabel);
    pedal(pedals.node(), "gas", glyphs::up, app::term("gas"), 90, tutorial.gasBGGO,
          tutorial.gasLabelGO, tutorial.gasLabel);
    // The lesson opens with only the gas ring lit. This can't move above the call to pedal() for
    // the brake, which is what fills the reference.
    tutorial.brakeBGGO->setActive(false);

    auto& tilt = ui::addRect(card.node(), "tilt");
    tilt.place(ui::anchor::bottom, {0, grid::gap}, {cardWidth, 130});
    auto& phone = ui::add<ui::Image>(tilt.node(), "phone", ui::Sprite{"tutorial/phone"});
    phone.preserveAspect = true;
    phone.blocksPointer = false;
    phone.rect().place(ui::anchor::center, {0, 4}, {70, 122});
    tutorial.phoneTransform = phone.node();
    // Added after the phone so that it is drawn over it: the phone reaches from -57 to 65 in
    // height and the bike from -72 to -8.
    auto& bike = icon(tilt.node(), "bike", glyphs::bike, 56, palette::amber);
    bike.rect().place(ui::anchor::center, {0, -40}, {72, 64});
    bike.node().setActive(false);
    tutorial.carIconGO = bike.node();
    // The tilt row itself stays active and only its two pictures are hidden, so turning on the
    // phone or the bike is enough to show it. They overlap the pedals: the phone reaches 35 from
    // the middle, and the gas pedal's area starts at 30.
    phone.node().setActive(false);
    card.node().setActive(false);
}

/// A one-time card beside the control it is about, which its button or the back key closes.
Node& card(Node& canvas, std::string name, const char* glyph, std::string title,
           std::string textKey, ui::Binding close, std::vector<Key> keys) {
    auto box = kit::dialog(canvas, std::move(name), std::move(title), cardWidth);
    // The same spot as the lesson's card, and the same for all the one-time cards, so two shown
    // together would cover each other.
    box.panel.rect().anchoredPosition({-20 * grid::unit, 7 * grid::unit});
    icon(box.panel.node(), "icon", glyph, 44, palette::amber)
        .rect()
        .place(ui::anchor::topLeft, {grid::padding, -grid::padding}, {48, 48});
    auto& text = kit::paragraph(box.body, "text", "", 26);
    text.term(std::move(textKey));
    auto& buttons = kit::buttonRow(box.body);
    auto ok = kit::mainButton(buttons.node(), kit::icons::check, app::term("ok"), std::move(close));
    // The keys press the same button, so touch and keyboard both close the card through the one
    // binding.
    ok.button.shortcuts = std::move(keys);
    // Nothing here shows the card or hides it again: the button just calls the binding, and the
    // panel returned is what the controller switches on and off.
    box.panel.node().setActive(false);
    return box.panel.node();
}

void build(Node& object) {
    // On the outer node, which is never hidden here, so the controller stays active while the
    // parts below it are off. It must exist before the cards, whose buttons are bound to it.
    auto& tutorial = object.add<TutorialController>();
    auto& canvas = ui::Canvas::create(object, "canvas", tutorialSortOrder);

    // First on the canvas, so it lies under the cards, and it lets touches through to the riding
    // controls.
    auto& mask = ui::add<ui::Spotlight>(canvas.node(), "mask");
    mask.blocksPointer = false;
    mask.rect().stretch();
    mask.node().setActive(false);
    tutorial.maskBackground = mask;

    controlsCard(canvas.node(), tutorial);
    tutorial.highSpeedGO =
        card(canvas.node(), "highSpeed", glyphs::speed, app::term("highspeed"), "tutorialhighspeed",
             BIND(tutorial, highSpeedButtonClicked), {Key::Return});
    tutorial.frontLiftGO =
        card(canvas.node(), "frontLift", glyphs::wheelie, app::term("frontlift"),
             "tutorialfrontlift", BIND(tutorial, frontLiftButtonClicked), {Key::Return});
    tutorial.nitroGO = card(canvas.node(), "nitro", glyphs::nitro, app::term("nitro"),
                            "tutorialnitro", BIND(tutorial, nitroButtonClicked), {Key::Return});

    // Last, so that it is over the cards: wherever the finger lands, it works the control.
    auto& touch = ui::addRect(canvas.node(), "eventButton");
    touch.stretch();
    auto& area = touch.node().add<ui::PointerArea>();
    // Both ends of a touch are passed on, so the controller can tell a held pedal from one let go.
    area.onDown.add(BIND(tutorial, OnDown));
    area.onUp.add(BIND(tutorial, OnUp));
    tutorial.eventButton = area;
    // Must be on only while the lesson wants the touch: it also covers the cards' buttons, which
    // could not be tapped through it.
    touch.node().setActive(false);
}

}  // namespace

void defineTutorialOverlay() {
    // The name is the key by which the race loads the overlay, so a change here has to be made
    // there too.
    engine::Templates::define("UI/Tutorial", build);
}

}  // namespace scenes
