// What the castle fight costs when its crowds meet: the whole game's frames, with two crowds of half the units each
// pressing together in melee and kept at that size.
#include <benchmark/benchmark.h>

#include <chrono>

#include "building/fight/fight_manager.h"
#include "building/fight/troops.h"
#include "framework/loading/scene_index.h"
#include "playtest/driver.h"

namespace throng {
namespace {

constexpr int kFramesPerTurn = 6;  ///< Five physics steps at 60 frames a second.
constexpr int kStepsPerTurn = 5;

void TopUp(fight::GroupUnit& group, int size, Vec3 at) {
    group.GroupUnit::SpawnInGroup(size - group.node().ChildCount(), at);
}

void FightStep(benchmark::State& state) {
    Driver game;
    game.Boot();
    game.UntilScene(kMainScene);
    Driver::LoadScene(kFightScene);
    game.UntilScene(kFightScene);
    game.Until("Idle", 2);
    const int half = static_cast<int>(state.range(0)) / 2;
    auto& friendly = *fight::PlayerManager::Instance()->groupFriendlyUnit;
    auto& enemy = *fight::EnemyManager::Instance()->groupEnemyUnit;
    const Vec3 meeting = fight::EnemyManager::Instance()->engagePos->Position();
    fight::PlayerManager::Instance()->targetOfFriendlyUnit->SetPosition(meeting);
    fight::FightManager::Instance()->SetState(fight::FightState::Run);
    fight::FightManager::Instance()->SetState(fight::FightState::UnitFight);
    for (auto _ : state) {
        TopUp(friendly, half, meeting - Vec3(0, 0, 2));
        TopUp(enemy, half, meeting + Vec3(0, 0, 2));
        const auto start = std::chrono::steady_clock::now();
        game.Frames(kFramesPerTurn);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kStepsPerTurn);
    }
}
BENCHMARK(FightStep)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace throng
