#include "screens/results/results_layout.h"

#include "screens/boss_meter/lucky_bonus.h"
#include "screens/boss_meter/lucky_bonus_layout.h"
#include "screens/results/result_layout.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildResultScreens(Node& canvas, UiManager& screens) {
    const ResultPopups results = BuildResultPopups(canvas);
    screens.LevelComplete_Pu = results.levelComplete;
    screens.Bossdefeat_Pu = results.bossDefeat;
    screens.popupPinBall = results.pinball;
    screens.popupPinBallGoodLuck = results.pinballGoodLuck;
    screens.LuckyBonus_Pu = BuildPopupLuckyBonus(canvas);
}

}  // namespace throng
