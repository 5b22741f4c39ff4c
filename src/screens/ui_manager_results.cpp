// The switchboard's operations for the result, failure and bonus popups, and for the pinball stage's slider.
#include "runner/endgames/pinball/slider_pinball.h"
#include "screens/bonus/popup_bonus_reward.h"
#include "screens/boss_meter/lucky_bonus.h"
#include "screens/results/fail_popups.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

template <class Popup>
void Open(const Handle<Popup>& popup) {
    if (popup) popup->Open();
}
template <class Popup>
void Close(const Handle<Popup>& popup) {
    if (popup) popup->Close();
}

}  // namespace

void UiManager::ShowBossDefeat() {
    Open(Bossdefeat_Pu);
}
void UiManager::HideBossDefeat() {
    Close(Bossdefeat_Pu);
}
void UiManager::ShowLevelFail() {
    Open(LevelFail_Pu);
}
void UiManager::HideLevelFail() {
    Close(LevelFail_Pu);
}
void UiManager::ShowLuckyBonus() {
    Open(LuckyBonus_Pu);
}
void UiManager::HideLuckyBonus() {
    Close(LuckyBonus_Pu);
}
void UiManager::ShowLevelComplete() {
    Open(LevelComplete_Pu);
}
void UiManager::HideLevelComplete() {
    Close(LevelComplete_Pu);
}
void UiManager::ShowBonusReward() {
    Open(bonusReward_Pu);
}
void UiManager::HideBonusReward() {
    Close(bonusReward_Pu);
}
void UiManager::ShowTaptoEarn() {
    Open(TaptoEarn);
}
void UiManager::HideTaptoEarn() {
    Close(TaptoEarn);
}
void UiManager::ShowBossLose() {
    Open(BossLose);
}
void UiManager::HideBossLose() {
    Close(BossLose);
}
void UiManager::ShowPopupPinball() {
    Open(popupPinBall);
}
void UiManager::HidePopupPinball() {
    Close(popupPinBall);
}
void UiManager::ShowPinGoodluck() {
    Open(popupPinBallGoodLuck);
}
void UiManager::HidePinGoodLuck() {
    Close(popupPinBallGoodLuck);
}
void UiManager::ShowSliderPinball() {
    Open(sliderPinBall);
}
void UiManager::HideSliderPinball() {
    Close(sliderPinBall);
}

}  // namespace throng
