// The switchboard's operations for the result, failure and bonus popups.
#include "screens/ui_manager.h"

namespace throng {

// TODO(screens-results): each operation calls its popup: Open() or Close() on the handle.
void UiManager::ShowBossDefeat() {}
void UiManager::HideBossDefeat() {}
void UiManager::ShowLevelFail() {}
void UiManager::HideLevelFail() {}
void UiManager::ShowLuckyBonus() {}
void UiManager::HideLuckyBonus() {}
void UiManager::ShowLevelComplete() {}
void UiManager::HideLevelComplete() {}
void UiManager::ShowBonusReward() {}
void UiManager::HideBonusReward() {}
void UiManager::ShowTaptoEarn() {}
void UiManager::HideTaptoEarn() {}
void UiManager::ShowBossLose() {}
void UiManager::HideBossLose() {}
void UiManager::ShowPopupPinball() {}
void UiManager::HidePopupPinball() {}
void UiManager::ShowPinGoodluck() {}
void UiManager::HidePinGoodLuck() {}

}  // namespace throng
