/*
 * Fills the currency counters from the save, decides when the build button shows, and opens or
 * closes the scene's popups. The counters are not bound to the save, so code that spends or grants
 * currency has to call SetTextCoin or SetTextGem afterwards. The build button depends on the next
 * plot's index, the tutorial step and two attack flags: setBtnBuild can only hide it, while
 * SetBtnBuildTutorial can also show it. The Show and Hide methods of UIBuildManager do nothing
 * when their popup handle is empty.
 */
#include "building/build/hud/ui_build_manager.h"

#include "building/build/camera/camera_follow_t.h"
#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/economy/iap_build.h"
#include "building/build/heroes/shop_hero.h"
#include "building/build/plots/land_manager.h"
#include "framework/audio/music.h"
#include "framework/loading/load_scene.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "platform/device.h"
#include "services/ads/popup_fake_mrec.h"

namespace throng {

namespace saved = VariableSystem;

namespace {

void Click() {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
}

// Gives 0 while there is no BuildManager, which makes setBtnBuild treat the plots as used up and
// hide the button.
int LandCount() {
    auto build = BuildManager::Instance();
    return build ? static_cast<int>(build->lst_LandManager.size()) : 0;
}

}  // namespace

// ---- The panel.

void PopupBuildHome::OnEnable() {
    SetTextCoin();
    SetTextGem();
}

void PopupBuildHome::OnStart() {
    SetTextCoin();
    SetTextGem();
}

void PopupBuildHome::SetTextCoin() {
    if (txt_Coin) txt_Coin->Set(Formatting_Number::prettyCurrency(saved::currentCoin.Get()));
}

void PopupBuildHome::SetTextGem() {
    if (txt_Gem) txt_Gem->Set(Formatting_Number::prettyCurrency(saved::currentGem.Get()));
}

void PopupBuildHome::Loadscene(int index) {
    if (Music::Instance()) Click();
    MusicBuild::Instance()->StopMusicSpawnUnit();
    if (auto loader = LoadSceneBuild::Instance()) loader->StartLoad(index);
}

void PopupBuildHome::_onclickMusic() {
    Click();
}

// The hero index follows the order of kCues, so 2 plays VaderUpgrade and then the common Upgrade
// cue. An index outside 0 to 3 plays the common cue alone.
void PopupBuildHome::_onclickMusicUpdagrade(int hero) {
    auto music = Music::Instance();
    if (!music) return;
    constexpr MusicState kCues[] = {MusicState::KnightUpgrade, MusicState::WarriorUpgrade, MusicState::VaderUpgrade,
                                    MusicState::CaptainnUpgrade};
    if (hero >= 0 && hero < 4) music->CallbackSound(kCues[hero]);
    music->CallbackSound(MusicState::Upgrade);
}

void PopupBuildHome::_OnclickStopMusicUpgrade() {
    if (auto music = Music::Instance(); music && music->audioSrc_Btn_click) music->audioSrc_Btn_click->Stop();
}

// ---- The no-internet popup.

void PopupNointernetBuild::OnEnable() {
    // UIBuildManager opens its popup without testing the network. The test happens here, so with a
    // connection the popup held by ShowInternetbuild is closed again.
    ShowInternetbuild::Instance()->ShowInternetPopUp();
}

// Accepting tests the network again: the popup closes when online and is asked to open once more
// when offline.
void PopupNointernetBuild::_Onclick_Accept() {
    _onclickMusic();
    ShowInternetbuild::Instance()->ShowInternetPopUp();
}

void PopupNointernetBuild::_onclickMusic() {
    Click();
}

void ShowInternetbuild::ShowInternetPopUp() {
    if (!popup) return;
    if (device::IsOnline()) {
        popup->Close();
    } else {
        popup->Open();
    }
}

// ---- The currency panel.

void PopupCurrencyInfor::SetDefautPanelPos() {
    if (!panelRectTransform) return;
    panelRectTransform->At(Anchor::TopRight, defaultPos);
}

void PopupCurrencyInfor::SetMrecPanelPos() {
    if (!panelRectTransform) return;
    panelRectTransform->At(Anchor::TopRight, mrecPos);
}

void LoadSceneChooseMap::LoadChooseMap(int index) {
    Click();
    if (auto loader = LoadSceneBuild::Instance()) loader->StartLoad(index);
}

// ---- The manager.

void UIBuildManager::OnEnable() {
    // The count restarts at zero each time the manager is enabled; LandManager::checkSpawnUnit
    // later subtracts the units it sends.
    saved::UnitHomeScene.Set(0);
    setBtnBuild();
    SetBtnBuildTutorial();
}

void UIBuildManager::OnStart() {
    if (popup_buildhome && popup_buildhome->btn_Build) {
        popup_buildhome->btn_Build->onClick.Add(*this, &UIBuildManager::_OnclickBtnBuild);
    }
    setBtnBuild();
    SetBtnBuildTutorial();
    if (Variabletest::indexTutorial.Get() > 2 && UIBuildFlags::isFirstAttack.Get()) ShowInternet();
}

void UIBuildManager::OnDestroy() {
    // The listener added in OnStart is removed, so the button keeps no callback into a destroyed
    // manager.
    Singleton::OnDestroy();
    if (popup_buildhome && popup_buildhome->btn_Build) {
        popup_buildhome->btn_Build->onClick.Remove(*this, &UIBuildManager::_OnclickBtnBuild);
    }
}

// indexOpenHome is the position of the next plot to buy, so plots open in list order: after three
// purchases, entry 3 is next. If the purchase goes through an advert, the house is built later and
// SpawnHomeCtr::Callback updates the button itself.
void UIBuildManager::_OnclickBtnBuild() {
    auto build = BuildManager::Instance();
    const int next = Variabletest::indexOpenHome.Get();
    if (build && next < static_cast<int>(build->lst_LandManager.size()) && build->lst_LandManager[next]) {
        if (auto home = build->lst_LandManager[next]->spawnhome) home->OnclickRewardOpenHome();
    }
    setBtnBuild();
}

void UIBuildManager::setBtnBuild() {
    if (!popup_buildhome) return;
    if (Variabletest::indexOpenHome.Get() >= LandCount()) SetShown(popup_buildhome->btn_Build, false);
}

// Steps 0 to 2 hide the button. From step 3 it shows if a plot is left, the first attack is done
// and isClickAttack is unset; otherwise its visibility stays as it was.
void UIBuildManager::SetBtnBuildTutorial() {
    if (!popup_buildhome) return;
    if (Variabletest::indexTutorial.Get() <= 2) {
        SetShown(popup_buildhome->btn_Build, false);
    } else if (Variabletest::indexOpenHome.Get() < LandCount() && UIBuildFlags::isFirstAttack.Get() &&
               !saved::isClickAttack.Get()) {
        SetShown(popup_buildhome->btn_Build, true);
    }
}

// Runs on both opening and closing the hero shop. With the flag unset, opening only sets it and
// closing then hides the hand; with the flag already set, opening hides the hand at once.
void UIBuildManager::setTutorialShophero() {
    if (Variabletest::isfirstShopHero.Get()) {
        if (popup_buildhome) SetShown(popup_buildhome->img_handShopHero, false);
    } else {
        Variabletest::isfirstShopHero.Set(true);
    }
}

void UIBuildManager::ShowInternet() {
    if (Popup_internet) Popup_internet->Open();
}
void UIBuildManager::HideInternet() {
    if (Popup_internet) Popup_internet->Close();
}

// The counters stay in the lower position while the popup is up, so each Show needs its matching
// Hide to move them back.
void UIBuildManager::ShowNotGem() {
    if (popupCurrencyInfor) popupCurrencyInfor->SetMrecPanelPos();
    if (popupNotGem) popupNotGem->Open();
}
void UIBuildManager::HideNotGem() {
    if (popupCurrencyInfor) popupCurrencyInfor->SetDefautPanelPos();
    if (popupNotGem) popupNotGem->Close();
}
void UIBuildManager::ShowNotGemHeroes() {
    if (popupCurrencyInfor) popupCurrencyInfor->SetMrecPanelPos();
    if (popupNotGemHeroes) popupNotGemHeroes->Open();
}
void UIBuildManager::HideNotGemHeroes() {
    if (popupCurrencyInfor) popupCurrencyInfor->SetDefautPanelPos();
    if (popupNotGemHeroes) popupNotGemHeroes->Close();
}
void UIBuildManager::ShowShopGem() {
    if (shopgembuild) shopgembuild->Open();
}
void UIBuildManager::HideShopGem() {
    if (shopgembuild) shopgembuild->Close();
}
void UIBuildManager::ShowShopHero() {
    if (shopHero) shopHero->Open();
    setTutorialShophero();
}
void UIBuildManager::HideShopHero() {
    if (shopHero) shopHero->Close();
    setTutorialShophero();
}
void UIBuildManager::ShowpopupOOpHero() {
    if (popupOOpHero) popupOOpHero->Open();
}
void UIBuildManager::HidepopupOOpHero() {
    if (popupOOpHero) popupOOpHero->Close();
}
void UIBuildManager::ShowFakeMrec() {
    if (popupFakeMrec) popupFakeMrec->Show();
}
void UIBuildManager::HideFakeMrec() {
    if (popupFakeMrec) popupFakeMrec->Hide();
}

}  // namespace throng
