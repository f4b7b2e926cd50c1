/*
 * Advances a value from its start to its target over time. The `tween...` functions read the start
 * value when called and hand a setter to `Component::tween`; the scheduler then calls `advance`
 * once per pass until the tween is over.
 */
#include "engine/scene/tween.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Tween& tweenVector(Component& owner, Node& node, void (Node::*set)(Vec3), Vec3 from, Vec3 to,
                   float duration) {
    // The Ref reads as none once the node is gone. The tween then changes nothing but still runs
    // to its end and calls `onComplete`.
    return owner.tween(duration, [=, target = Ref<Node>(node)](float t) {
        if (target) ((*target).*set)(glm::mix(from, to, t));
    });
}

}  // namespace

Tween::Tween(Component& owner, float duration, Apply apply)
    : owner(owner), apply(std::move(apply)), duration(duration) {}

Tween& Tween::ease(Ease newEasing) {
    easing = newEasing;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Time starts below zero: with a delay of 0.5 and a duration of 1, the tween ends after 1.5
    // seconds. This overwrites progress, so call it before the first step.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::unscaled() {
    onRealTime = true;
    return *this;
}

Tween& Tween::then(std::function<void()> action) {
    onComplete = std::move(action);
    return *this;
}

void Tween::advance() {
    elapsed += onRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (elapsed < 0) return;
    const bool complete = elapsed >= duration - 1e-4f;
    // Set before the callbacks, so that one that throws is not run again. A duration of 0
    // completes on its first step past the delay, so the division below is not reached.
    over = complete;
    apply(complete ? 1 : eased(easing, elapsed / duration));
    if (complete && onComplete) onComplete();
}

Tween& tweenPosition(Component& owner, Node& node, Vec3 worldPosition, float duration) {
    return tweenVector(owner, node, &Node::position, node.position(), worldPosition, duration);
}

Tween& tweenLocalPosition(Component& owner, Node& node, Vec3 position, float duration) {
    return tweenVector(owner, node, &Node::localPosition, node.localPosition(), position, duration);
}

Tween& tweenScale(Component& owner, Node& node, Vec3 scale, float duration) {
    return tweenVector(owner, node, &Node::localScale, node.localScale(), scale, duration);
}

Tween& tweenLocalRotation(Component& owner, Node& node, Vec3 degrees, float duration) {
    const Quat from = node.localRotation(), to = euler(degrees);
    return owner.tween(duration, [=, target = Ref<Node>(node)](float t) {
        // `slerp` takes the shorter way: from 0 to 270 degrees about one axis it turns back by 90.
        if (target) target->localRotation(glm::normalize(glm::slerp(from, to, t)));
    });
}

}  // namespace engine
