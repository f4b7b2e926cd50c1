#pragma once

// Left-handed: x right, y up, z forward. Angles are degrees, applied about z, then x, then y.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr Quat noRotation{1, 0, 0, 0};

/// Components from 0 to 1, in display (sRGB) values; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above; alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }
};

/// A colour written as 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255,
            alpha};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0};
}

constexpr float clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float clamp01(float value) {
    return clamp(value, 0, 1);
}

/// Every interpolation clamps its factor to 0..1.
constexpr float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}
constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t),
            lerp(from.a, to.a, t)};
}
/// Normalised blend along the shorter way.
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);

/// Where `value` lies between the two, as 0..1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// `value` wrapped into 0..length.
inline float repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}
/// The zero vector stays zero.
Vec3 normalized(Vec3 vector);

/// These saturate at the ends of int, and give 0 for NaN. Halves round to the even neighbour.
int truncateToInt(double value);
inline int roundToInt(double value) {
    return truncateToInt(std::nearbyint(value));
}
inline int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}
inline int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}

Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) {
    return euler(Vec3{x, y, z});
}
/// Each angle in 0..360.
Vec3 eulerAngles(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Mat4 transformMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

}  // namespace engine
