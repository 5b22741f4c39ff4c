#include "framework/settings/popup_setting.h"

#include "framework/audio/music.h"
#include "framework/settings/language.h"
#include "framework/util/helpers.h"

namespace throng {
namespace {

constexpr float kTallScreenScale = 1.2f;
constexpr float kBackDelay = 0.4f;

}  // namespace

void PopupSetting::Open() {
    PopupBaseT::Open();
    panel->SetLocalScale(Helpers::IsLongAssScreen() ? kTallScreenScale : 1);
}

void PopupSetting::_onclickBack() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

void PopupSetting::OnEnable() {
    Language::Instance()->Switchlangue();
    After(kBackDelay, [this] { btnBack->interactable = true; });
}

}  // namespace throng
