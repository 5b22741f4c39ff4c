// The geometry of colliders: where one stands in the world, and how far a point or a ray is from it.
#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace throng::physics {

enum class ShapeKind { Box, Sphere, Capsule, Cylinder };

/// A collider's form in its node's space.
struct Outline {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};
    Vec3 half{0};  ///< Half the size. A round form has its radius in x and z and half its height in y.
    Axis axis = Axis::Y;

    bool operator==(const Outline&) const = default;
};

struct Surface {
    float distance = 0;  ///< Negative inside.
    Vec3 normal = kUp;   ///< Outward.
};

/// An outline placed and scaled. Capsules and cylinders run along their own y.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 half{0};

    static Shape Place(const Outline& outline, const Node& node);

    float Radius() const { return half.x; }
    Bounds Box() const;
    Surface Nearest(Vec3 point) const;
    /// Where `ray` first comes within `thickness` of the shape; nothing if it starts there.
    std::optional<Surface> Cast(const Ray& ray, float reach, float thickness = 0) const;
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

inline Bounds Padded(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x + v.y + v.z);
}

}  // namespace throng::physics
