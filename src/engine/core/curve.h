#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A value over time, through keys given as {time, value} in time order. It holds its first and
/// last values outside them; an empty curve is 0.
class Curve {
public:
    Curve() = default;
    /// Smooth: it never overshoots a key, and is flat at both ends.
    Curve(std::initializer_list<Vec2> points) : Curve(std::vector<Vec2>(points)) {}
    explicit Curve(std::vector<Vec2> points);
    /// Straight lines from key to key.
    static Curve linear(std::vector<Vec2> points);

    float evaluate(float time) const;

private:
    std::vector<Vec2> keys;
    std::vector<float> slopes;  // one a key; none for a linear curve
};

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps 0..1 to 0..1; the back and elastic easings overshoot on the way.
float eased(Ease ease, float t);

}  // namespace engine
