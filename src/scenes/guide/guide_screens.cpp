/*
 * Builds two overlays for the menu and hands their pieces to the controllers that run them: a
 * guide on a canvas of its own, with a pointer and an end button, and a trainer inside the menu's
 * canvas. Building makes the nodes, stores them in the controller's fields and then switches them
 * off, so that showing them is left to the controllers. The pointer animates itself through a
 * component that reads the clock on each update.
 */
#include "scenes/guide/guide_screens.h"

#include "art/sound/sounds.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "modes/onboarding/lead_guide.h"
#include "modes/onboarding/text_typer.h"
#include "modes/onboarding/trainer_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

// Over the menu's screens, whose buttons it points at, and under the panels that open over them,
// which hide it until they close.
constexpr int guideSortOrder = 340;
constexpr const char* arrowIcon = "\ue5db";
constexpr const char* sideArrowIcon = "\ue5c8";  // pointing right

/// The pointer breathes: its ring swells and fades, and its arrow bobs beside the control, where
/// it points at no other.
class PointerMotion : public Component {
public:
    Ref<ui::RectTransform> ring, arrow;
    Ref<ui::Image> ringImage;

private:
    void update() override {
        // The beat runs from 0 to 1 in 1.2 seconds and starts over: 0.6 seconds in it is 0.5, so
        // the ring is 108 units wide at half its opacity. The ring has faded out by its widest,
        // which hides the jump back to 88.
        const float beat = std::fmod(Time::realTime(), 1.2f) / 1.2f;
        if (ring) ring->size(Vec2{lerp(88.f, 128.f, beat)});
        if (ringImage) ringImage->alpha(1 - beat);
        if (!arrow) return;
        // The absolute sine makes one bob in 0.7 seconds, between 0 and 1, so the arrow stays 64
        // to 78 units left of the middle and never comes in over it.
        const float bob = std::abs(std::sin(Time::realTime() * engine::pi / 0.7f));
        arrow->anchoredPosition({-(64 + 14 * bob), 0});
    }
};

// The plane has no size: its pieces are placed around one spot, and moving the plane moves them
// together. None of the three blocks the pointer, so a press reaches the control that they cover.
Node& pointer(Node& canvas) {
    auto& plane = ui::addRect(canvas, "ControllPlane");
    plane.place(ui::anchor::center, {0, 0}, {0, 0});
    auto& motion = plane.node().add<PointerMotion>();

    auto& ring = ui::add<ui::Image>(plane.node(), "ring", ui::Sprite{"ui/ring"}, palette::amber);
    ring.blocksPointer = false;
    ring.rect().place(ui::anchor::center, {0, 0}, Vec2{96});
    auto& dot = ui::add<ui::Image>(plane.node(), "dot", ui::Sprite{"ui/circle"},
                                   palette::amber.withAlpha(0.35f));
    dot.blocksPointer = false;
    dot.rect().place(ui::anchor::center, {0, 0}, Vec2{36});

    ui::TextStyle look{.font = ui::Font::Icons, .size = 64};
    look.shadow = {engine::rgb(0x000000, 0.7f), {0, -3}};
    auto& pointing = ui::add<ui::Text>(plane.node(), "arrow", sideArrowIcon, look, palette::amber);
    pointing.blocksPointer = false;
    pointing.rect().place(ui::anchor::center, {-64, 0}, Vec2{72});
    // With the pivot on its right edge, the arrow's position is where its pointing side stands,
    // and its width of 72 extends away from the control.
    pointing.rect().pivot({1, 0.5f});

    motion.ring = ring.rect();
    motion.ringImage = ring;
    motion.arrow = pointing.rect();
    return plane.node();
}

}  // namespace

void buildGuide(Node& root) {
    auto& canvas = ui::Canvas::create(root, "guide", guideSortOrder);
    // The controller sits on the canvas node, which stays active. Only the pointer and the end
    // button are switched off below, so hiding them does not switch the controller off too.
    auto& guide = canvas.node().add<modes::newTrainerController>();
    guide.ControllPlane = pointer(canvas.node());

    auto end = kit::button(canvas.node(), kit::icons::close, "", BIND(guide, LeadEnd));
    end.label.term("guideend");
    // Just under the top bar, clear of the home's logo at 4:3.
    end.face.rect().place(ui::anchor::top, {0, -10.5f * grid::unit},
                          {end.face.rect().size().x, 5 * grid::unit});
    guide.endButton = end.button.node();

    guide.ControllPlane->setActive(false);
    guide.endButton->setActive(false);
}

void buildTrainerOverlay(MenuParts parts) {
    auto& holder = ui::addRect(parts.canvas, "trainer");
    holder.stretch();
    auto& trainer = holder.node().add<modes::TrainerController>();
    trainer.container = holder.node();
    trainer.printSound = art::sounds::printedLetter;
    trainer.garageButton = parts.menu.garageButtonGO;

    auto& shade = ui::add<ui::Image>(holder.node(), "background", ui::Sprite{}, colors::black);
    shade.rect().stretch();
    shade.alpha(0.8f);
    trainer.background = shade;

    auto& box = kit::panel(holder.node(), "box");
    box.rect().place(ui::anchor::bottom, {0, 4 * grid::unit}, {110 * grid::unit, 22 * grid::unit});
    trainer.boxGroup = box.node().add<ui::CanvasGroup>();
    auto& line = kit::paragraph(box.node(), "label", "", 30);
    line.rect().stretch(ui::Edges::all(grid::padding));
    trainer.label = line;
    trainer.textTyper = line.node().add<modes::TextTyper>();
    auto& hint = kit::label(box.node(), "touchToContinue", "", 22, palette::amber);
    hint.term("touchtocontinue");
    hint.rect().place(ui::anchor::bottomRight, {-grid::padding, grid::unit},
                      {40 * grid::unit, 4 * grid::unit});
    hint.node().setActive(false);
    trainer.touchToContinue = hint;
    // The button is on the box itself, so the whole box takes the press and not just the hint in
    // its corner.
    auto& next = box.node().add<ui::Button>(BIND(trainer, buttonNextClicked));
    (void)next;

    auto& arrow =
        ui::add<ui::Text>(holder.node(), "arrow", arrowIcon,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 72}, palette::amber);
    arrow.rect().place(ui::anchor::center, {0, 0}, Vec2{80});
    arrow.node().setActive(false);
    trainer.arrow = arrow.node();

    // This node and the toggle's below have no size, picture or binding here; they exist to carry
    // a component for the trainer.
    auto& target = ui::addRect(holder.node(), "eventButton");
    target.place(ui::anchor::center, {0, 0}, {0, 0});
    trainer.eventButton = target.node().add<ui::Button>();
    target.node().setActive(false);
    auto& flip = ui::addRect(holder.node(), "eventToggle");
    flip.place(ui::anchor::center, {0, 0}, {0, 0});
    trainer.eventToggle = flip.node().add<ui::Toggle>();
    flip.node().setActive(false);

    // Switching the holder off hides what is in it. The hint, the arrow and the two event nodes
    // are also off on their own, so switching the holder on brings back just the shade and the
    // box.
    holder.node().setActive(false);
}

}  // namespace scenes
