/*
 * Keeps three switches in step with their saved flags. A button's handler flips the flag and puts
 * the result on the toggle; the toggle's change event then reaches OnSwitch, which moves the knob
 * and swaps the picture and the labels.
 */
#include "framework/settings/setting_manager.h"

#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/saves/variable_system.h"
#include "framework/settings/quality_config.h"

namespace throng {
namespace {

constexpr float kSlideSeconds = 0.4f;

void Flip(const SavedFlag& flag, ui::Toggle& toggle) {
    toggle.SetOn(flag.Flip());
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

}  // namespace

void SettingManager::OnStart() {
    // Cleared before the toggles read the flags, so the vibration switch starts at OFF on a device
    // without vibration.
    if (!QualityConfig::Instance()->canVibrate) VariableSystem::isVibration.Set(false);
    switch_Music_toggle->SetOn(VariableSystem::isMusic.Get());
    switch_vibration_toggle->SetOn(VariableSystem::isVibration.Get());
    switch_Sound_toggle->SetOn(VariableSystem::isSound.Get());
}

void SettingManager::_OnclickBtnSound() {
    Flip(VariableSystem::isSound, *switch_Sound_toggle);
}

void SettingManager::_OnclickBtnMusic() {
    Flip(VariableSystem::isMusic, *switch_Music_toggle);
    Music& music = *Music::Instance();
    music.CallbackMusic(MusicState::MusicBg);
    // Both sources are paused whichever way the flag was flipped.
    music.audioSrc_BGBuild->Pause();
    music.audioSrc_BGSea->Pause();
}

void SettingManager::_OnclickBtnVibraiton() {
    if (!QualityConfig::Instance()->canVibrate) return;
    Flip(VariableSystem::isVibration, *switch_vibration_toggle);
    Vibration::Instance()->CallbackVibration();
}

void Switchtogglesetting::OnCreate() {
    auto& toggle = node().Get<ui::Toggle>();
    // Read before the knob moves, because both ends derive from it: laid out at {-44, 0}, its ON
    // end is {44, 0}.
    handlePosition = uiHandleRectTransform->AnchoredPosition();
    uiHandleRectTransform->SetAnchoredPosition(KnobPosition(toggle.IsOn()));
    toggle.onValueChanged.Add(*this, &Switchtogglesetting::OnSwitch);
    // Called once by hand, so the picture and the labels fit the toggle before its first change.
    OnSwitch(toggle.IsOn());
}

void Switchtogglesetting::OnSwitch(bool isOn) {
    // After a quick second tap, two tweens would otherwise pull at the same knob.
    slide.Kill();
    slide = tween::MoveAnchored(*uiHandleRectTransform, KnobPosition(isOn), kSlideSeconds).SetEase(Ease::InOutBack);
    ButtonImage->sprite = isOn ? spr_btn_toggle_on : spr_btn_toggle_off;
    Label_On->SetActive(isOn);
    Label_Off->SetActive(!isOn);
}

}  // namespace throng
