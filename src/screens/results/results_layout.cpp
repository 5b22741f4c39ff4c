/*
 * Builds the boss meter's popup on the canvas and stores its handle for UiManager::ShowLuckyBonus
 * to open.
 */
#include "screens/results/results_layout.h"

#include "screens/boss_meter/lucky_bonus.h"
#include "screens/boss_meter/lucky_bonus_layout.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildResultScreens(Node& canvas, UiManager& screens) {
    screens.LuckyBonus_Pu = BuildPopupLuckyBonus(canvas);
}

}  // namespace throng
