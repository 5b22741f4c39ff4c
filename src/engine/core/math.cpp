/*
 * Does the arithmetic for colours, boxes, rotations and angles. Euler and EulerAngles are a pair
 * and must agree on the order of turns and the signs. Normalized gives zero for a vector without
 * direction, which AngleAxis and LookRotation answer with no rotation.
 */
#include "engine/core/math.h"

namespace throng {
namespace {

constexpr float kTiny = 1e-5f;

float Wrapped(float degrees) {
    const float turn = std::fmod(degrees, 360.0f);
    const float positive = turn < 0 ? turn + 360 : turn;
    // A tiny negative angle plus 360 rounds to 360 itself, so whatever lies within a thousandth of
    // a full turn becomes 0.
    return positive > 360 - 1e-3f ? 0 : positive;
}

}  // namespace

Color Color::Hsv(float hue, float saturation, float value) {
    // The three channels share one curve, shifted by `offset`. At hue 120, k is 1 for red, 5 for
    // green and 3 for blue, so green gets the full value and the others value * (1 - saturation).
    const auto channel = [&](float offset) {
        const float k = std::fmod(offset + Wrapped(hue) / 60, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

Color Color::Lighter(float amount) const {
    return Lerp(*this, kWhite.WithAlpha(a), amount);
}

Color Color::Darker(float amount) const {
    return Lerp(*this, kBlack.WithAlpha(a), amount);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinite corners of an empty box would give a centre that is not a number.
    if (IsEmpty()) return *this;
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest reach of any corner: a cube of side 1 turned 45 degrees
    // about y reaches 0.707 along x and z, not 0.5.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The level length of the turned z axis is never negative, so pitch comes out between straight
    // up and straight down. Euler of (100, 0, 0) therefore returns as (80, 180, 180), the same
    // rotation.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are one turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {Wrapped(degrees.x), Wrapped(degrees.y), Wrapped(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes. The part of kRight square to z then
    // serves as x, or that of kForward when z lies too near kRight.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? kRight : kForward, z)));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vec3(0);
}

float DeltaAngle(float from, float to) {
    // The remainder goes to the nearest whole turn: from 350 to 10 is -340, which gives 20.
    return std::remainder(to - from, 360.0f);
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
    // A quaternion and its negative are the same rotation; flipping one picks the shorter way.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace throng
