/*
 * Gathers elements whose layout is out of date and arranges them in rounds until none is waiting
 * or the rounds run out. An element waits at most once, held by its flag, and what an `arrange`
 * asks for goes into the next round. The `passDown` overrides narrow the state that reaches
 * whatever lies below a node.
 */
#include "engine/ui/element.h"

#include "engine/core/static.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Static<std::vector<Ref<Element>>> awaiting;
Static<bool> settling;

/// Past this many rounds, layouts that keep asking again are left for the next frame.
constexpr int mostSettlingRounds = 16;

int depthOf(const Node& node) {
    int depth = 0;
    for (const Node* above = node.parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

RectTransform& Element::rect() const {
    if (!knownRect) knownRect = &rectOf(node());
    return *knownRect;
}

void Element::requestArrange() {
    if (awaitsArrange) return;
    awaitsArrange = true;
    awaiting->emplace_back(this);
}

void Element::settleLayouts() {
    // A call made from inside an `arrange` returns here, so rounds never nest.
    if (*settling || awaiting->empty()) return;
    settling = true;
    for (int round = 0; round < mostSettlingRounds && !awaiting->empty(); ++round) {
        std::vector<std::pair<int, Ref<Element>>> batch;
        for (Ref<Element>& each : *awaiting) {
            if (each) batch.emplace_back(depthOf(each->node()), each);
        }
        awaiting->clear();
        // The deepest first, so that a layout that fits its children finds them settled.
        std::ranges::stable_sort(batch, std::greater{}, &std::pair<int, Ref<Element>>::first);
        for (auto& [depth, element] : batch) {
            // An earlier `arrange` in this batch may have destroyed it.
            if (!element) continue;
            // Cleared before the call, so that `arrange` can ask again, and for disabled elements
            // too, whose later requests would otherwise be dropped.
            element->awaitsArrange = false;
            if (element->isActiveAndEnabled()) element->arrange();
        }
    }
    settling = false;
}

void Mask::passDown(Inherited& state) const {
    state.clip = state.clip.overlap(rect().screenRect());
}

void CanvasGroup::passDown(Inherited& state) const {
    // Nested groups multiply: 0.5 within 0.5 gives 0.25.
    state.tint.a *= opacity;
    state.interactable = state.interactable && interactable;
    state.blocksPointer = state.blocksPointer && blocksPointer;
}

}  // namespace engine::ui
