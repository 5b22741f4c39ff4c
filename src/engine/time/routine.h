// Timed routines: coroutines that a component hosts and the engine resumes.
//
//     Routine Door::IEOpen(float delay) {
//         co_await Seconds(delay);
//         Open();
//     }
//     StartRoutine(IEOpen(0.5f));
//
// A routine is a function or a method, never a lambda with captures. It takes its arguments by value and holds objects
// across a wait by Handle. One that is a method of an Object also ends with that object, whoever hosts it.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "engine/scene/callback.h"
#include "engine/time/clock.h"

namespace throng {

class Component;
struct RoutineTask;

/// What a routine can await, besides another routine.
struct Wait {
    float seconds = 0;
    Clock clock = Clock::Game;
    bool endOfFrame = false;
};

/// Ends on the first later frame at or past its time; zero means the next frame.
inline Wait Seconds(float seconds) {
    return {seconds};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, Clock::Real};
}
inline Wait NextFrame() {
    return {};
}
/// After this frame's drawing; from there, after the next one's.
inline Wait EndOfFrame() {
    return {.endOfFrame = true};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& first, Args&...) {
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) self = first.lifeline();
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait wanted) {
            wait = wanted;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }

        Wait wait;
        std::unique_ptr<Routine> inner;
        std::optional<Lifeline> self;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine, to stop it or ask after it. Dropping it changes nothing.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

/// Calls `action` on the first later frame at or past `seconds`. Unlike a routine it outlives its owner's
/// deactivation; it is dropped when the owner is destroyed.
RunningRoutine CallLater(float seconds, Action action, Clock clock = Clock::Game);

}  // namespace throng
