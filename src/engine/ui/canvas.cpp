/*
 * Keeps the list of enabled canvases, converts between canvas units and pixels, and flattens the
 * active UI into a list for hit tests. `Snapshot::take` settles the layouts, then walks the
 * canvases from back to front, giving each node the state passed down by the elements above it and
 * on it. `Snapshot::hit` reads that list from its end, so the frontmost node is found first.
 */
#include "engine/ui/canvas.h"

#include "engine/core/static.h"
#include "engine/platform/system.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/snapshot.h"

namespace engine::ui {
namespace {

Static<std::vector<Ref<Canvas>>> enabledCanvases;
Static<std::uint64_t> enablings;

bool isTopCanvas(const Canvas& canvas) {
    Node* parent = canvas.node().parent();
    return !parent || !parent->getInParent<Canvas>();
}

}  // namespace

Canvas& Canvas::create(Node& parent, std::string name, int sortOrder) {
    Node& made = parent.addChild(std::move(name));
    Canvas& canvas = made.add<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.fitToScreen();
    return canvas;
}

Vec2 Canvas::size() {
    return {height * Screen::aspect(), height};
}

// A screen 1080 pixels high gives 1.5.
float Canvas::pixelsPerUnit() {
    return float(Screen::height()) / height;
}

// On a 1920 by 1080 screen, the world position (100, 0) lands on the pixel (960 + 150, 540).
Vec2 Canvas::worldToScreen(Vec3 world) {
    return Vec2(world) * pixelsPerUnit() + Vec2(Screen::width(), Screen::height()) * 0.5f;
}

Vec3 Canvas::screenToWorld(Vec2 pixels) {
    return {(pixels - Vec2(Screen::width(), Screen::height()) * 0.5f) / pixelsPerUnit(), 0};
}

std::vector<Canvas*> Canvas::all() {
    std::vector<Canvas*> list;
    for (const Ref<Canvas>& each : *enabledCanvases) {
        if (each) list.push_back(each);
    }
    // The list order alone would ignore `sortOrder`; the count of enablings only decides among
    // equals.
    std::ranges::stable_sort(list, [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->enabledAt < b->enabledAt;
    });
    return list;
}

void Canvas::fitAllToScreen() {
    // Once a frame, in no particular order, and without making a list.
    const auto& enabled = *enabledCanvases;
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        if (Canvas* canvas = enabled[i].get()) canvas->fitToScreen();
    }
}

void Canvas::onEnable() {
    // The count only goes up, so a canvas that is enabled again moves in front of its equals.
    enabledAt = ++*enablings;
    // Also drops entries whose canvas is gone, and any earlier entry of its own, so that it is
    // listed once.
    std::erase_if(*enabledCanvases, [&](const Ref<Canvas>& each) { return !each || each == this; });
    enabledCanvases->emplace_back(this);
    fitToScreen();
}

void Canvas::onDisable() {
    std::erase_if(*enabledCanvases, [&](const Ref<Canvas>& each) { return !each || each == this; });
}

void Canvas::fitToScreen() {
    if (!isTopCanvas(*this)) return;
    RectTransform& own = rect();
    const Vec2 wanted = size();
    // This runs every frame, so the rectangle is placed again only when something differs.
    if (own.anchorMin() == anchor::center && own.anchorMax() == anchor::center &&
        own.pivot() == anchor::center && own.sizeDelta() == wanted &&
        own.anchoredPosition() == Vec2{0}) {
        return;
    }
    own.place(anchor::center, {0, 0}, wanted);
}

Inherited screenState() {
    Inherited state;
    state.clip = {{0, 0}, Vec2(Screen::width(), Screen::height())};
    return state;
}

Snapshot Snapshot::take() {
    Element::settleLayouts();
    Snapshot snapshot;
    for (Canvas* canvas : Canvas::all()) {
        // A canvas's walk starts below its ancestors, so what they pass down has to be gathered
        // first.
        snapshot.walk(canvas->node(), above(canvas->node()), true);
    }
    return snapshot;
}

Inherited Snapshot::above(Node& node) {
    std::vector<Node*> chain;
    for (Node* each = node.parent(); each; each = each->parent()) chain.push_back(each);
    Inherited state = screenState();
    // From the root downwards, as in a walk, since each element changes the state left by those
    // above it. Canvases are left out.
    for (auto each = chain.rbegin(); each != chain.rend(); ++each) {
        for (const auto& component : (*each)->components()) {
            auto* element = dynamic_cast<Element*>(component.get());
            if (element && element->isActiveAndEnabled() && !dynamic_cast<Canvas*>(element)) {
                element->passDown(state);
            }
        }
    }
    return state;
}

// `state` is a copy, so what a node passes down reaches its own children but not its siblings. An
// inactive node ends the walk for all below it.
void Snapshot::walk(Node& node, Inherited state, bool isRoot) {
    if (!node.activeInHierarchy()) return;
    // An enabled canvas inside another has its own turn in `take`; going into it here would list
    // its nodes twice and ignore its sort order.
    if (!isRoot && node.get<Canvas>() && node.get<Canvas>()->isActiveAndEnabled()) return;
    for (const auto& component : node.components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->isActiveAndEnabled()) element->passDown(state);
    }
    list.push_back({&node, state});
    for (int i = 0; i < node.childCount(); ++i) walk(node.child(i), state, false);
}

bool Snapshot::isLive(const Control& control) {
    return control.isActiveAndEnabled();
}

Node* Snapshot::hit(Vec2 pixels) const {
    // Parents are listed before their children, so going backwards tries children first.
    for (auto each = list.rbegin(); each != list.rend(); ++each) {
        const Inherited& state = each->state;
        if (!state.blocksPointer || !state.clip.contains(pixels)) continue;
        Node& node = *each->node;
        bool stops = false;
        for (const auto& component : node.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            auto* control = dynamic_cast<Control*>(component.get());
            // A control stops the pointer even without a graphic, over the whole of its own
            // rectangle.
            if ((graphic && graphic->isActiveAndEnabled() && graphic->blocksPointer) ||
                (control && control->isActiveAndEnabled())) {
                stops = true;
                break;
            }
        }
        if (!stops) continue;
        RectTransform* rect = node.get<RectTransform>();
        if (!rect) continue;
        const std::optional<Vec2> local = rect->screenToLocal(pixels);
        if (local && rect->rect().contains(*local)) return &node;
    }
    return nullptr;
}

}  // namespace engine::ui
