/*
 * Offers the skin whose isSkin flag is set, grants it after a rewarded advert and then opens the
 * congratulation. The flag carries the choice between the two popups: both draw their pictures
 * from it, and it is cleared only on a refusal or when the congratulation closes. Both popups also
 * switch the follow camera off while they are shown.
 */
#include "screens/offers/skin_offer.h"

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "runner/camera/camera_follow.h"
#include "screens/rewarded_advert.h"
#include "screens/shop/popup_shop.h"
#include "screens/skins/level_complete.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

template <class Code>
void OnResultPopups(Code code) {
    if (LevelComplete::Instance()) code(*LevelComplete::Instance());
}

}  // namespace

void SkinCelebration::Open() {
    PopupBaseT::Open();
    panel->SetLocalScale(Helpers::IsLongAssScreen() ? kTallScreenScale : 1);
}

// If several skins are flagged, the last one in the list supplies the pictures; if none is, they
// stay as they were.
void SkinCelebration::SetSlider() {
    for (const SOPlayer* skin : lst_SOPlayer) {
        if (!skin->isSkin.Get()) continue;
        img_BgSlider->sprite = skin->spr_BgSlider;
        img_FillSlider->sprite = skin->spr_FillSlider;
    }
}

void SkinCelebration::StartEffects() {
    // Switching off and on makes the banner's components run their enabling again, even if it was
    // already active.
    for (const Handle<Node>& banner : lst_Skeleton) banner->SetActive(false), banner->SetActive(true);
    for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(true);
    After(kEffectsTime, [this] {
        for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
    });
}

void SkinCelebration::StopEffects() {
    for (const Handle<Node>& effect : lst_FxWin) effect->SetActive(false);
}

// Marks the skin chosen and unlocked, saves it as current, and counts it towards its shop page.
// Deselecting the other skins is left to the caller.
void GrantOfferedSkin(const SOPlayer& skin) {
    skin.isCheckClickChoose.Set(true);
    skin.isCheckLockPlayer.Set(false);
    VariableSystem::IDCurrentSkin.Set(skin.ID);
    UiManager::Instance()->ChangeSkin(std::to_string(skin.ID));
    (PopupShop::PageOf(skin.ID) == 0 ? VariableSystem::IndexDemOpenSkinPage1 : VariableSystem::IndexDemOpenSkinPage2)
        .Add(1);
}

void PopupSkin::OnEnable() {
    isReward = false;
    isPopupSkin = true;
    StartEffects();
    UiManager::Instance()->isCloseVibration = true;
    btn_Gotit->interactable = true;
    // The refusal stays hidden until kDeclineDelay has passed.
    btn_nothanks->node().SetActive(false);
    SetSlider();
    After(kDeclineDelay, [this] { btn_nothanks->node().SetActive(true); });
    CameraFollow::SetCameraOn(false);
}

void PopupSkin::OnDisable() {
    isPopupSkin = false;
    StopEffects();
    // The switchboard may already be gone when the scene is torn down.
    if (UiManager::Instance()) UiManager::Instance()->isCloseVibration = false;
    CameraFollow::SetCameraOn(true);
}

void PopupSkin::_OnlcikGotIt() {
    // A saved level of 6 is therefore reported as 5, the level just played.
    Music::Cue(MusicState::PopupButtonPress);
    // The result popup behind has raised the level already.
    ShowRewardAds(VariableSystem::currentLevel.Get() - 1, {*this, &PopupSkin::Callback});
}

void PopupSkin::Callback(bool istrue) {
    // An unfinished advert leaves the offer open for another try; isReward keeps a repeated
    // callback from granting twice.
    if (!istrue || isReward) return;
    OnRewardEarned("getNewSkin", VariableSystem::currentLevel.Get() - 1);
    for (const SOPlayer* skin : UiManager::Instance()->lst_SoPlayer) {
        if (skin->isSkin.Get()) {
            GrantOfferedSkin(*skin);
        } else {
            // Only the granted skin may stay chosen. isSkin is left alone here, since the
            // congratulation still has to find the skin by it.
            skin->isCheckClickChoose.Set(false);
        }
    }
    isReward = true;
    UiManager::Instance()->PopupCongraSkin->Open();
    btn_Gotit->interactable = false;
    After(kCloseDelay, [this] { Close(); });
}

void PopupSkin::_onclickNothank() {
    Music::Cue(MusicState::PopupButtonPress);
    // Clears the offer, so no skin stays flagged once it is refused.
    for (const SOPlayer* skin : lst_SOPlayer) skin->isSkin.Set(false);
    OnResultPopups([](LevelComplete& progress) { progress.onOfferDeclined(); });
    Music::Cue(MusicState::PopupButtonPress);
    Close();
}

void CongratulationSkin::OnEnable() {
    isPopupCongratulation = true;
    StartEffects();
    Music::Cue(MusicState::Victory);
    OnResultPopups([](LevelComplete& progress) { progress.onSkinReceived(); });
    UiManager::Instance()->isFinishSkin = true;
    SetSlider();
    CameraFollow::SetCameraOn(false);
}

void CongratulationSkin::OnDisable() {
    isPopupCongratulation = false;
    StopEffects();
    // The offer ends here, after SetSlider has used the flag.
    for (const SOPlayer* skin : lst_SOPlayer) skin->isSkin.Set(false);
    CameraFollow::SetCameraOn(true);
}

void CongratulationSkin::_onclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

}  // namespace throng
