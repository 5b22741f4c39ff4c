/*
 * Turns a collider's outline and its node's transform into a world shape, and measures distances
 * from it. Shape::Place folds all scale into the half sizes, so the nearest-point functions work
 * in an unscaled local frame with y as the long axis, and their distances hold in the world. Cast
 * is built on Nearest alone and needs no code of its own for each kind, but it relies on every
 * kind being convex.
 */
#include "engine/physics/shape.h"

namespace throng::physics {
namespace {

constexpr float kCastTolerance = 1e-4f;
constexpr int kMostCastSteps = 24;

Surface NearestOnBall(Vec3 point, float radius) {
    const float length = glm::length(point);
    // At the very center all directions are equally near; a fixed one avoids dividing by zero.
    return {length - radius, length > 0 ? point / length : kRight};
}

Surface NearestOnBox(Vec3 point, Vec3 half) {
    const Vec3 outside = point - glm::clamp(point, -half, half);
    if (const float length = glm::length(outside); length > 0) return {length, outside / length};

    // Inside, the nearest face is the one at the least depth, and ties go to y, then x. With
    // halves of 1, the point (0.5, 0, 0) has depths (0.5, 1, 1) and gives a distance of -0.5 along
    // +x.
    const Vec3 depth = half - glm::abs(point);
    const int axis = depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
    Vec3 normal{0};
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {-depth[axis], normal};
}

/// A cylinder is a rectangle swept round its axis.
Surface NearestOnCylinder(Vec3 point, Vec3 half) {
    // A ball of radius 0 yields the distance from the axis and the direction away from it. The
    // infinite half in z keeps that side from ever being the nearest. With radius 1, a point 3
    // from the axis at mid-height is 3 - 1 = 2 away.
    const Surface radial = NearestOnBall({point.x, 0, point.z}, 0);
    const Surface flat = NearestOnBox({radial.distance, point.y, 0}, {half.x, half.y, kInfinity});
    return {flat.distance, radial.normal * flat.normal.x + kUp * flat.normal.y};
}

Surface NearestOnCapsule(Vec3 point, Vec3 half) {
    // The spine is what remains between the caps' centers. Place keeps the half height at or above
    // the radius, so it is never negative, as std::clamp requires.
    const float spine = half.y - half.x;
    return NearestOnBall(point - kUp * std::clamp(point.y, -spine, spine), half.x);
}

}  // namespace

Shape Shape::Place(const Outline& outline, const Node& node) {
    const Mat4& matrix = node.WorldMatrix();
    Vec3 scale{glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
    const Vec3 position = node.ToWorld(outline.center);
    const Vec3 half = glm::abs(outline.half);
    if (outline.kind == ShapeKind::Sphere) {
        return {outline.kind, position, kNoRotation, half * std::max({scale.x, scale.y, scale.z})};
    }
    Quat rotation = node.Rotation();
    if (outline.kind == ShapeKind::Box) return {outline.kind, position, rotation, half * scale};

    // The long side is always y, so the scales trade places and the rotation lays y along the
    // chosen axis. Which way it points does not matter, for these forms are the same at both ends.
    if (outline.axis == Axis::X) {
        std::swap(scale.x, scale.y);
        rotation *= AngleAxis(90, kForward);
    } else if (outline.axis == Axis::Z) {
        std::swap(scale.z, scale.y);
        rotation *= AngleAxis(90, kRight);
    }
    const float radius = half.x * std::max(scale.x, scale.z);
    // A capsule shorter than its two caps becomes a ball: radius 0.5 with a half height of 0.3 is
    // raised to 0.5.
    const float least = outline.kind == ShapeKind::Capsule ? radius : 0;
    return {outline.kind, position, rotation, {radius, std::max(half.y * scale.y, least), radius}};
}

Bounds Shape::Box() const {
    if (kind == ShapeKind::Sphere) return {position - half, position + half};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned half axis adds its extent along the world axes. A cube with halves of 1, turned
    // 45 degrees about y, reaches 0.707 + 0.707 = 1.414 in x.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {position - reach, position + reach};
}

Surface Shape::Nearest(Vec3 point) const {
    if (kind == ShapeKind::Sphere) return NearestOnBall(point - position, Radius());
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    const Surface found = kind == ShapeKind::Box       ? NearestOnBox(local, half)
                          : kind == ShapeKind::Capsule ? NearestOnCapsule(local, half)
                                                       : NearestOnCylinder(local, half);
    return {found.distance, rotation * found.normal};
}

// A convex shape lies wholly behind the plane through its nearest point, so the ray can jump to that plane. A flat
// face is met exactly, a round one in a few jumps.
std::optional<Surface> Shape::Cast(const Ray& ray, float reach, float thickness) const {
    Surface nearest = Nearest(ray.origin);
    if (nearest.distance <= thickness) return std::nullopt;
    float travelled = 0;
    for (int step = 0; step < kMostCastSteps; ++step) {
        // How much of each unit along the ray goes straight towards the plane. At zero or less the
        // ray never crosses it, so it misses all that lies behind. With a distance of 3, a
        // thickness of 1 and an approach of 0.5, the jump is (3 - 1) / 0.5 = 4. The negated tests
        // also end the search on NaN.
        const float approach = -glm::dot(nearest.normal, ray.direction);
        if (!(approach > 0)) return std::nullopt;
        travelled += (nearest.distance - thickness) / approach;
        if (!(travelled <= reach)) return std::nullopt;
        const Surface next = Nearest(ray.At(travelled));
        if (next.distance - thickness <= kCastTolerance) {
            // A box without thickness has two faces in one place: keep the one that the ray came from.
            return Surface{travelled, glm::dot(next.normal, ray.direction) < 0 ? next.normal : nearest.normal};
        }
        nearest = next;
    }
    return std::nullopt;
}

}  // namespace throng::physics
