// The home screen, shown before every runner level while the level waits behind it. It shows the level and its place
// in the cycle of six, sells the two upgrades (starting units, coin bonus; every few levels for an advert instead of
// coins), and leads to the level, the skin shop, the settings, the race and the building mode. Its buttons unlock
// level by level. The switchboard opens it at Starting; its play button starts the run.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"
#include "screens/home/start_unit_upgrade.h"
#include "screens/skins/so_player.h"

namespace throng {

class PopupHome : public PopupBase {
public:
    /// The last home screen created.
    static inline Handle<PopupHome> instance;

    Handle<ui::Image> img_BgTutorial;  ///< The building mode's first-visit backdrop, switched as a component.
    Handle<Node> img_Hand;
    Handle<Node> img_Attack;           ///< An attack of the building mode waits.
    Handle<Node> img_Notifical_build;  ///< Something is ready in the building mode.
    Handle<Node> img_bua;              ///< Enough gems for the next building object.
    Handle<ui::Text> txt_CurLevel;
    Handle<ui::Text> txt_LevelUpdateCoin;
    Handle<ui::Text> txt_TitlelevelCoin;
    Handle<ui::Text> txt_valueCoinUpdateCoin;
    /// The cycle's six dots. Children: 0 a level ahead, 1 a level passed, 2 the current level.
    std::vector<Handle<Node>> lst_progressImgRoot;

    Handle<StartUnitUpgrade> startUnits;  ///< The upgrade that the race's lobby sells too.

    Handle<ui::Button> btn_UpdateBonusCoin;
    std::vector<Handle<ui::Image>> Lst_img_UpdateIconCoin;
    Handle<ui::Image> img_FaceCoin;  ///< The coin-bonus card's picture: always shown, dimmed with the card.
    Handle<ui::Image> img_CoinUpdateCoin;
    Sprite spr_btnUpdateCoinOn, spr_btnUpdateCoinOff;
    Handle<ui::Text> txt_FreebtnCoin;  ///< Instead of the price, when the next level is paid by an advert.
    Handle<ui::Image> img_Ads_btnCoin;

    Sprite spr_imgCoinON, spr_imgCoinOFF;  ///< Beside a price the player can pay, and one they cannot.
    bool isRunLuckySpine = false;          ///< The colour wheel turns: play, skins and settings do nothing.
    Handle<ui::Button> btn_Setting, btn_Skin, btn_build, btn_ShopGems;
    Handle<Node> img_notifical;  ///< On the skin button: a skin is affordable.
    int indexpage1 = 1;          ///< The shop's first page's price multiplier.
    int indexpage2 = 2;
    int ValueCoinPage1 = 0;  ///< The skin prices at the last check.
    int ValueCoinPage2 = 0;
    SkinList lst_SoDataCheckNotifical;  ///< The locked skins found at the last opening.
    Handle<ui::Image> imgMoregames;
    Handle<Node> Fx_upgradeCoin;  ///< Shown for a moment after an upgrade.
    Handle<ui::Button> btn_MoreGame, btn_Color;
    Handle<ui::Button> pvpButton;
    Handle<Node> imgHandTutorialPvP;
    Handle<Node> Img_ArrowLv1Open, Img_ArrowAfterLv1;

    Handle<Node> cheatCorners;  ///< Where the developer panel's hidden gesture is tapped; it comes and goes with home.

    void OnCreate() override;
    void OnFrame() override;

    void Open();
    void Close();

    void _OnclickEvenTaptoStart();
    void _OnclickbtnSkin();
    void _OnclickSetting();
    void OnClickPVPButton();
    void _onclickBuild();
    void _OnclickLoadScene(int _index);
    void _onclickUpdateCoin();
    void CallbackCoin(bool istrue);
    void CheckDataUpdateBonusCoin();
    /// After the upgrades' shortage popup granted coins.
    void CheckPoupNotCoin();
    /// After the start-unit card has changed the coins or its level.
    void OnStartUnitsChanged();
    void CheckListProgress();
    void CheckLevel1();
    void CheckImageBua();
    void OnRandomMoregames();
    void _OnClickMoregames();
    void _OnclickMusic();

private:
    void ShowEffect(Handle<Node> effect);
    void CheckSkinMarkOnOpening();
    void CheckSkinMarkAfterUpgrade();
    void ComputePagePrices();
};

/// Adds the home screen, and the level bar of the run under it.
PopupHome& BuildPopupHome(Node& canvas);

}  // namespace throng
