/*
 * Derives what the solvers need from the public fields of bodies and colliders, which game code
 * may change at any time. The body functions work out their values at each call and tame bad
 * input, so nothing has to be checked when a field is set. For colliders, Refresh runs once in
 * each step: it places the shape, finds the body and compares the traits. Both it and Place only
 * ever raise `changed`; clearing it is left to the end of the step.
 */
#include "engine/physics/state.h"

#include "engine/time/clock.h"

namespace throng::physics {
namespace {

constexpr float kLeastMass = 1e-4f;
/// A fast run in the longest frame.
constexpr float kLongestTravel = 2;

// One factor for each axis: with x and z frozen the result is (0, 1, 0).
Vec3 Unfrozen(unsigned constraints, Freeze x, Freeze y, Freeze z) {
    return Vec3(!(constraints & x), !(constraints & y), !(constraints & z));
}

unsigned ContactHooksOn(const Node& node) {
    unsigned hooks = 0;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.HasHook(kAnyTriggerHook | kAnyCollisionHook)) continue;
        for (const unsigned hook : {Component::kTriggerHooks, Component::kTriggerStayHook, Component::kCollisionHooks,
                                    Component::kCollisionStayHook}) {
            if (component.HasHook(hook)) hooks |= hook;
        }
    }
    return hooks;
}

}  // namespace

float BodyState::Mass() const {
    // Keeps divisions by the mass finite for zero or negative values. In this order of arguments
    // std::max also turns a NaN mass into the least one.
    return std::max(kLeastMass, body.mass);
}

Vec3 BodyState::Acceleration() const {
    const Vec3 total = acceleration + force / Mass() + (body.useGravity ? kGravity : Vec3(0));
    return IsFinite(total) ? total : Vec3(0);
}

float BodyState::Damping() const {
    // Without the floor at 0, a large drag would reverse the velocity instead of stopping it.
    return std::max(0.0f, 1 - body.drag * clock::kStep);
}

float BodyState::AngularDamping() const {
    return std::max(0.0f, 1 - body.angularDrag * clock::kStep);
}

Vec3 BodyState::FreeAxes() const {
    return Unfrozen(body.constraints, kFreezeX, kFreezeY, kFreezeZ);
}

Vec3 BodyState::FreeTurns() const {
    return Unfrozen(body.constraints, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
}

void BodyState::ClearForces() {
    force = acceleration = torque = angularAcceleration = Vec3(0);
}

void ColliderState::Place() {
    const Outline described = Describe();
    const unsigned stamp = collider.node().PoseStamp();
    // A changed radius or size does not show in the pose, so the outline is compared as well.
    // `placed` forces the first call through, whatever the stamp is.
    if (placed && stamp == poseStamp && described == outline) return;
    outline = described;
    poseStamp = stamp;
    shape = Shape::Place(outline, collider.node());
    bounds = shape.Box();
    placed = changed = true;
}

Vec3 ColliderState::Travel() const {
    // Without a last position the way is zero. A collider that moved 3 units, beyond the 2
    // allowed, counts as put there and has no travel either.
    const Vec3 way = shape.position - lastPosition.value_or(shape.position);
    return glm::dot(way, way) <= kLongestTravel * kLongestTravel ? way : Vec3(0);
}

BodyState* Registry::BodyOn(const Node& node) const {
    const auto found = bodyByNode.find(&node);
    return found == bodyByNode.end() ? nullptr : found->second;
}

void Registry::Refresh(ColliderState& state) const {
    Node& node = state.collider.node();
    state.Place();

    // A change of parent shows as a change of pose; it cannot take a body from its own node.
    const bool ownBody = state.bodyNode.Get() == &node;
    // When the epoch has moved on, the cached body may be gone, so it must not be used before this
    // search. The search climbs from the node itself and stops at the first body.
    if (state.bodyEpoch != bodyEpoch || (state.changed && !ownBody)) {
        state.body = nullptr;
        for (const Node* n = &node; n && !state.body; n = n->Parent()) state.body = BodyOn(*n);
        state.bodyNode = state.body ? &state.body->body.node() : nullptr;
        state.bodyEpoch = bodyEpoch;
    }

    ColliderState::Traits traits{state.collider.isTrigger, MaskOf(node.layer), state.collider.meets,
                                 ContactHooksOn(node), state.body ? state.body->id : 0};
    if (state.body && state.bodyNode.Get() != &node) traits.hooks |= ContactHooksOn(*state.bodyNode);
    state.changed |= traits != state.traits;
    state.traits = traits;
}

}  // namespace throng::physics
