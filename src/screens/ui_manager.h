// The switchboard of the main scene's user interface: it holds every popup, and the flags that steering consults.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/saves/saved_value.h"
#include "runner/units/unit_templates.h"

namespace throng {

class PopupBossDefeat;
class PopupLevelComplete;
class PopupLuckyBonus;
class PopupPinball;
class PopupPinballGoodLuck;

class UiManager : public Singleton<UiManager> {
public:
    bool isPopupHome = false;
    bool isPopupShop = false;
    bool istrueTapToEarn = false;
    bool isUi = false;  ///< A blocking popup is shown.
    bool isCheatHideUI = false;
    bool isCloseVibration = false;  ///< The result popups' needles give no haptic tap while it is set.
    float Coinbonus = 0;            ///< The level's coin reward, before the result popup multiplies it.
    /// Skin n is entry n - 1.
    std::vector<HeroTemplateRef> heroUnitBaseScriptTableObjects = SkinTemplates();

    Handle<PopupLuckyBonus> LuckyBonus_Pu;
    Handle<PopupLevelComplete> LevelComplete_Pu;
    Handle<PopupBossDefeat> Bossdefeat_Pu;
    Handle<PopupPinball> popupPinBall;
    Handle<PopupPinballGoodLuck> popupPinBallGoodLuck;

    /// The skin-progress percent that the result popups showed last.
    static constexpr SavedNumber<float> CountTxt{"CountTxt", 0, {0, 100}};
    /// Adds this pass's step to the progress of the skin being earned.
    void CheckDataProgressSkin();

    // TODO(screens): the popups and their operations.
    void HideAllUI() {}
    void ShowHome() {}
    void ShowSliderRace() {}
    void HideSliderRace() {}
    void ShowLevelComplete();
    void ShowLevelFail() {}
    void ShowLuckyBonus();
    void ShowBossDefeat();
    void ShowBossLose() {}
    void ShowTaptoEarn() {}
    void HideTaptoEarn() {}
    void ShowBonusReward() {}
    void ShowSliderPinball() {}
    void HideSliderPinball() {}
    void ShowPopupPinball();
    void ShowPinGoodluck();
    void ShowSkin() {}
    void ShowHomePvp() {}
    void HideHomePvp() {}
    void HidePopupFindingOppnent() {}
    void ShowPopupReadyToRun() {}
    void HidePopupReadyToRun() {}
    void ShowWinPvP(float /*delay*/) {}
    void ShowDrawPvP(float /*delay*/) {}
    void ShowLosePvP(float /*delay*/) {}
};

}  // namespace throng
