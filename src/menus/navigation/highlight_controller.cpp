/*
 * Covers the screen except for a circle round a chosen node, puts a text box beside it, and hands
 * a tap inside the circle on to the button there. Showing it records the target and starts a
 * routine that shrinks the circle from the whole screen to the wanted radius and then brings up
 * the box. The recorded position and radius are in screen pixels and are read by both the routine
 * and the tap handler, so they must be set first.
 */
#include "menus/navigation/highlight_controller.h"

#include "engine/ui/ui.h"

namespace menus {
namespace {

constexpr float shrinkSeconds = 0.5f;
constexpr float holeShare = 8;  // the picture is eight times the clear circle's radius across

/// Puts a rectangle over a span of the screen in pixels, from the bottom left.
void cover(ui::RectTransform& rect, Vec2 low, Vec2 high) {
    const float ppu = ui::Canvas::pixelsPerUnit();
    rect.anchors(ui::anchor::bottomLeft);
    rect.pivot(ui::anchor::bottomLeft);
    // Sizes are in canvas units but positions in pixels, hence the division. A span turned inside
    // out, as when the picture reaches past the screen's edge, becomes zero instead of negative.
    rect.size(glm::max(high - low, Vec2{0}) / ppu);
    rect.screenPosition(low);
}

}  // namespace

// Follows a quarter of a sine wave, quick at first and slowing towards the end: from 1000 to 100,
// the halfway point is already at about 364.
float sinLerp(float start, float end, float value) {
    return lerp(start, end, std::sin(clamp01(value) * engine::pi / 2));
}

bool HighlightController::isOpen() {
    const auto spotlight = instance();
    return spotlight && spotlight->container && spotlight->container->activeSelf();
}

void HighlightController::show(Node& on, float radius, std::string titleText,
                               std::string descriptionText) {
    const auto spotlight = instance();
    if (!spotlight) return;
    target = on;
    // Taken once, so the circle doesn't follow a node that moves afterwards.
    targetPosition = ui::rectOf(on).screenPosition();
    targetRadius = radius;
    spotlight->container->setActive(true);
    spotlight->startRoutine(
        spotlight->spotlight(radius, std::move(titleText), std::move(descriptionText)));
}

Routine HighlightController::spotlight(float radius, std::string titleText,
                                       std::string descriptionText) {
    // Hidden while the circle shrinks, so a box left from an earlier call doesn't show its old
    // text.
    boxGO->setActive(false);
    placeBox(*targetPosition, radius);
    const Vec2 screen = ui::Canvas::size() * ui::Canvas::pixelsPerUnit();
    // The screen's diagonal: a circle this large round a point on the screen leaves the whole
    // screen clear at the start.
    const float whole = glm::length(screen);
    const float start = Time::time();
    while (Time::time() - start < shrinkSeconds) {
        placeCircle(sinLerp(whole, radius, (Time::time() - start) / shrinkSeconds));
        co_await endOfFrame();
    }
    // The last frame of the loop falls short of the end, so the exact radius is set here.
    placeCircle(radius);
    title->text(std::move(titleText));
    description->text(std::move(descriptionText));
    boxGO->setActive(true);
}

void HighlightController::placeCircle(float radiusPixels) {
    const Vec2 screen = ui::Canvas::size() * ui::Canvas::pixelsPerUnit();
    const Vec2 centre = *targetPosition;
    // A radius of 100 needs a picture 800 across, so 400 to each side of the centre.
    const float half = radiusPixels * holeShare / 2;
    const Vec2 low = centre - Vec2{half}, high = centre + Vec2{half};
    cover(*hole, low, high);
    // The side shades take the full height and the lower and upper ones only the picture's width,
    // so they meet without overlapping.
    cover(*shades[0], {0, 0}, {low.x, screen.y});
    cover(*shades[1], {high.x, 0}, screen);
    cover(*shades[2], {low.x, 0}, {high.x, low.y});
    cover(*shades[3], {low.x, high.y}, {high.x, screen.y});
}

// Sets the box on the side of the target that faces the middle of the screen. On a 1920 by 1080
// screen, a target at (1500, 800) with radius 100 puts the box's top right corner at (1290, 657).
void HighlightController::placeBox(Vec2 at, float radius) {
    const Vec2 screen = ui::Canvas::size() * ui::Canvas::pixelsPerUnit();
    const bool right = at.x > screen.x / 2, above = at.y > screen.y / 2;
    for (const Ref<Node>& arrow : {arrowTLGO, arrowTRGO, arrowBLGO, arrowBRGO}) {
        if (arrow) arrow->setActive(false);
    }
    const Ref<Node>& shown =
        right ? (above ? arrowTRGO : arrowBRGO) : (above ? arrowTLGO : arrowBLGO);
    if (shown) shown->setActive(true);
    box->pivot({right ? 1.f : 0.f, above ? 1.f : 0.f});
    box->anchors(ui::anchor::bottomLeft);
    const Vec2 offset{right ? -radius - 110 : radius + 110, above ? -radius - 43 : radius + 43};
    box->screenPosition(at + offset);
}

void HighlightController::hide() {
    if (boxGO) boxGO->setActive(false);
    if (container) container->setActive(false);
}

void HighlightController::click(const ui::Pointer& pData) {
    const Vec2 pointer = pData.position;
    // A tap on the rim or outside it is ignored, and the highlight stays open.
    if (glm::distance(pointer, *targetPosition) >= *targetRadius) return;
    // Closed before the button is raised, so a handler that shows the next highlight doesn't have
    // it closed again here.
    hide();
    // The tap goes on to the nearest button at or above the target.
    for (Node* at = (*target).get(); at; at = at->parent()) {
        if (auto* button = at->get<ui::Button>()) {
            button->onClick.raise(ui::Pointer{.position = pointer, .pressPosition = pointer});
            return;
        }
    }
}

}  // namespace menus
