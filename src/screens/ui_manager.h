// The switchboard of the main scene's user interface: it holds every popup, and the flags that steering consults.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "runner/units/unit_templates.h"

namespace throng {

class PopupLuckyBonus;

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

    // TODO(screens): the popups and their operations.
    void HideAllUI() {}
    void ShowHome() {}
    void ShowSliderRace() {}
    void HideSliderRace() {}
    void ShowLevelComplete() {}
    void ShowLevelFail() {}
    void ShowLuckyBonus();
    void ShowBossDefeat() {}
    void ShowBossLose() {}
    void ShowTaptoEarn() {}
    void HideTaptoEarn() {}
    void ShowBonusReward() {}
    void ShowSliderPinball() {}
    void HideSliderPinball() {}
    void ShowPopupPinball() {}
    void ShowPinGoodluck() {}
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
