// The switchboard's operations that open and close the result popups and the boss meter.
#include "screens/boss_meter/lucky_bonus.h"
#include "screens/ui_manager.h"

namespace throng {

void UiManager::ShowLuckyBonus() {
    if (LuckyBonus_Pu) LuckyBonus_Pu->Open();
}

}  // namespace throng
