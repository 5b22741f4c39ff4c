// Bodies, colliders, hinges and rays. Bullet simulates them, except for the spheres of a crowd (frozen in height and
// rotation), which take a much cheaper planar path behind the same interface.
//
// A collider belongs to the rigid body on its node or nearest ancestor; without one it is scenery, which code and
// animation may still move. Contacts are queued and delivered after the step, through the hooks of Component.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace throng {

namespace physics {
struct BodyState;
struct ColliderState;
struct HingeState;
struct Outline;
}  // namespace physics

enum class ForceMode {
    Force,           ///< For one step, divided by the mass.
    Acceleration,    ///< For one step.
    Impulse,         ///< At once, divided by the mass.
    VelocityChange,  ///< At once.
};

/// World axes along or about which the simulation does not move a body. Code still may.
enum Freeze : unsigned {
    kFreezeNothing = 0,
    kFreezeX = 1,
    kFreezeY = 2,
    kFreezeZ = 4,
    kFreezeRotationX = 8,
    kFreezeRotationY = 16,
    kFreezeRotationZ = 32,
    kFreezePosition = kFreezeX | kFreezeY | kFreezeZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

/// Every public field here and on the colliders may change at any time; it takes effect at the next step.
/// A body that is disabled, deactivated or pooled comes to rest.
class RigidBody : public Component {
public:
    float mass = 1;
    float drag = 0;  ///< Each step, velocity *= max(0, 1 - drag * step).
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  ///< Moved only by its transform; it still pushes others.
    unsigned constraints = kFreezeNothing;
    Vec3 velocity{0};         ///< In the world; a moving parent adds none.
    Vec3 angularVelocity{0};  ///< Radians a second.

    RigidBody();
    ~RigidBody() override;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<physics::BodyState> state;
};

struct PhysicsMaterial {
    float friction = 0.6f;  ///< Of two that meet, the geometric mean counts.
    float bounciness = 0;   ///< Of two that meet, the larger counts.
};

/// Sizes are in the node's space and follow its scale.
class Collider : public Component {
public:
    Vec3 center{0};
    bool isTrigger = false;
    PhysicsMaterial material;
    LayerMask meets = kAllLayers;  ///< Two colliders touch only when each meets the other's layer.

    ~Collider() override;

    Collider& AsTrigger() {
        isTrigger = true;
        return *this;
    }
    bool HasTag(std::string_view tag) const { return node().HasTag(tag); }
    RigidBody* AttachedBody() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Vec3 center);

private:
    friend struct physics::ColliderState;
    virtual physics::Outline Describe() const = 0;

    std::unique_ptr<physics::ColliderState> state;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {});
    Vec3 size;

private:
    physics::Outline Describe() const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {});
    float radius;

private:
    physics::Outline Describe() const override;
};

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    /// `height` includes both caps.
    CapsuleCollider(float radius, float height, Vec3 center = {}, Axis axis = Axis::Y);
    float radius;
    float height;
    Axis axis;

private:
    physics::Outline Describe() const override;
};

class CylinderCollider : public Collider {
public:
    CylinderCollider(float radius, float height, Vec3 center = {}, Axis axis = Axis::Y);
    float radius;
    float height;
    Axis axis;

private:
    physics::Outline Describe() const override;
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Pointing away from `other`.
};

/// Joins the rigid body on its node to another, or to the world, as they stand at the first step.
class HingeJoint : public Component {
public:
    Handle<RigidBody> connectedBody;
    Vec3 anchor{0};  ///< In the node's space, as is the axis.
    Vec3 axis = kRight;
    std::optional<Vec2> limits;    ///< The least and the greatest angle, in degrees.
    float breakForce = kInfinity;  ///< A greater load destroys the joint; 0 breaks it at the next step.

    HingeJoint();
    ~HingeJoint() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<physics::HingeState> state;
};

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit, triggers included, with every collider where its node is now. A ray does not hit a collider
/// that it starts in.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers, float reach = kInfinity);
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = kAllLayers, float reach = kInfinity);
/// The colliders that reach into a sphere, triggers included.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

/// For the engine: simulates one step, then delivers its contacts.
void Step();

/// For the engine, while it draws. Frames and steps do not keep pace, so as long as one of these lives, each body
/// stands part of the way through its last step's motion. Game code never sees those poses.
class SmoothedPoses {
public:
    /// `progress` is the part of a step, from 0 to 1, that has gone by since the last one.
    explicit SmoothedPoses(float progress);
    ~SmoothedPoses();
    SmoothedPoses(const SmoothedPoses&) = delete;
    SmoothedPoses& operator=(const SmoothedPoses&) = delete;

private:
    struct TruePose {
        Handle<Node> node;
        Vec3 position;
        Quat rotation;
    };
    std::vector<TruePose> shifted;
};

}  // namespace physics
}  // namespace throng
