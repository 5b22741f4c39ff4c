// Passes the engine's beats on to code that is not a component, such as the timers. One lives for the whole run.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class Sheduler : public Component {
public:
    struct Events {
        Event<> OnGameStart;    ///< Once, when the scheduler is created.
        Event<> OnUpdate;       ///< Every frame.
        Event<> OnFixedUpdate;  ///< Every physics step.
        Event<> OnGameQuit;
        Event<> OnDestred;
    };

    /// Creates the scheduler, unless there is one. Called before the first scene.
    static void Init();
    static Events& events();
    static bool IsGameStarted();
    /// Hosts a routine that must outlive its scene.
    static RunningRoutine Run(Routine routine);

    void OnCreate() override { events().OnGameStart(); }
    void OnFrame() override { events().OnUpdate(); }
    void OnStep() override { events().OnFixedUpdate(); }
    void OnQuit() override { events().OnGameQuit(); }
    void OnDestroy() override { events().OnDestred(); }
};

}  // namespace throng
