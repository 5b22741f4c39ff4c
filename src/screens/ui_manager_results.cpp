// The switchboard's operations for the result, failure and bonus popups, and for the pinball stage's slider.
#include "runner/endgames/pinball/slider_pinball.h"
#include "screens/bonus/popup_bonus_reward.h"
#include "screens/boss_meter/lucky_bonus.h"
#include "screens/results/fail_popups.h"
#include "screens/results/result_popup.h"
#include "screens/switchboard.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

template <class Popup>
void Open(const Handle<Popup>& popup) {
    switchboard::Open(popup);
}
template <class Popup>
void Close(const Handle<Popup>& popup) {
    switchboard::Close(popup);
}

}  // namespace

// Like the operations after it, this one hands its handle to the switchboard's shared Open or
// Close and doesn't dereference it, so how an unset handle is treated is settled there and not
// here.
void UiManager::ShowBossDefeat() {
    switchboard::Open(Bossdefeat_Pu);
}
void UiManager::HideBossDefeat() {
    switchboard::Close(Bossdefeat_Pu);
}
void UiManager::ShowLevelFail() {
    switchboard::Open(LevelFail_Pu);
}
void UiManager::HideLevelFail() {
    switchboard::Close(LevelFail_Pu);
}
// Opening one popup asks for nothing else to be closed. A caller that goes from one popup to
// another has to call the matching hide operation itself.
void UiManager::ShowLuckyBonus() {
    switchboard::Open(LuckyBonus_Pu);
}
void UiManager::HideLuckyBonus() {
    switchboard::Close(LuckyBonus_Pu);
}
void UiManager::ShowLevelComplete() {
    switchboard::Open(LevelComplete_Pu);
}
void UiManager::HideLevelComplete() {
    switchboard::Close(LevelComplete_Pu);
}
void UiManager::ShowBonusReward() {
    switchboard::Open(bonusReward_Pu);
}
void UiManager::HideBonusReward() {
    switchboard::Close(bonusReward_Pu);
}
void UiManager::ShowTaptoEarn() {
    switchboard::Open(TaptoEarn);
}
void UiManager::HideTaptoEarn() {
    switchboard::Close(TaptoEarn);
}
void UiManager::ShowBossLose() {
    switchboard::Open(BossLose);
}
void UiManager::HideBossLose() {
    switchboard::Close(BossLose);
}
void UiManager::ShowPopupPinball() {
    switchboard::Open(popupPinBall);
}
void UiManager::HidePopupPinball() {
    switchboard::Close(popupPinBall);
}
// This is a separate handle from popupPinBall, so showing it makes no request to close the pinball
// popup. The pair is spelled unevenly, ShowPinGoodluck but HidePinGoodLuck, and callers must match
// each name exactly.
void UiManager::ShowPinGoodluck() {
    switchboard::Open(popupPinBallGoodLuck);
}
void UiManager::HidePinGoodLuck() {
    switchboard::Close(popupPinBallGoodLuck);
}
// The slider goes through the same Open and Close as the popups, so its type has to keep offering
// whatever those two calls need.
void UiManager::ShowSliderPinball() {
    switchboard::Open(sliderPinBall);
}
void UiManager::HideSliderPinball() {
    switchboard::Close(sliderPinBall);
}

}  // namespace throng
