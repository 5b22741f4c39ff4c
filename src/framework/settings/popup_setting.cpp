/*
 * Runs the settings popup and adjusts the game around it. Opening and closing show and hide the
 * advert frame, while enabling and disabling set the interface flag and switch the camera off and
 * on.
 */
#include "framework/settings/popup_setting.h"

#include "framework/audio/music.h"
#include "framework/settings/language.h"
#include "framework/util/helpers.h"
#include "runner/camera/camera_follow.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kTallScreenScale = 1.2f;
constexpr float kBackDelay = 0.4f;

}  // namespace

void PopupSetting::Open() {
    PopupBaseT::Open();
    // Set at each opening, so the scale follows the screen's present shape.
    panel->SetLocalScale(Helpers::IsLongAssScreen() ? kTallScreenScale : 1);
    if (auto ui = UiManager::Instance()) ui->ShowFakeMrec();
}

void PopupSetting::Close() {
    PopupBaseT::Close();
    if (auto ui = UiManager::Instance()) ui->HideFakeMrec();
}

void PopupSetting::_onclickBack() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

void PopupSetting::OnEnable() {
    if (auto ui = UiManager::Instance()) ui->isUi = true;
    // Repeated at each enabling, so a language changed meanwhile shows in the drop-down.
    Language::Instance()->Switchlangue();
    if (auto camera = CameraFollow::Instance()) camera->SetEnableCameraComponent(false);
    After(kBackDelay, [this] { btnBack->interactable = true; });
}

void PopupSetting::OnDisable() {
    // Reverses the flag and camera changes of OnEnable, so the two methods must change together.
    if (auto ui = UiManager::Instance()) ui->isUi = false;
    if (auto camera = CameraFollow::Instance()) camera->SetEnableCameraComponent(true);
}

}  // namespace throng
