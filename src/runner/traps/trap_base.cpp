#include "runner/traps/trap_base.h"

#include "engine/core/random.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

constexpr float kLossDelay = 0.5f;  ///< Seconds.

}  // namespace

void TrapBase::UpdateKilledHero(int value) {
    killedHeroes += value;
    if (std::exchange(isStartedKillHero, true)) return;
    if (MultiplayerManager::Instance()->isOnMultiMode) StartRoutine(IEOpponentLoss());
}

Routine TrapBase::IEOpponentLoss() {
    co_await Seconds(kLossDelay);
    OpponentData& opponent = *MultiplayerManager::Instance()->opponentData;
    const float ratio = rng::Float(opponent.lostUnitTrapRatioMin, opponent.lostUnitTrapRatioMax);
    opponent.SetStartUnitOpp(opponent.StartUnitOpp() - static_cast<int>(ratio * static_cast<float>(killedHeroes)));
    if (opponent.StartUnitOpp() == 0) GameManager::Instance()->ChangeStateUnlessDecided(GameState::WinMulti);
}

}  // namespace throng
