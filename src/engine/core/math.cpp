#include "engine/core/math.h"

#include <limits>

namespace engine {

Quat lerp(Quat from, Quat to, float t) {
    t = clamp01(t);
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3{0};
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), normalized(axis));
}

Quat euler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) * 0.5f;
    const Vec3 s = glm::sin(half), c = glm::cos(half);
    return Quat{c.y, 0, s.y, 0} * Quat{c.x, s.x, 0, 0} * Quat{c.z, 0, 0, s.z};
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 radians{std::atan2(-m[2][1], cosX), 0, 0};
    if (cosX > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down, y and z turn about the same axis
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const auto wrap = [](float angle) {
        return angle < -1e-4f ? angle + 360 : std::max(angle, 0.f);
    };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{0}) return noRotation;
    Vec3 x = normalized(glm::cross(up, z));
    if (x == Vec3{0}) x = normalized(glm::cross(Vec3{z.y, z.z, -z.x}, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Mat4 transformMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    return {Vec4{r[0] * scale.x, 0}, Vec4{r[1] * scale.y, 0}, Vec4{r[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace engine
