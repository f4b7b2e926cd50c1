/*
 * Keeps the list of enabled drawables, each knowing its index there, so that leaving needs no
 * search.
 */
#include "engine/render/drawable.h"

#include "engine/core/static.h"

namespace engine::render {
namespace {

Static<std::vector<Drawable*>> enabledDrawables;

}  // namespace

const std::vector<Drawable*>& Drawable::all() {
    return enabledDrawables;
}

void Drawable::onEnable() {
    slot = enabledDrawables->size();
    enabledDrawables->push_back(this);
}

void Drawable::onDisable() {
    std::vector<Drawable*>& list = enabledDrawables;
    // The last one takes this one's place.
    list[slot] = list.back();
    // Must precede `pop_back`; when this one is itself last, both steps change nothing.
    list[slot]->slot = slot;
    list.pop_back();
}

}  // namespace engine::render
