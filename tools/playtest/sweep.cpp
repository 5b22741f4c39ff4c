/*
 * Plays levels one after another through a scripted driver and reports how each ended. Sweep
 * derives a trial from the run number, PlayLevel drives it from boot to result, and LevelResult
 * turns the game's state into won, lost or undecided. The state is read through the GameManager
 * singleton, so these checks make sense only while a driver has a game running.
 */
#include "playtest/sweep.h"

#include <fmt/format.h>

#include <ostream>

#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "playtest/probe.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

using Kind = LevelOutcome::Kind;

constexpr double kLongestLevel = 180;  ///< Seconds.

bool IsOnRoad() {
    const GameState state = GameManager::Instance()->State();
    return state == GameState::Run || state == GameState::FightEnemy;
}

}  // namespace

std::optional<Kind> LevelResult() {
    switch (GameManager::Instance()->State()) {
        case GameState::WinGame1MineShaft:
        case GameState::WinGame2Stair:
        case GameState::WinGame2Tresure:
        case GameState::WinGame3Boss:
        case GameState::WinGame4Pinball: return Kind::Won;
        case GameState::Lose:
        case GameState::LoseGame4Pinball: return Kind::Lost;
        // Being decided while still in FightBoss therefore counts as lost; until then the fight
        // has no result.
        case GameState::FightBoss:  // A loss to the boss has no state of its own.
            if (GameManager::Instance()->IsDecided()) return Kind::Lost;
            return std::nullopt;
        default: return std::nullopt;
    }
}

LevelOutcome PlayLevel(const LevelTrial& trial) {
    DriverOptions options;
    options.seed = trial.seed;
    Driver game(options);
    VariableSystem::currentLevel.Set(trial.level);
    VariableSystem::index_Start_Player.Set(trial.startingCrowd);

    LevelOutcome outcome;
    try {
        game.Boot();
        game.UntilScene(kMainScene);
        game.Wait(1.2);
        game.SetBot(true, trial.steering);
        game.ClickWhenReady("Play");
        // The first wait ends at any state off the road, a boss fight or a loss included, so the
        // crowd is counted before a boss can reduce it. Each wait has its own limit.
        game.RunUntil([] { return !IsOnRoad(); }, kLongestLevel);
        outcome.survivors = probe::Crowd()->count;
        outcome.z = probe::Crowd()->z;
        game.RunUntil([] { return LevelResult().has_value(); }, kLongestLevel);
        outcome.kind = LevelResult().value_or(Kind::Broken);
        outcome.how = *probe::State();
    } catch (const DriverError& error) {
        // The kind stays Broken here, but survivors and z keep their values if the failure came
        // after the road.
        outcome.how = error.what();
    }
    return outcome;
}

bool Sweep(const SweepOptions& options, uint64_t firstSeed, std::ostream& report) {
    // Indexed by Kind, so the order must match the enum.
    constexpr std::array kKindNames{"won", "lost", "NO RESULT"};
    std::array<int, kKindNames.size()> totals{};
    int survivors = 0;
    for (int run = 0; run < options.runs; ++run) {
        // With levels 11 to 310, run 300 is back at level 11. The crowd multiplies before
        // dividing: for a largest of 50 over 8 runs, run 3 starts with 1 + 49 * 3 / 7 = 22.
        const LevelTrial trial{
            .level = options.firstLevel + run % std::max(options.lastLevel - options.firstLevel + 1, 1),
            .startingCrowd = 1 + (options.largestCrowd - 1) * run / std::max(options.runs - 1, 1),
            .seed = firstSeed + run,
            .steering = options.noSteering  ? Steering::None
                        : options.newPlayer ? Steering::NewPlayer
                                            : Steering::Knowing,
        };
        const LevelOutcome outcome = PlayLevel(trial);
        const auto kind = static_cast<size_t>(outcome.kind);
        ++totals[kind];
        survivors += outcome.survivors;
        report << fmt::format("level {:3} seed {:3} start {:3}: {:4} {:3} left at z {:3.0f}, {}", trial.level,
                              trial.seed, trial.startingCrowd, kKindNames[kind], outcome.survivors, outcome.z,
                              outcome.how)
               << std::endl;
    }
    // The average is a whole number, rounded down, and includes runs without a result.
    report << fmt::format("{} won, {} lost, {} without a result; {} units left the road on average\n", totals[0],
                          totals[1], totals[2], survivors / std::max(options.runs, 1));
    return totals[static_cast<size_t>(Kind::Broken)] == 0;
}

}  // namespace throng
