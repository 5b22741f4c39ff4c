/*
 * Pays the level's win from a crowd count taken once. The first hero to touch the trigger latches
 * it, stores the count and moves the game to the engagement state. TapToWin later moves it to the
 * win state and starts Delaytime, which waits, works out the pay from the stored count and grants
 * it.
 */
#include "runner/endgames/mine/mine_shaft.h"

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/road_manager.h"
#include "screens/results/fail_popups.h"
#include "screens/results/result_steps.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kWinToCoins = 3;  ///< Seconds.

}  // namespace

// With 41 units and a bonus of 1.5 the sum is 42.5, which pays 42.
uint64_t MineShaft::Earnings(int units, float bonusCoin) {
    // Added as floats, as the upgrade is one, and truncated.
    return static_cast<uint64_t>(static_cast<float>(units) + bonusCoin);
}

void MineShaft::OnEnable() {
    RoadManager::Instance()->finalDestination = node();
}

void MineShaft::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroInPlay(other)) return;
    isTriggered = true;
    indexValuePlayer = PlayerManager::Instance()->heroGroup->Count();
    GameManager::Instance()->ChangeState(GameState::EngageMineShaft);
}

void MineShaft::TapToWin() {
    UiManager::Instance()->istrueTapToEarn = true;
    GameManager::Instance()->ChangeState(GameState::WinGame1MineShaft);
    if (PopupTapToEarn::Instance) PopupTapToEarn::Instance->HidePrompt();
    StartRoutine(Delaytime());
}

Routine MineShaft::Delaytime() {
    co_await Seconds(kWinToCoins);
    Music::Instance()->CallbackSound(MusicState::AddCoin);
    const uint64_t coins = Earnings(indexValuePlayer, VariableSystem::ValueBonusCoin.Get());
    // Looked up after the wait rather than before it, as the popup may have gone meanwhile.
    // Without one the coins are still granted, only with no node passed for them.
    PopupTapToEarn* popup = PopupTapToEarn::Instance.Get();
    if (popup) popup->ShowEarnings(coins);
    results::Grant(results::Currency::Coin, coins, popup ? popup->ParentMoveCoin.Get() : nullptr);
}

void MineShaft::MineSound() {
    Music::Instance()->CallbackSound(MusicState::MineShaftTap);
}

}  // namespace throng
