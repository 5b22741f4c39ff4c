/*
 * Holds the shared bookkeeping of a passed level and its reward. StopRunTimer comes before
 * RecordPass, because the level log reads the seconds it leaves in the switchboard. KeepUnclaimed
 * stores a reward in the save, and PayUnclaimed later turns whatever is still there into grants.
 * Grant raises the balance with or without a flying effect, so the payment does not depend on the
 * screen.
 */
#include "screens/results/result_steps.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "framework/saves/variable_system.h"
#include "runner/camera/camera_follow.h"
#include "screens/currency/popup_ingame.h"
#include "screens/effects/move_coin.h"
#include "screens/ui_manager.h"
#include "services/analytics/wq_tracking.h"
#include "services/logger/log_manager.h"

namespace throng::results {

void StopRunTimer() {
    UiManager& screens = *UiManager::Instance();
    screens.isTime = false;
    // Rounds to the nearest second, a half going to the even one by default: 12.5 gives 12. It
    // must be read before the clock is zeroed.
    screens.timeLogLine = static_cast<int>(std::nearbyint(screens.TimeLogLine));
    screens.TimeLogLine = 0;
}

// The level is read before the saved one rises, so playing level 6 logs and returns 6 and leaves 7
// in the save.
int RecordPass(std::string_view tag) {
    const int played = VariableSystem::currentLevel.Get();
    if (!VariableSystem::isPassLeVel.Get()) {
        VariableSystem::isPassLeVel.Set(true);
        LogManager::LogLevel(played, LevelDifficulty::Easy, UiManager::Instance()->timeLogLine, PassLevelStatus::Pass,
                             std::string(tag));
    }
    WQ_Tracking::PassLevel(played);
    VariableSystem::currentLevel.Add(1);
    VariableSystem::index_Progress.Add(1);
    return played;
}

void Grant(Currency currency, uint64_t amount, Node* from) {
    const auto fly = [amount, from](auto& effect, const auto& balance, void (*plus)(uint64_t)) {
        // Taken before `plus` runs; afterwards the counter would start from the new balance.
        effect.ValueCoinFake = balance.Get();
        if (from) effect.parent = *from;
        // Only the figure shown by the effect is capped to an int; the balance receives the full
        // amount.
        effect._amountCoin = static_cast<int>(std::min<uint64_t>(amount, std::numeric_limits<int>::max()));
        plus(amount);
        effect.Onclcick();
    };
    if (currency == Currency::Coin) {
        if (MoveCoin::Instance())
            return fly(*MoveCoin::Instance(), VariableSystem::currentCoin, &VariableSystem::PlusCoin);
        VariableSystem::PlusCoin(amount);
    } else {
        if (MoveGem::Instance()) return fly(*MoveGem::Instance(), VariableSystem::currentGem, &VariableSystem::PlusGem);
        VariableSystem::PlusGem(amount);
    }
}

void KeepUnclaimed(uint64_t coins, uint64_t gems) {
    const auto saved = [](uint64_t amount) {
        return static_cast<int>(std::min<uint64_t>(amount, VariableSystem::kCount.max));
    };
    VariableSystem::unclaimedCoins.Set(saved(coins));
    VariableSystem::unclaimedGems.Set(saved(gems));
}

void ClearUnclaimed() {
    KeepUnclaimed(0, 0);
}

void PayUnclaimed(Node* from) {
    const auto coins = static_cast<uint64_t>(VariableSystem::unclaimedCoins.Get());
    const auto gems = static_cast<uint64_t>(VariableSystem::unclaimedGems.Get());
    if (coins == 0 && gems == 0) return;
    log::Info("Paid what a closed result left: {} coins, {} gems", coins, gems);
    // Cleared before the grants, so a second call finds zeros and pays nothing.
    ClearUnclaimed();
    if (coins > 0) Grant(Currency::Coin, coins, from);
    if (gems > 0) Grant(Currency::Gem, gems, from);
}

void ShowResultFrame(bool shown) {
    if (shown) {
        UiManager::Instance()->ShowFakeMrec();
    } else {
        UiManager::Instance()->HideFakeMrec();
    }
    if (PopupIngame::instance) {
        if (shown) {
            PopupIngame::instance->ChangeIngameNotEnoughPos();
        } else {
            PopupIngame::instance->ChangeIngameDefaultPose();
        }
    }
}

}  // namespace throng::results
