// The base of every behaviour. A component sits on one node; the engine calls its hooks.
#pragma once

#include <functional>

#include "engine/core/roster.h"
#include "engine/scene/callback.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace throng {

class Collider;
class Node;
struct Collision;

class Component : public Object {
public:
    /// Lower starts first, among the components that start in the same frame; equal ones start in order of enabling.
    int startOrder = 0;

    Node& node() const { return *host; }

    /// The component's own switch. It runs while this is on and its node is active in the hierarchy.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return running; }

    /// Runs `routine` at once up to its first wait. It ends when this component is destroyed or its node deactivated;
    /// on an inactive node it does not start.
    RunningRoutine StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A routine that waits `seconds` of game time, then runs `code`.
    RunningRoutine After(float seconds, std::function<void()> code);

    /// Once, when the node is first active. In a tree that comes on together, all of these precede every OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame or step.
    virtual void OnStart() {}
    /// Every physics step, before the simulation.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// Every frame, after routines, tweens and animators.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnPause(bool /*paused*/) {}
    /// The application is about to end; OnDisable and OnDestroy follow.
    virtual void OnQuit() {}

    /// Contacts reach the components on the collider's node and on the node of its rigid body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// The frequent hooks. A component that does not override one is never visited for it.
    enum Hook : unsigned {
        kStartHook = 1,
        kStepHook = 2,
        kFrameHook = 4,
        kLateFrameHook = 8,
        kTriggerHooks = 16,
        kTriggerStayHook = 32,
        kCollisionHooks = 64,
        kCollisionStayHook = 128,
    };
    bool HasHook(unsigned mask) const { return hooks & mask; }

private:
    friend class Node;
    friend class World;

    template <class T>
    static constexpr unsigned HooksOf();

    Node* host = nullptr;
    unsigned hooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool dying = false;
    RosterSlot stepSlot, frameSlot, lateFrameSlot;
};

template <class T>
constexpr unsigned Component::HooksOf() {
    // A method that T inherits unchanged has the type of Component's own.
#define THRONG_OVERRIDES(hook) !(requires { requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>; })
    constexpr bool kTriggers = THRONG_OVERRIDES(OnTriggerEnter) || THRONG_OVERRIDES(OnTriggerExit);
    constexpr bool kCollisions = THRONG_OVERRIDES(OnCollisionEnter) || THRONG_OVERRIDES(OnCollisionExit);
    return kStartHook * THRONG_OVERRIDES(OnStart) | kStepHook * THRONG_OVERRIDES(OnStep) |
           kFrameHook * THRONG_OVERRIDES(OnFrame) | kLateFrameHook * THRONG_OVERRIDES(OnLateFrame) |
           kTriggerHooks * kTriggers | kTriggerStayHook * THRONG_OVERRIDES(OnTriggerStay) |
           kCollisionHooks * kCollisions | kCollisionStayHook * THRONG_OVERRIDES(OnCollisionStay);
#undef THRONG_OVERRIDES
}

}  // namespace throng
