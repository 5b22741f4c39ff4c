// What the simulation keeps about each running body, collider and hinge. Private to this folder.
#pragma once

#include <unordered_map>

#include "engine/core/roster.h"
#include "engine/physics/shape.h"

namespace throng::physics {

/// Given out in rising order, anew at each enabling; 0 while disabled. Everything is ordered by it, never by address.
using Id = uint64_t;

/// Who moves a body in this step.
enum class Motion {
    Kinematic,  ///< Only game code.
    Free,       ///< It has nothing solid to meet, so it is simply integrated.
    Planar,     ///< The crowd solver.
    Dynamic,    ///< Bullet.
};

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    static Pose Of(const Node& node) { return {node.Position(), node.Rotation()}; }
    static Pose LocalOf(const Node& node) { return {node.LocalPosition(), node.LocalRotation()}; }
    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

struct BodyState {
    RigidBody& body;
    Id id = 0;
    RosterSlot slot;

    Vec3 force{0}, acceleration{0};
    Vec3 torque{0}, angularAcceleration{0};
    Vec3 lastPull{0};     ///< A crowd sphere's acceleration in the step before.
    float pullShare = 1;  ///< How much of its pull a crowd sphere feels.

    Motion motion = Motion::Kinematic;
    std::vector<ColliderState*> solids;  ///< Good for this step only.
    bool hinged = false;
    Pose before, after;  ///< The local pose on either side of the last step.

    float Mass() const;
    /// The forces of this step, with gravity.
    Vec3 Acceleration() const;
    /// What drag leaves of the velocity, and of the angular velocity, in one step.
    float Damping() const;
    float AngularDamping() const;
    /// 1 for each axis that is not frozen, else 0.
    Vec3 FreeAxes() const;
    Vec3 FreeTurns() const;
    void ClearForces();
};

struct ColliderState {
    /// All that decides whom a collider meets, apart from its place.
    struct Traits {
        bool isTrigger = false;
        LayerMask layer = 0;
        LayerMask meets = 0;
        unsigned hooks = 0;  ///< The contact hooks that anyone has on its node or its body's.
        Id body = 0;

        bool operator==(const Traits&) const = default;
    };

    Collider& collider;
    Id id = 0;
    RosterSlot slot;

    Outline outline;
    Shape shape;
    Bounds bounds;
    unsigned poseStamp = 0;
    bool placed = false;
    Traits traits;
    bool changed = true;               ///< In place, form or traits, since the last step.
    std::optional<Vec3> lastPosition;  ///< At the end of the last step.
    BodyState* body = nullptr;         ///< Good for this step only.
    Handle<Node> bodyNode;
    unsigned bodyEpoch = 0;

    static ColliderState& Of(const Collider& collider) { return *collider.state; }
    Shape ShapeNow() const { return Shape::Place(Describe(), collider.node()); }
    Outline Describe() const { return collider.Describe(); }
    /// Brings the shape and bounds up to date with the node.
    void Place();

    bool Hears(unsigned hooks) const { return traits.hooks & hooks; }
    bool Meets(const ColliderState& other) const {
        return (traits.meets & other.traits.layer) && (other.traits.meets & traits.layer) &&
               (!body || body != other.body);
    }
    /// The way from where the last step left it, unless that is so long that it was put here and did not travel.
    Vec3 Travel() const;
};

inline constexpr unsigned kAnyTriggerHook = Component::kTriggerHooks | Component::kTriggerStayHook;
inline constexpr unsigned kAnyCollisionHook = Component::kCollisionHooks | Component::kCollisionStayHook;
/// Solids this near each other are in contact.
inline constexpr float kContactGap = 0.02f;

struct HingeState {
    HingeJoint& joint;
    Id id = 0;
    RosterSlot slot;

    BodyState* body = nullptr;  ///< These two are good for this step only.
    BodyState* other = nullptr;
    float load = 0;  ///< The greatest force that it bore in the last step.
};

/// Everything that is running, in order of id.
struct Registry {
    Roster<BodyState> bodies;
    Roster<ColliderState> colliders;
    Roster<HingeState> hinges;
    std::unordered_map<const Node*, BodyState*> bodyByNode;
    unsigned bodyEpoch = 1;  ///< Rises whenever a body comes or goes.
    Id lastId = 0;

    BodyState* BodyOn(const Node& node) const;
    /// Reads a collider's node, body and fields for the coming step.
    void Refresh(ColliderState& state) const;
};

}  // namespace throng::physics
