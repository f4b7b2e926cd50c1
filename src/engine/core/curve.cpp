/*
 * Evaluates curves through given points, and the standard easings. A curve from the constructor
 * has a slope for each key and bends between them; one from `linear` has no slopes, which tells
 * the evaluation to go straight. Keys must be in ascending order of x, because the span is found
 * by binary search. Each easing family supplies only its "in" form, from which the others are
 * worked out.
 */
#include "engine/core/curve.h"

namespace engine {
namespace {

float bounceIn(float t) {
    // Four parabolic hops, each half as long and a quarter as high as the one after it.
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float half) {
        // A parabola that peaks at `half` squared and is zero at `middle` plus or minus `half`, so
        // neighbouring hops meet at zero, at x = 1, 2 and 2.5.
        return half * half - (x - middle) * (x - middle);
    };
    return x < 1      ? hop(0, 1)
           : x < 2    ? hop(1.5f, 0.5f)
           : x < 2.5f ? hop(2.25f, 0.25f)
                      : hop(2.625f, 0.125f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms mirror it.
constexpr float (*easeIn[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * pi / 0.3f); },
    bounceIn,
};

}  // namespace

Curve::Curve(std::vector<Vec2> points) : keys(std::move(points)), slopes(keys.size(), 0) {
    // Two keys at the same x count as flat, which avoids dividing by zero.
    const auto slope = [](Vec2 a, Vec2 b) { return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0; };
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = slope(keys[i - 1], keys[i]), after = slope(keys[i], keys[i + 1]);
        // The harmonic mean leans to the gentler side, 1 and 3 giving 1.5, so the curve does not
        // overshoot its keys. At a peak, a dip or an end the slope stays 0.
        if (before * after > 0) slopes[i] = 2 * before * after / (before + after);
    }
}

Curve Curve::linear(std::vector<Vec2> points) {
    Curve curve;
    curve.keys = std::move(points);
    return curve;
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // Put as a negation so that a NaN gets the first key's value and does not reach the search.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    // The tests above leave a time strictly inside the keys, so there is a key on both sides and
    // the span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
    const Vec2 a = next[-1], b = *next;
    const float span = b.x - a.x, t = (time - a.x) / span;
    if (slopes.empty()) return lerp(a.y, b.y, t);
    const auto i = std::size_t(next - keys.begin());
    // A cubic Hermite: the smooth step has flat ends, and the rest adds the slopes without moving
    // the ends. From (0, 0) to (1, 1) with slopes 0 and 1, the middle is 0.5 - 0.125 = 0.375.
    return smoothStep(a.y, b.y, t) + span * t * (1 - t) * (slopes[i - 1] * (1 - t) - slopes[i] * t);
}

float eased(Ease ease, float t) {
    t = clamp01(t);
    // The ends are returned exactly, as some formulas miss them: the exponential one gives 2^-10
    // at 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    const int index = int(ease) - int(Ease::InSine);
    // Relies on `Ease` listing in, out and in-out for each family in turn: index 4 is family 1,
    // the square, in its "out" form, so 0.5 gives 1 - 0.25 = 0.75.
    const auto in = easeIn[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
