/*
 * Builds Bullet forms from our shapes and uses them to test two shapes for overlap without a
 * physics world. Overlap tries the cheap centre tests first and makes temporary forms when those
 * do not settle it.
 */
#include "engine/physics/bullet_shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace throng::physics {

std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape) {
    constexpr float kThinnest = 1e-3f;
    // Keeps flat shapes from degenerating: a half size of 0 becomes 0.001.
    const Vec3 half = glm::max(shape.half, kThinnest);
    switch (shape.kind) {
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(half.x);
        // Bullet wants the distance between the cap centres, not the full height: half sizes (0.5,
        // 1, 0.5) give 2 * (1 - 0.5) = 1.
        case ShapeKind::Capsule: return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
        case ShapeKind::Cylinder: return std::make_unique<btCylinderShape>(ToBullet(half));
        case ShapeKind::Box: break;
    }
    return std::make_unique<btBoxShape>(ToBullet(half));
}

bool Overlap(const Shape& a, const Shape& b) {
    if (a.Nearest(b.position).distance <= 0 || b.Nearest(a.position).distance <= 0) return true;
    const auto first = MakeBulletShape(a);
    const auto second = MakeBulletShape(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    // Both shapes are placed relative to a, which keeps float precision when they lie far from the
    // origin.
    input.m_transformA = ToBullet(Pose{Vec3(0), a.rotation});
    input.m_transformB = ToBullet(Pose{b.position - a.position, b.rotation});
    btPointCollector closest;
    btGjkPairDetector(first.get(), second.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // Touching, at distance 0, counts as overlap; no result counts as apart.
    return closest.m_hasResult && closest.m_distance <= 0;
}

}  // namespace throng::physics
