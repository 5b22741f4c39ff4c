/*
 * Builds one root node whose component turns the engine's callbacks into events; the handle to it
 * and the events are both held per run.
 */
#include "framework/time/sheduler.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace throng {
namespace {

Handle<Sheduler>& Instance() {
    return PerRun<Handle<Sheduler>>();
}

}  // namespace

void Sheduler::Init() {
    if (Instance()) return;
    // Inactive until the handle is set and the node is kept across scenes.
    Node& node = scenes::NewRoot("Sheduler").SetActive(false);
    Instance() = node.Add<Sheduler>();
    scenes::KeepAcrossScenes(node);
    node.SetActive(true);
}

Sheduler::Events& Sheduler::events() {
    return PerRun<Events>();
}

bool Sheduler::IsGameStarted() {
    return bool(Instance());
}

// Init must have run, since the instance hosts the routine.
RunningRoutine Sheduler::Run(Routine routine) {
    return Instance()->StartRoutine(std::move(routine));
}

}  // namespace throng
