// The components of physics.h. They only sign in and out; each step reads their fields afresh.
#include "engine/core/per_run.h"
#include "engine/physics/state.h"
#include "engine/time/clock.h"

namespace throng {
namespace {

using physics::Outline;
using physics::Registry;
using physics::ShapeKind;

// Each sign-in takes a fresh id, so whoever kept the old one, as BulletBody does, can tell that
// the state has left and come back. The roster works with state.slot, which SignOut needs to leave
// again.
template <class State>
void SignIn(Roster<State>& roster, State& state) {
    state.id = ++PerRun<Registry>().lastId;
    roster.Join(state, state.slot);
}

template <class State>
void SignOut(Roster<State>& roster, State& state) {
    state.id = 0;
    roster.Leave(state.slot);
}

}  // namespace

RigidBody::RigidBody() : state(std::make_unique<physics::BodyState>(physics::BodyState{*this})) {}
// Defined here, where BodyState is complete, as the unique_ptr needs in order to delete it.
RigidBody::~RigidBody() = default;

// Force and Acceleration gather in the state for the step to apply, while the other two change
// velocity at once: an impulse of 10 on a mass of 2 adds 5. A kinematic body ignores all four.
void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: state->force += force; break;
        case ForceMode::Acceleration: state->acceleration += force; break;
        case ForceMode::Impulse: velocity += force / state->Mass(); break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

// An impulse is stored as the torque that yields it over one step, as LoadMotion multiplies by
// kStep: if the step were 0.02 s, an impulse of 1 would be kept as 50, and 50 * 0.02 gives 1
// again.
void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: state->torque += torque; break;
        case ForceMode::Acceleration: state->angularAcceleration += torque; break;
        // Only the step knows the inertia.
        case ForceMode::Impulse: state->torque += torque / clock::kStep; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void RigidBody::OnEnable() {
    auto& registry = PerRun<Registry>();
    SignIn(registry.bodies, *state);
    registry.bodyByNode[&node()] = state.get();
    // Changes with every sign-in and sign-out, so a different value shows that the set of bodies
    // is not the same.
    ++registry.bodyEpoch;
}

void RigidBody::OnDisable() {
    auto& registry = PerRun<Registry>();
    SignOut(registry.bodies, *state);
    // Another body enabled later on the same node has replaced the entry, which must then stay.
    if (registry.BodyOn(node()) == state.get()) registry.bodyByNode.erase(&node());
    ++registry.bodyEpoch;
    // A body that is enabled again starts from rest, without forces gathered earlier.
    velocity = angularVelocity = state->lastPull = Vec3(0);
    state->ClearForces();
    state->before = state->after;
}

Collider::Collider(Vec3 center)
    : center(center), state(std::make_unique<physics::ColliderState>(physics::ColliderState{*this})) {}
Collider::~Collider() = default;

RigidBody* Collider::AttachedBody() const {
    return node().FindInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    return state->ShapeNow().Box();
}

void Collider::OnEnable() {
    SignIn(PerRun<Registry>().colliders, *state);
    // Drops what was noted about its place before it was switched off.
    state->placed = false;
    state->lastPosition.reset();
}

void Collider::OnDisable() {
    SignOut(PerRun<Registry>().colliders, *state);
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider(center), size(size) {}

Outline BoxCollider::Describe() const {
    return {ShapeKind::Box, center, size * 0.5f};
}

SphereCollider::SphereCollider(float radius, Vec3 center) : Collider(center), radius(radius) {}

Outline SphereCollider::Describe() const {
    return {ShapeKind::Sphere, center, Vec3(radius)};
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center, Axis axis)
    : Collider(center), radius(radius), height(height), axis(axis) {}

// height is the full length, caps included, and half.y runs along it whichever axis is chosen:
// radius 0.5 and height 2 give (0.5, 1, 0.5).
Outline CapsuleCollider::Describe() const {
    return {ShapeKind::Capsule, center, {radius, height / 2, radius}, axis};
}

CylinderCollider::CylinderCollider(float radius, float height, Vec3 center, Axis axis)
    : Collider(center), radius(radius), height(height), axis(axis) {}

Outline CylinderCollider::Describe() const {
    return {ShapeKind::Cylinder, center, {radius, height / 2, radius}, axis};
}

HingeJoint::HingeJoint() : state(std::make_unique<physics::HingeState>(physics::HingeState{*this})) {}
HingeJoint::~HingeJoint() = default;

void HingeJoint::OnEnable() {
    SignIn(PerRun<Registry>().hinges, *state);
    // A load from before the joint was switched off must not count against it now.
    state->load = 0;
}

void HingeJoint::OnDisable() {
    SignOut(PerRun<Registry>().hinges, *state);
}

}  // namespace throng
