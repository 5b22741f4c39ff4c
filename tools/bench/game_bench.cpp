// What the real game's crowd costs: every unit with all its components, under the forward mover, on a level's road
// with its gates, traps and sensors. Measured through the playtest driver, which simulates and draws nothing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/scene/prefab.h"
#include "engine/storage/prefs.h"
#include "playtest/driver.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"

namespace throng {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevel = 12;  ///< A generated road, so that its first stretch is long and full.
constexpr double kSpawnSeconds = 0.02;

/// Home, a crowd of `units`, and the run begun.
void StartRun(Driver& game, int units) {
    game.Boot();
    game.UntilScene(1);
    game.Wait(1.2);
    HeroGroup& crowd = *PlayerManager::Instance()->heroGroup;
    crowd.PlusCharacter(units - crowd.node().ChildCount());
    const int waves = units / crowd.spawnEachTime + 2;  // The last one may be partial; one more to settle.
    game.Wait(kSpawnSeconds * waves);
    game.ClickWhenReady("Play");
    game.Wait(0.5);
}

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// The running crowd's frames; stepMs is what one physics step took on average, with everything else of the frame.
/// The gates on the way add units, so the newest go back to the pool between measures, untimed, and without the
/// regrouping that a loss in play brings; `units` is the mean that was stepped.
void RealCrowdStep(benchmark::State& state) {
    const int units = static_cast<int>(state.range());
    Driver game;
    prefs::SetInt("currentLevel", kLevel);
    StartRun(game, units);
    HeroGroup& crowd = *PlayerManager::Instance()->heroGroup;
    // Six frames of 1/60 s hold five steps of 0.02 s.
    constexpr int kFrames = 6, kSteps = 5;
    Clock::duration spent{};
    double stepped = 0;
    for (auto _ : state) {
        while (crowd.Count() > units) pool::Recycle(crowd.node().Child(crowd.Count() - 1));
        stepped += crowd.Count();
        const auto start = Clock::now();
        game.Frames(kFrames);
        spent += Clock::now() - start;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["stepMs"] = Milliseconds(spent) / (kSteps * iterations);
    state.counters["units"] = stepped / iterations;
}

/// The slowest frame after a gate adds 500 units to a running crowd of 100, against what the frames took before.
void GateAddsFiveHundred(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        prefs::SetInt("currentLevel", kLevel);
        StartRun(game, 100);
        double worst = 0;
        PlayerManager::Instance()->heroGroup->PlusCharacter(500);
        for (int frame = 0; frame < 120; ++frame) {
            const auto start = Clock::now();
            game.Frames();
            worst = std::max(worst, Milliseconds(Clock::now() - start));
        }
        state.counters["worstFrameMs"] = worst;
        state.counters["units"] = static_cast<double>(PlayerManager::Instance()->heroGroup->node().ChildCount());
    }
}

}  // namespace

BENCHMARK(RealCrowdStep)->Arg(300)->Arg(600)->Arg(1000)->Arg(1200)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(GateAddsFiveHundred)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace throng
