// The switchboard of the main scene's user interface: it holds every popup, and the flags that steering consults.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "runner/units/unit_templates.h"

namespace throng {

class PopupFakeMrec;
class PopupPushGame;
class PopupRate;

class UiManager : public Singleton<UiManager> {
public:
    bool isPopupHome = false;
    bool isPopupShop = false;
    bool istrueTapToEarn = false;
    bool isUi = false;  ///< A blocking popup is shown.
    bool isCheatHideUI = false;
    float Coinbonus = 0;  ///< The level's coin reward, before the result popup multiplies it.
    /// Skin n is entry n - 1.
    std::vector<HeroTemplateRef> heroUnitBaseScriptTableObjects = SkinTemplates();

    // TODO(screens): the popups and their operations.
    void HideAllUI() {}
    void ShowHome() {}
    void ShowSliderRace() {}
    void HideSliderRace() {}
    void ShowLevelComplete() {}
    void ShowLevelFail() {}
    void ShowLuckyBonus() {}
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

    // The service popups; their own files define these operations.
    Handle<PopupFakeMrec> popupFakeMrec;
    Handle<PopupRate> popupRate;
    Handle<PopupPushGame> popupPushGame;
    void ShowFakeMrec();
    void HideFakeMrec();
    void HideRate();
    void ShowPush();
    /// The boss-defeat or a pinball result popup is up, so the rating popup shows the advert frame beside it.
    // TODO(screens): Bossdefeat_Pu.isPopupBossdefeat || popupPinBall.isPopupPinball ||
    // popupPinBallGoodLuck.isPopupPinbalGoodLuck.
    bool IsResultWithFrameUp() const { return false; }
    // TODO(screens): Skin_Pu.isPopupSkin || PopupCongraSkin.isPopupCongratulation.
    bool IsSkinPopupUp() const { return false; }
};

}  // namespace throng
