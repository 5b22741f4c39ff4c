// One step: read the scene, sort the bodies by who moves them, move them, find the triggers, deliver the contacts.
#include "engine/physics/physics.h"

#include "engine/core/per_run.h"
#include "engine/physics/crowd.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/triggers.h"
#include "engine/time/clock.h"

namespace throng::physics {
namespace {

// The order of the tests decides. A hinge makes a body Dynamic even without solids, since
// MoveFreely knows nothing of hinges. Planar asks for exactly one solid sphere and exactly these
// constraints, 2 + 56 = 58; a body that also freezes x has 59 and is Dynamic.
Motion MotionOf(const BodyState& state) {
    if (state.body.isKinematic) return Motion::Kinematic;
    if (state.hinged) return Motion::Dynamic;
    if (state.solids.empty()) return Motion::Free;
    const bool isSphere = state.solids.size() == 1 && state.solids[0]->shape.kind == ShapeKind::Sphere;
    return isSphere && state.body.constraints == (kFreezeY | kFreezeRotation) ? Motion::Planar : Motion::Dynamic;
}

/// With no solid to give it a form, a free body has an inertia of its mass.
void MoveFreely(BodyState& state) {
    RigidBody& body = state.body;
    // The velocity is updated first and the move uses the new one. The mask comes last, so it also
    // wipes out whatever game code put into the velocity along a frozen axis.
    body.velocity = (body.velocity + state.Acceleration() * clock::kStep) * state.Damping() * state.FreeAxes();
    if (body.velocity != Vec3(0)) body.node().Translate(body.velocity * clock::kStep);

    const Vec3 turning = state.angularAcceleration + state.torque / state.Mass();
    body.angularVelocity = (body.angularVelocity + turning * clock::kStep) * state.AngularDamping() * state.FreeTurns();
    // A body that does not turn has no axis to divide out, hence the test. The turn stands on the
    // left because the angular velocity is in world axes, and normalizing keeps rounding errors
    // from building up over many steps.
    if (const float rate = glm::length(body.angularVelocity); rate > 0) {
        const Quat turn = glm::angleAxis(rate * clock::kStep, body.angularVelocity / rate);
        body.node().SetRotation(glm::normalize(turn * body.node().Rotation()));
    }
}

class Simulation {
public:
    // The order matters. Motions are chosen before anything moves, and the shapes in `others`
    // catch up with their nodes before the crowd and again before the triggers are sought. Finish
    // comes ahead of Deliver because hooks run game code: a force added in a hook then lasts until
    // the next step instead of being cleared at once.
    void Step() {
        BreakHinges();
        Gather();

        dynamics.Step(dynamicBodies, others, hinges, contacts);
        for (BodyState* state : bodies) {
            if (state->motion == Motion::Free) MoveFreely(*state);
        }
        // Free bodies have no solids but may carry triggers, which have to follow them.
        PlaceOthers();
        crowd.Step(spheres, others, contacts);
        PlaceOthers();
        FindTriggers(others, contacts);

        Finish();
        contacts.Deliver();
    }

private:
    void BreakHinges() {
        registry.hinges.ForEach([](HingeState& state) {
            // Equality breaks the joint: with a breakForce of 500, a load of 499 holds and 500
            // breaks. That is also how a breakForce of 0 breaks under no load, while an infinite
            // one outlasts every finite load.
            if (state.joint.breakForce > state.load) return;
            state.joint.SetEnabled(false);
            Destroy(state.joint);
        });
    }

    // Runs in stages that build on each other. The bodies are reset first, then the colliders fill
    // `solids` and the hinges set `hinged`, then MotionOf reads both, and only then can the
    // colliders be split by the motion of their bodies.
    void Gather() {
        bodies.clear();
        registry.bodies.ForEach([&](BodyState& state) {
            state.solids.clear();
            state.hinged = false;
            state.before = Pose::LocalOf(state.body.node());
            // Adding to a NaN or an infinity never makes it finite again, and the next move would
            // carry it into the position.
            if (!IsFinite(state.body.velocity)) state.body.velocity = Vec3(0);
            bodies.push_back(&state);
        });
        GatherColliders();
        GatherHinges();

        dynamicBodies.clear();
        for (BodyState* state : bodies) {
            // A body at no finite position counts as Kinematic for this step, which keeps it out
            // of both the dynamics and MoveFreely.
            state->motion = IsFinite(state->body.node().Position()) ? MotionOf(*state) : Motion::Kinematic;
            if (state->motion == Motion::Dynamic) dynamicBodies.push_back(state);
        }
        spheres.clear();
        others.clear();
        for (ColliderState* state : colliders) {
            // A trigger on a planar body goes to `others`, so that FindTriggers sees it. Each
            // planar body thus has just its one solid in `spheres`.
            const bool planar = state->body && state->body->motion == Motion::Planar && !state->traits.isTrigger;
            (planar ? spheres : others).push_back(state);
        }
    }

    void GatherColliders() {
        colliders.clear();
        registry.colliders.ForEach([&](ColliderState& state) {
            registry.Refresh(state);
            // Tested after Refresh, which brings the bounds up to date. A NaN here would upset the
            // sort in FindTriggers. A collider left out is also no solid of its body and, as
            // Finish passes it by, stays marked as changed.
            if (!IsFinite(state.bounds.Size())) return;
            colliders.push_back(&state);
            if (state.body && !state.traits.isTrigger) state.body->solids.push_back(&state);
        });
    }

    void GatherHinges() {
        hinges.clear();
        registry.hinges.ForEach([&](HingeState& state) {
            state.body = registry.BodyOn(state.joint.node());
            if (!state.body) return;
            const RigidBody* other = state.joint.connectedBody.Get();
            // Null both when nothing is connected and when the connected body is not registered.
            state.other = other ? registry.BodyOn(other->node()) : nullptr;
            state.body->hinged = true;
            if (state.other) state.other->hinged = true;
            hinges.push_back(&state);
        });
    }

    /// Catches up with the bodies that have just moved.
    void PlaceOthers() {
        for (ColliderState* state : others) {
            if (state->body) state->Place();
        }
    }

    // Sets the marks from which the next step measures: `lastPosition` for Travel, and `changed`
    // for the triggers, which must have been found by now.
    void Finish() {
        for (BodyState* state : bodies) {
            state->ClearForces();
            state->after = Pose::LocalOf(state->body.node());
        }
        for (ColliderState* state : colliders) {
            state->lastPosition = state->shape.position;
            state->changed = false;
        }
    }

    Registry& registry = PerRun<Registry>();
    Contacts contacts;
    Dynamics dynamics;
    Crowd crowd;

    // This step's, in order of id. No game code runs while they are in use.
    std::vector<BodyState*> bodies, dynamicBodies;
    std::vector<ColliderState*> colliders, spheres, others;
    std::vector<HingeState*> hinges;
};

void SetLocalPose(Node& node, const Pose& pose) {
    node.SetLocalPosition(pose.position).SetLocalRotation(pose.rotation);
}

}  // namespace

void Step() {
    PerRun<Simulation>().Step();
}

SmoothedPoses::SmoothedPoses(float progress) {
    PerRun<Registry>().bodies.ForEach([&](BodyState& state) {
        Node& node = state.body.node();
        const Pose &from = state.before, &to = state.after;
        // One that game code has moved since is already where it should be seen.
        if (from == to || node.LocalPosition() != to.position) return;
        const Pose now = Pose::LocalOf(node);
        // The rotation is blended only if the step turned the body and nothing has turned it
        // since; otherwise the present one stays. The position is blended in either case: from x =
        // 0 to x = 4 at a progress of 0.25, the body is shown at 1.
        const bool turned = from.rotation != to.rotation && now.rotation == to.rotation;
        SetLocalPose(node, {Lerp(from.position, to.position, progress),
                            turned ? Lerp(from.rotation, to.rotation, progress) : now.rotation});
        shifted.push_back({node, now.position, now.rotation});
    });
}

SmoothedPoses::~SmoothedPoses() {
    // Puts back the poses read before the shift. A node may have gone in the meantime, so each
    // handle is tested.
    for (const auto& [node, position, rotation] : shifted) {
        if (node) SetLocalPose(*node, {position, rotation});
    }
}

}  // namespace throng::physics
