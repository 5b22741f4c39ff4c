/*
 * Keeps each started routine as a task and drives it through its waits. Launch runs a routine at
 * once up to its first wait; after that, Run goes over the list in each pass and resumes what is
 * live and due. Stopping only marks a task, and Run sweeps the marked and orphaned ones out at its
 * end.
 */
#include "engine/time/scheduler.h"

#include "engine/core/per_run.h"
#include "engine/scene/node.h"

namespace throng {

struct RoutineTask {
    explicit RoutineTask(Routine routine) : routine(std::move(routine)) {}

    Routine routine;
    Lifeline owner;
    const Component* host = nullptr;  ///< Good while `owner` is alive; none for a delayed call.
    unsigned hostDeactivations = 0;
    bool ended = false;

    Wait wait;
    double wakeAt = 0;
    int64_t waitingSince = 0;
};

namespace {

/// 0.1f is a little more than 0.1; without this, such a wait would take a frame too long.
constexpr double kRounding = 1e-6;

bool IsDue(const RoutineTask& task) {
    return task.wait.endOfFrame ||
           (clock::FrameCount() > task.waitingSince && clock::Now(task.wait.clock) >= task.wakeAt - kRounding);
}

Routine WaitThenCall(Wait wait, Action action) {
    co_await wait;
    action();
}

}  // namespace

RoutineScheduler& RoutineScheduler::Get() {
    return PerRun<RoutineScheduler>();
}

bool RoutineScheduler::IsLive(const RoutineTask& task) {
    if (task.ended || !task.owner.IsAlive()) return false;
    // The owner is checked first, since `host` may dangle once it is gone. Comparing counts also
    // ends a routine whose node went off and came on again between two passes.
    return !task.host || task.host->node().deactivations == task.hostDeactivations;
}

RunningRoutine RoutineScheduler::Start(Component& host, Routine routine) {
    if (!host.IsAlive() || !host.node().IsActive()) return {};
    auto task = std::make_shared<RoutineTask>(std::move(routine));
    task->owner = host.lifeline();
    task->host = &host;
    task->hostDeactivations = host.node().deactivations;
    return Launch(task);
}

RunningRoutine RoutineScheduler::StartUnhosted(const Lifeline& owner, Routine routine) {
    auto task = std::make_shared<RoutineTask>(std::move(routine));
    task->owner = owner;
    return Launch(task);
}

RunningRoutine RoutineScheduler::Launch(const std::shared_ptr<RoutineTask>& task) {
    // Listed before it first runs, so that a StopAll from within the routine finds it.
    tasks.push_back(task);
    Resume(*task);
    return RunningRoutine(task);
}

void RoutineScheduler::StopAll(const Component& host) {
    for (const auto& task : tasks) {
        // Erasing here would shift the list under Run when a routine makes this call.
        if (task->host == &host) task->ended = true;
    }
}

void RoutineScheduler::Run(bool endOfFrame) {
    // The count is taken beforehand: a routine started during the pass has already run to its
    // first wait and must not be resumed again now. Indices survive the list growing, iterators
    // would not.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (task.wait.endOfFrame == endOfFrame && IsLive(task) && IsDue(task)) Resume(task);
    }
    std::erase_if(tasks, [](const auto& task) { return !IsLive(*task); });
}

// Runs the innermost awaited routine, and on through the ones that wait for it, until one of them waits for time.
void RoutineScheduler::Resume(RoutineTask& task) {
    while (true) {
        Routine::promise_type* outer = nullptr;
        Routine::Frame frame = task.routine.frame;
        // Walks down to the innermost routine. If the object of any routine on the way has died,
        // the whole task ends, not just that level.
        for (;; frame = outer->inner->frame) {
            const auto& self = frame.promise().self;
            if (self && !self->IsAlive()) {
                task.ended = true;
                return;
            }
            if (!frame.promise().inner) break;
            outer = &frame.promise();
        }

        frame.resume();
        auto& promise = frame.promise();
        // The fault is reported here and does not reach the awaiting routine, so a try block
        // around its co_await catches nothing; the whole task ends.
        if (promise.failure) Guarded([&] { std::rethrow_exception(promise.failure); });
        if (promise.failure || (frame.done() && !outer)) {
            task.ended = true;
            return;
        }
        if (frame.done()) {
            // Frees the finished inner routine, so the next turn of the loop resumes the one that
            // awaited it, within the same frame.
            outer->inner.reset();
        } else if (!promise.inner) {
            task.wait = promise.wait;
            task.wakeAt = clock::Now(task.wait.clock) + task.wait.seconds;
            // A wait of zero seconds is past its wakeAt at once; this frame number is what holds
            // it until the next frame.
            task.waitingSince = clock::FrameCount();
            return;
        }
    }
}

bool RunningRoutine::IsRunning() const {
    const auto live = task.lock();
    return live && RoutineScheduler::IsLive(*live);
}

void RunningRoutine::Stop() {
    if (const auto live = task.lock()) live->ended = true;
}

RunningRoutine CallLater(float seconds, Action action, Clock clock) {
    if (!action) return {};
    // Read in a statement of its own, before `action` is moved from.
    const Lifeline owner = action.Id().owner->lifeline();
    return RoutineScheduler::Get().StartUnhosted(owner, WaitThenCall({seconds, clock}, std::move(action)));
}

}  // namespace throng
