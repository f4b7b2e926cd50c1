#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Node;

/// A change spread over time, started by `Component::tween` or one of the functions below and
/// shaped at once: `tweenScale(*this, card, Vec3{2}, 0.5f).ease(Ease::OutBack).unscaled();`.
/// It ends with its owner, but goes on while the owner is inactive.
class Tween : public Object {
public:
    /// Gets the eased progress, from 0 to exactly 1.
    using Apply = std::function<void(float)>;

    Tween(Component& owner, float duration, Apply apply);

    Tween& ease(Ease easing);
    Tween& delay(float seconds);
    /// Runs on real time.
    Tween& unscaled();
    Tween& then(std::function<void()> action);
    void cancel() { over = true; }

private:
    friend class Scheduler;
    void advance();

    Ref<Component> owner;
    Apply apply;
    std::function<void()> onComplete;
    float duration, elapsed = 0;
    Ease easing = Ease::Linear;
    bool onRealTime = false, over = false;
};

/// Each starts from the node's value when the tween is made.
Tween& tweenPosition(Component& owner, Node& node, Vec3 worldPosition, float duration);
Tween& tweenLocalPosition(Component& owner, Node& node, Vec3 position, float duration);
Tween& tweenScale(Component& owner, Node& node, Vec3 scale, float duration);
Tween& tweenLocalRotation(Component& owner, Node& node, Vec3 degrees, float duration);

}  // namespace engine
