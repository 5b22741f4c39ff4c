// Holds the waiting routines and delayed calls, and resumes them in the order they were started.
#pragma once

#include <memory>
#include <vector>

#include "engine/time/routine.h"

namespace throng {

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RunningRoutine Start(Component& host, Routine routine);
    RunningRoutine StartUnhosted(const Lifeline& owner, Routine routine);
    void StopAll(const Component& host);
    static bool IsLive(const RoutineTask& task);

    void RunDue() { Run(false); }
    void RunEndOfFrame() { Run(true); }

private:
    RunningRoutine Launch(const std::shared_ptr<RoutineTask>& task);
    void Run(bool endOfFrame);
    static void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace throng
