// The result, failure and bonus popups of a level's end, and the boss's bonus meter.
#include "screens/bonus/bonus_reward_layout.h"
#include "screens/bonus/popup_bonus_reward.h"
#include "screens/boss_meter/lucky_bonus.h"
#include "screens/boss_meter/lucky_bonus_layout.h"
#include "screens/results/fail_layout.h"
#include "screens/results/fail_popups.h"
#include "screens/results/result_layout.h"
#include "screens/results/result_popup.h"
#include "screens/screens_scene.h"
#include "screens/ui_manager.h"

namespace throng {

// Builds the popups and files each in the UiManager field through which other screens reach it.
// The two structs hold only references, so they may go when this returns while the popups stay in
// the canvas. A popup added to either struct needs its own line here, or its field in UiManager
// stays unset.
void BuildResultScreens(Node& canvas, UiManager& ui) {
    const ResultPopups results = BuildResultPopups(canvas);
    ui.LevelComplete_Pu = results.levelComplete;
    ui.Bossdefeat_Pu = results.bossDefeat;
    ui.popupPinBall = results.pinball;
    ui.popupPinBallGoodLuck = results.pinballGoodLuck;
    const FailPopups fails = BuildFailPopups(canvas);
    ui.LevelFail_Pu = fails.levelFail;
    ui.BossLose = fails.bossLose;
    ui.TaptoEarn = fails.tapToEarn;
    ui.bonusReward_Pu = BuildPopupBonusReward(canvas);
    ui.LuckyBonus_Pu = BuildPopupLuckyBonus(canvas);
}

}  // namespace throng
