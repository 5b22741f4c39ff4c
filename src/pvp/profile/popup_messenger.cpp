/*
 * Shows a translated message and shares the fake advert frame with the profile popup, over which
 * it may open. Show and Hide both look at that popup first, so the frame is neither raised twice
 * nor taken from under it.
 */
#include "pvp/profile/popup_messenger.h"

#include "engine/ui/graphics.h"
#include "engine/ui/locale.h"
#include "pvp/profile/popup_frorile.h"
#include "runner/camera/camera_follow.h"
#include "screens/ui_manager.h"
#include "services/ads/popup_fake_mrec.h"

namespace throng {
namespace {

bool Shown(const auto& popup) {
    return popup && popup->IsShow();
}

bool FrameShown() {
    return Shown(UiManager::Instance()->popupFakeMrec);
}

}  // namespace

void PopupMessenger::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    // The pointer form gives null for any other type, and the old text then stays. The pointer
    // looks into data, so data is passed on below as a copy, not moved.
    const auto* term = std::any_cast<std::string>(&data);
    PopupBase::Show(data, delay, std::move(actionOnStart), std::move(actionOnClose));
    CameraFollow::SetCameraOn(false);
    if (term) messengerText->Set(locale::ToUpper(Term(*term).Resolve()));
    UiManager& ui = *UiManager::Instance();
    if (!FrameShown() && !Shown(ui.frorilePvP)) ui.ShowFakeMrec();
}

void PopupMessenger::Hide() {
    CameraFollow::SetCameraOn(true);
    PopupBase::Hide();
    UiManager& ui = *UiManager::Instance();
    // While the profile is open the frame is left to the profile's own Hide.
    if (FrameShown() && !Shown(ui.frorilePvP)) ui.HideFakeMrec();
}

}  // namespace throng
