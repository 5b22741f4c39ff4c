// The island's interface: the heads-up panel with its counters, scene buttons and tutorial pieces, and every popup
// of the scene, opened and closed through UIBuildManager. The plots, the ship and the shops reach the panel here.
#pragma once

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/popups/popup_base.h"

namespace throng {

class PopupFakeMrec;
class NotEnoughGems;
class NotEnoughGemsHeroes;
class ShopGemBuild;
class ShopHero;
class PopupOOPHero;

class PopupBuildHome : public Component {
public:
    Handle<Node> img_handShopHero;
    Handle<ui::Button> btn_BuildShopHero;  ///< Made interactable once the plot "02" is built.
    Handle<ui::Button> btn_Back, btn_Map, btn_ShopGem, btn_Build, btn_Attack;
    Handle<Node> img_Bg;  ///< The tutorial's dark backdrop; the tutorial layer is drawn over it.
    Handle<Node> txt_Touch, txt_SpawnUnit, txt_Attack;
    Handle<Node> img_Hand, img_Tutorial_Back;
    Handle<ui::Text> txt_Coin, txt_Gem;
    Handle<Node> img_hand_Attack, img_hand_SpawnUnit;
    Handle<Node> txt_BuildReward, img_iconAds;
    Handle<Node> txt_BuildGem, img_Gem;
    Handle<ui::Text> txt_ValueGem, txt_ValueCostWith;

    void OnEnable() override;
    void OnStart() override;

    void SetTextCoin();
    void SetTextGem();
    void Loadscene(int index);
    void _onclickMusic();
    void _onclickMusicUpdagrade(int hero);
    void _OnclickStopMusicUpgrade();
};

class PopupNointernetBuild : public PopupBaseT {
public:
    void OnEnable() override;
    void _Onclick_Accept();
    void _onclickMusic();
};

class ShowInternetbuild : public Singleton<ShowInternetbuild> {
public:
    Handle<PopupNointernetBuild> popup;
    /// Closes the popup when the network is reachable, else opens it.
    void ShowInternetPopUp();
};

/// The currency counters, which move down out of the medium-rectangle frame's way.
class PopupCurrencyInfor : public Component {
public:
    Handle<ui::Rect> panelRectTransform;
    Vec2 defaultPos, mrecPos;

    void SetDefautPanelPos();
    void SetMrecPanelPos();
};

class LoadSceneChooseMap : public Component {
public:
    void LoadChooseMap(int index);
};

class UIBuildManager : public Singleton<UIBuildManager> {
public:
    Handle<PopupBuildHome> popup_buildhome;
    Handle<Node> Spr_hand, img_hand_tutorial, BuildTutorialFrame;
    Color Color_Close = Color::Hex(0xF03E54), Color_Open = kWhite;
    Handle<PopupNointernetBuild> Popup_internet;
    Handle<NotEnoughGems> popupNotGem;
    Handle<NotEnoughGemsHeroes> popupNotGemHeroes;
    Handle<ShopGemBuild> shopgembuild;
    float ValueGemReward = 0, ValueGemRewardHeroes = 0;
    Handle<ShopHero> shopHero;
    Handle<PopupOOPHero> popupOOpHero;
    Handle<PopupFakeMrec> popupFakeMrec;
    Handle<PopupCurrencyInfor> popupCurrencyInfor;

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void _OnclickBtnBuild();
    void setBtnBuild();
    void SetBtnBuildTutorial();
    void setTutorialShophero();
    void ShowInternet();
    void HideInternet();
    void ShowNotGem();
    void HideNotGem();
    void ShowNotGemHeroes();
    void HideNotGemHeroes();
    void ShowShopGem();
    void HideShopGem();
    void ShowShopHero();
    void HideShopHero();
    void ShowpopupOOpHero();
    void HidepopupOOpHero();
    void ShowFakeMrec();
    void HideFakeMrec();
};

}  // namespace throng
