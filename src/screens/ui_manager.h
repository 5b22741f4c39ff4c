// The switchboard of the main scene's user interface. The state machine, the level-end routines and the buttons of
// other popups open and close every screen of the main scene through it; it also keeps the flags that steering
// consults, the level's coin reward, the run timer, and the skin records.
//
// Each family of popups implements its own show and hide operations in a file of its own: ui_manager.cpp (home,
// settings, level bar), ui_manager_skins.cpp, ui_manager_results.cpp (with the pinball slider),
// ui_manager_services.cpp and ui_manager_pvp.cpp. screens_scene.cpp sets the handles.
#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "runner/units/unit_templates.h"
#include "screens/skins/so_player.h"

namespace throng {

// Popups of the main scene, by the family that builds them.
class PopupHome;
class RaceIocn;
class PopupSetting;
class PopupShop;
class PopupSkin;
class CongratulationSkin;
class NotEnoughCoins;
class NotCoinUpdateHome;
class PopupNointernet;
class PopupBossDefeat;
class PopupLevelFail;
class PopupLuckyBonus;
class PopupLevelComplete;
class PopupBonusReward;
class PopupTapToEarn;
class PopupBossLose;
class PopupPinball;
class PopupPinballGoodLuck;
class SliderPinball;
class PopupRate;
class PopupPushGame;
class PopupFakeMrec;
class PopupFindingOppnent;
class PopupReadyToRun;
class HomePvP;
class PopupFrorile;
class PopupChooseAvatar;
class PopupChooseCountry;
class PopupWinPvP;
class PopupDrawPvP;
class PopupCongratulationPvP;
class PopupLosePvP;
class PopupNotEnoughPower;
class PopupShopPvP;
class PopupCoinIapPvP;
class PopupNotEnoughCoinPvP;
class PopupMessenger;
class PopupLeaderBoard;
class ShopGem;
struct DataBuildObject;

class UiManager : public Singleton<UiManager> {
public:
    bool isPopupHome = false;       ///< Steering ignores touches while it is set.
    bool isPopupShop = false;       ///< Likewise.
    bool istrueTapToEarn = false;   ///< Nothing reads it.
    bool isUi = false;              ///< A blocking popup is shown; steering and gift boxes ignore taps.
    bool isCloseVibration = false;  ///< The skin offer is shown: the needles give no haptic pulse.

    // The 38 popups, in the switchboard's order.
    Handle<PopupHome> Home_Pu;
    Handle<PopupBossDefeat> Bossdefeat_Pu;
    Handle<PopupSetting> Setting_Pu;
    Handle<PopupLevelFail> LevelFail_Pu;
    Handle<PopupLuckyBonus> LuckyBonus_Pu;
    Handle<PopupLevelComplete> LevelComplete_Pu;
    Handle<PopupShop> Shop_Pu;
    Handle<PopupBonusReward> bonusReward_Pu;
    Handle<PopupSkin> Skin_Pu;
    Handle<PopupFindingOppnent> popupFindingOppnent;
    Handle<PopupReadyToRun> popupReadyToRun;
    Handle<PopupTapToEarn> TaptoEarn;
    Handle<PopupBossLose> BossLose;
    Handle<RaceIocn> SliderRace;
    Handle<PopupRate> Rate;
    Handle<PopupPushGame> Push;
    Handle<PopupNointernet> Popup_internet;
    Handle<CongratulationSkin> PopupCongraSkin;
    Handle<NotEnoughCoins> popupNotEnoughCoins;
    Handle<NotCoinUpdateHome> popupNotCoinUpdate;
    Handle<PopupPinball> popupPinBall;
    Handle<SliderPinball> sliderPinBall;
    Handle<PopupPinballGoodLuck> popupPinBallGoodLuck;
    Handle<PopupFakeMrec> popupFakeMrec;
    Handle<HomePvP> homePvP;
    Handle<PopupFrorile> frorilePvP;
    Handle<PopupChooseAvatar> chooseAvatar;
    Handle<PopupChooseCountry> chooseCountry;
    Handle<PopupWinPvP> winPvP;
    Handle<PopupDrawPvP> DrawPvP;
    Handle<PopupCongratulationPvP> congratulationPvP;
    Handle<PopupLosePvP> LosePvP;
    Handle<PopupNotEnoughPower> popupNotEnoughPower;
    Handle<PopupShopPvP> shopPvP;
    Handle<PopupCoinIapPvP> CoinIapPvP;
    Handle<PopupNotEnoughCoinPvP> popupNotCoinPvP;
    Handle<PopupMessenger> popupMessenger;
    Handle<PopupLeaderBoard> popupLeaderBoard;
    Handle<ShopGem> shopGem;  ///< Not one of the 38: its own buttons open and close it.

    /// Skin n is entry n - 1 of both lists.
    std::vector<HeroTemplateRef> heroUnitBaseScriptTableObjects = SkinTemplates();
    SkinList lst_SoPlayer = SkinRange(1, kSkinCount);
    float Coinbonus = 0;        ///< The level's coin reward base, before the end-game and the result popup change it.
    float TimeLogLine = 0;      ///< Seconds of the current run, counted while isTime is set.
    int timeLogLine = 0;        ///< The run time, in whole seconds, last written into a level log.
    bool isTime = false;        ///< From the play button to the next result or failure popup.
    bool isFinishSkin = false;  ///< Nothing reads it.
    std::vector<const DataBuildObject*> lst_HomeDataBuildObjects;  ///< The plots that can be bought, "01" first.
    bool isCheatHideUI = false;  ///< Developer option: HideAllUI makes every image and text transparent.

    /// The skin progress percent that a result popup last showed; saved under "CountTxt".
    static float CountTxt();
    static void SetCountTxt(float value);

    void OnStart() override;
    void OnFrame() override;

    // ---- Home, settings and the level bar (ui_manager.cpp).
    void ShowHome();
    void HideHome();
    void ShowSetting();
    void HideSetting();
    void ShowSliderRace();
    void HideSliderRace();

    // ---- Skins, shortage and network (ui_manager_skins.cpp).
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

    // ---- Results and bonuses (ui_manager_results.cpp).
    void ShowBossDefeat();
    void HideBossDefeat();
    void ShowLevelFail();
    void HideLevelFail();
    void ShowLuckyBonus();
    void HideLuckyBonus();
    void ShowLevelComplete();
    void HideLevelComplete();
    void ShowBonusReward();
    void HideBonusReward();
    void ShowTaptoEarn();
    void HideTaptoEarn();
    void ShowBossLose();
    void HideBossLose();
    void ShowPopupPinball();
    void HidePopupPinball();
    void ShowPinGoodluck();
    void HidePinGoodLuck();

    // ---- The pinball stage's slider (ui_manager_results.cpp) and the services (ui_manager_services.cpp).
    void ShowSliderPinball();
    void HideSliderPinball();
    void Showrate();
    void HideRate();
    void ShowPush();
    void HidePush();
    void ShowFakeMrec();
    void HideFakeMrec();

    // ---- The PvP race (ui_manager_pvp.cpp).
    void ShowPopupFindingOppnent();
    void HidePopupFindingOppnent();
    void ShowPopupReadyToRun();
    /// Also brings back the currency bar's coin, PvP-coin and energy groups, which the popup switched off.
    void HidePopupReadyToRun();
    void ShowHomePvp();
    void HideHomePvp();
    void ShowFrorile();
    void HideFrorile();
    void ShowChooseAvatar();
    void HideChooseAvatar();
    void ShowChooseCountry();
    void HideChooseCountry();
    void ShowWinPvP(float _delay);
    void HideWinPvP();
    void ShowDrawPvP(float _delay);
    void HideDrawPvP();
    void ShowCongratulationPvP();
    void HideCongratulationPvP();
    void ShowLosePvP(float _delay);
    void HideLosePvP();
    void ShowNotEnoughPower();
    void HideNotEnoughPower();
    void ShowShopPvP();
    void HideShopPvP();
    void ShowCoinIapPvP();
    void HideCoinIapPvP();
    void ShowEnnoughCoinPvP();
    void HideEnnoughCoinPvP();

    // ---- Skins on the crowd.
    /// Puts skin `ID` ("1", "2", ...) on the crowd; it neither clears other skins' chosen flag nor saves the choice.
    void ChangeSkin(const std::string& ID);
    /// The records of the skins not yet unlocked, in skin order.
    SkinList LockedSkins() const;
    /// Saves the number of the last chosen skin record, if any.
    void CheckDataSkinID();
    /// Adds this pass's step to the saved skin progress; callers cap the sum at 100.
    void CheckDataProgressSkin();
    /// The step that CheckDataProgressSkin adds after `passes` counted passes.
    static float ProgressStep(float passes);

    /// Developer option: while isCheatHideUI is set, every active image and text but the backgrounds goes
    /// transparent. Nothing restores them.
    void HideAllUI();
};

}  // namespace throng
