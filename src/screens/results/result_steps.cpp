#include "screens/results/result_steps.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/saves/variable_system.h"
#include "runner/camera/camera_follow.h"
#include "screens/skins/so_player.h"
#include "screens/ui_manager.h"

namespace throng::results {

void StopRunTimer() {
    // TODO(screens-results): UiManager's run timer, once the switchboard has it.
}

int RecordPass(std::string_view tag) {
    const int played = VariableSystem::currentLevel.Get();
    if (!VariableSystem::isPassLeVel.Get()) {
        VariableSystem::isPassLeVel.Set(true);
        log::Info("level {} passed: {}", played, tag);  // TODO(screens-results): LogManager's LogLevel.
    }
    // TODO(screens-results): WQ_Tracking's PassLevel(played).
    VariableSystem::currentLevel.Add(1);
    VariableSystem::index_Progress.Add(1);
    return played;
}

void ShowRewardAdvert(Component& /*owner*/, int /*level*/, std::function<void(bool)> /*answer*/) {
    // TODO(screens-results): WQ_Interface's ShowRewardAds("reward_ads", level, answer).
}

void NoteEarnedAdvert(std::string_view /*placement*/, int /*level*/) {
    VariableSystem::IndexOpenRewardTrue.Add(1);
    // TODO(screens-results): LogManager's LogAds and ShowAds' CheckResetTimeOpenReward.
}

void Grant(Currency currency, uint64_t amount, Node* /*from*/) {
    if (currency == Currency::Coin) {
        VariableSystem::PlusCoin(amount);
    } else {
        VariableSystem::PlusGem(amount);
    }
    // TODO(screens-results): MoveCoin and MoveGem fly it from `from`.
}

void EarnSkin(const SOPlayer& skin) {
    skin.isProgress(true);
    skin.isSkin(true);
    skin.isRunLevelComplete(false);
    if (UiManager::Instance()) UiManager::Instance()->ShowSkin();
}

void ShowResultFrame(bool /*shown*/) {
    // TODO(screens-results): UiManager's ShowFakeMrec / HideFakeMrec and the currency bar's poses.
}

void SetCamera(bool on) {
    if (CameraFollow::Instance()) CameraFollow::Instance()->SetEnableCameraComponent(on);
}

}  // namespace throng::results
