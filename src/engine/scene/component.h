#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

namespace engine {

class Node;

/// A behaviour or a look carried by a node. Its routines, delayed calls, tweens and subscriptions
/// end with it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& original) : Object(original), isEnabled(original.isEnabled) {}

    /// Not yet available in the constructor.
    Node& node() const { return *owner; }

    bool enabled() const { return isEnabled; }
    void enabled(bool on);
    /// Between `onEnable` and `onDisable`.
    bool isActiveAndEnabled() const { return isLive; }

    /// Runs the routine up to its first wait. Deactivating the node stops it; on an inactive node
    /// it does not start, with a warning.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Calls after `delay` seconds of scaled time, even if the node is inactive by then. `name` (a
    /// literal) is only for cancelling.
    void invoke(std::function<void()> action, float delay, std::string_view name = {});
    template <class Self>
    void invoke(void (Self::*method)(), float delay, std::string_view name = {}) {
        invoke([self = static_cast<Self*>(this), method] { (self->*method)(); }, delay, name);
    }
    /// Cancels the delayed calls of that name, or all of them.
    void cancelInvoke(std::string_view name = {});

    Tween& tween(float duration, Tween::Apply apply);
    void cancelTweens();

    /// Subscribes until this component is next disabled; call it in `onEnable`. The handler is a
    /// method or a lambda, and takes the event's arguments or none.
    template <class... Args, class Self, class Result, class... Params>
    void listen(Event<Args...>& event, Result (Self::*method)(Params...)) {
        event.addTemporary(static_cast<Self*>(this), method);
    }
    template <class... Args, class Handler>
    void listen(Event<Args...>& event, Handler handler) {
        event.addTemporary(this, std::move(handler));
    }

protected:
    /// Once, when the node is first active, whether or not the component is enabled. The builder
    /// has finished the whole tree by then.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first `update` while enabled.
    virtual void start() {}
    // These two take the component off their phase's list, so an override must not call them.
    virtual void update() { wantsUpdate = false; }
    virtual void lateUpdate() { wantsLateUpdate = false; }
    virtual void onDisable() {}
    /// Only after an `awake`.
    virtual void onDestroy() {}
    virtual void onParentChanged() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    /// Within a phase lower priorities run first, and equals in the order of creation.
    virtual int priority() const { return 0; }

private:
    friend class Cloner;
    friend class Node;
    friend class Scheduler;
    friend class World;

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    /// Brings the callbacks in line with the node's and the component's switches.
    void refresh();
    void call(void (Component::*callback)());

    Node* owner = nullptr;
    Copier copier = nullptr;  // none for a class that cannot be copied
    std::uint64_t serial = 0;
    bool isEnabled = true, isLive = false, isAwake = false, isStarted = false, isEnding = false;
    bool wantsUpdate = true, wantsLateUpdate = true;
    bool listedForUpdate = false, listedForLateUpdate = false;
};

/// Removes the component at the end of the frame.
void destroy(Component& component);

}  // namespace engine
