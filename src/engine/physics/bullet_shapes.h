// Our vectors, poses and shapes as Bullet's.
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

#include "engine/physics/state.h"

namespace throng::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

/// Only the form: the pose is left to the caller.
std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape);
bool Overlap(const Shape& a, const Shape& b);

}  // namespace throng::physics
