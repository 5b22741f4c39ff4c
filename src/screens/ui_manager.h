// The switchboard of the main scene's user interface: it holds every popup, and the flags that steering consults.
#pragma once

#include <vector>

#include <string>

#include "framework/core/singleton.h"
#include "runner/units/unit_templates.h"
#include "screens/skins/so_player.h"

namespace throng {

class CongratulationSkin;
class NotCoinUpdateHome;
class NotEnoughCoins;
class PopupNointernet;
class PopupShop;
class PopupSkin;
class ShopGem;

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

    // ---- Skins; screens/skins/skin_choice.cpp.

    SkinList lst_SoPlayer = SkinRange(1, 20);  ///< Skin n is entry n - 1.
    bool isCloseVibration = false;             ///< The skin offer is shown: the needles give no pulse.
    bool isFinishSkin = false;

    /// Puts skin `ID` ("1", "2", ...) on the crowd and marks it chosen; it neither clears the others nor saves the
    /// number.
    void ChangeSkin(const std::string& ID);
    /// The saved skin number follows the chosen flags; the last chosen in list order wins.
    void CheckDataSkinID();
    /// Adds the step of the current pass to the saved progress, uncapped.
    void CheckDataProgressSkin();
    /// The percent that the result popups last counted up to; stored under "CountTxt".
    float CountTxt() const;
    void SetCountTxt(float value) const;

    // ---- The popups of the skins, the shortages and the network.

    Handle<PopupShop> Shop_Pu;
    Handle<PopupSkin> Skin_Pu;
    Handle<PopupNointernet> Popup_internet;
    Handle<CongratulationSkin> PopupCongraSkin;
    Handle<NotEnoughCoins> popupNotEnoughCoins;
    Handle<NotCoinUpdateHome> popupNotCoinUpdate;
    Handle<ShopGem> shopGem;  ///< Opened and closed by its own buttons.

    void ShowShop();
    void HideShop();
    void ShowSkin();
    void HideSkin();
    void ShowInternet();
    void HideInternet();
    void ShowCongraSkin();
    void HideCongraSkin();
    void ShowPopupNotCoins();
    void HidePopupNotCoins();
    void ShowPopupNotCoinsUpdate();
    void HidePopupNotCoinsUpdate();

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
};

}  // namespace throng
