// Vectors, rotations and colours. The world is left-handed: x right, y up, z forward, down the road.
// Angles are degrees; a positive turn about x pitches down, about y turns right.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

namespace throng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Hue in degrees; saturation and value from 0 to 1.
    static Color Hsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Mixed with white or black by `amount`, from 0 to 1.
    Color Lighter(float amount) const;
    Color Darker(float amount) const;

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box round this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Of length 1, or zero when the vector is too short to have a direction.
Vec3 Normalized(Vec3 v);
/// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

/// `t` is not clamped.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
Color Lerp(Color a, Color b, float t);
/// The short way round, normalised.
Quat Lerp(Quat a, Quat b, float t);

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

/// Steps toward `to` by at most `step` and never past it. For floats and vectors.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// To the nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(double v) {
    return static_cast<int>(std::lrint(v));
}

/// The sum, held at the ends of int rather than wrapping: a count read from a damaged save may stand at either end.
inline constexpr int AddClamped(int a, int b) {
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace throng
