/*
 * Drives one run of the game: Frame takes in time, input and answers, then does the fixed steps,
 * the frame's hooks, the drawing and the clean-up. The order within a frame is the contract
 * between the subsystems. Engine itself holds just two flags, and reaches the rest through shared
 * access functions.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/visuals.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/time/animator.h"
#include "engine/time/background.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"

namespace throng {

Engine::Engine(uint64_t seed) {
    rng::Seed(seed);
}

Engine::~Engine() {
    // Quit comes first, since its hooks may still use the per-run state that EndRun drops.
    Quit();
    EndRun();
}

bool Engine::Quit() {
    // A second call runs no hooks and saves nothing; it answers from the trouble standing now.
    if (std::exchange(quit, true)) return prefs::CurrentTrouble() == prefs::Trouble::None;
    World::Get().Quit();
    if (prefs::Flush()) return true;
    log::Error("The latest progress could not be saved: {}.", prefs::Describe(prefs::CurrentTrouble()));
    return false;
}

void Engine::Frame(double seconds, const std::function<void()>& draw) {
    World& world = World::Get();
    clock::Advance(seconds);
    world.RunStarts();  // A scene that came on at the end of the last frame starts before it can be touched.

    input::BeginFrame();
    if (!input::Touches().empty()) ui::Layout();
    ui::ProcessInput();
    http::Poll();
    background::Poll();

    // May go round several times in a frame or not at all, so work due once a frame belongs
    // outside.
    while (clock::NextStep()) {
        world.RunSteps();
        physics::Step();
    }

    world.RunFrames();
    RoutineScheduler::Get().RunDue();
    tween::Update();
    Animator::UpdateAll();
    world.RunLateFrames();
    ui::Layout();

    if (const Camera* ear = Camera::Main()) audio::SetListener(ear->node().Position());
    audio::Update();
    if (draw) {
        // Lasts for the drawing only and is gone before the end-of-frame work.
        const physics::SmoothedPoses smoothed(clock::StepProgress());
        draw();
    }

    RoutineScheduler::Get().RunEndOfFrame();
    // Noted before EndFrame, where the scene may change; a change asks for a save.
    const int scene = world.currentScene;
    world.EndFrame();
    if (world.currentScene != scene) prefs::Save();
    prefs::EndFrame();
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    // A finger may lift unseen while the game is away, so the touches are cancelled; the next
    // frame shows it.
    if (paused) input::CancelFingers();
    audio::SetPaused(paused);
    World::Get().NotifyPause(paused);
    // Comes after NotifyPause, so that what the hooks store is saved too.
    if (paused) prefs::Flush();
}

}  // namespace throng
