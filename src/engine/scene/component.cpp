/*
 * Hands a component's switching to the World and its timed work to the RoutineScheduler, with the
 * component as owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace throng {
namespace {

// Takes the code by value, so that the coroutine's frame keeps it through the wait; a reference
// could dangle.
Routine RunAfter(float seconds, std::function<void()> code) {
    co_await Seconds(seconds);
    code();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    World::Get().Reconcile(*this);
}

RunningRoutine Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineScheduler::Get().StopAll(*this);
}

RunningRoutine Component::After(float seconds, std::function<void()> code) {
    return StartRoutine(RunAfter(seconds, std::move(code)));
}

}  // namespace throng
