/*
 * Turns a component's switches into callbacks and hands its routines, delayed calls and tweens to
 * the world's scheduler. Changes to the component or its node meet in refresh, which compares the
 * wanted state with isLive and acts on a difference. Callbacks go through call, which logs a
 * std::exception so that the caller carries on.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {

void Component::enabled(bool on) {
    isEnabled = on;
    if (isAwake) refresh();
}

void Component::refresh() {
    // An ending component that is still live goes on, to get its onDisable; one that is not live
    // must not wake.
    if (isEnding && !isLive) return;
    if (!isAwake) {
        // A deferred component stays not awake, so a later refresh can wake it.
        if (!owner->activeInHierarchy() || World::current().deferWaking(*this)) return;
        // Set before the callback, so that switching enabled inside awake does not run awake
        // again.
        isAwake = true;
        call(&Component::awake);
    }
    // Worked out after awake, which may have changed these switches.
    const bool shouldLive = isEnabled && !isEnding && owner->activeInHierarchy();
    if (shouldLive == isLive) return;
    isLive = shouldLive;
    if (isLive) {
        World::current().enlist(*this);
        call(&Component::onEnable);
    } else {
        endTemporarySubscriptions();
        call(&Component::onDisable);
    }
}

void Component::call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& failure) {
        Log::error("{} on {}: {}", typeName(typeid(*this)), owner->path(), failure.what());
    }
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner->activeInHierarchy()) {
        Log::warning("{} cannot start a routine: {} is inactive", typeName(typeid(*this)),
                     owner->path());
        return {};
    }
    return World::current().scheduler.start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    World::current().scheduler.stopRoutines(*this);
}

void Component::invoke(std::function<void()> action, float delay, std::string_view name) {
    World::current().scheduler.delay(*this, std::move(action), delay, name);
}

void Component::cancelInvoke(std::string_view name) {
    World::current().scheduler.cancelCalls(*this, name);
}

Tween& Component::tween(float duration, Tween::Apply apply) {
    return World::current().scheduler.add(
        std::make_unique<Tween>(*this, duration, std::move(apply)));
}

void Component::cancelTweens() {
    World::current().scheduler.cancelTweens(*this);
}

void destroy(Component& component) {
    World::current().destroyLater(component);
}

}  // namespace engine
