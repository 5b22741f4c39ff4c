#include "screens/network/popup_nointernet.h"

#include "engine/core/log.h"
#include "framework/audio/music.h"
#include "platform/device.h"
#include "screens/ui_manager.h"

namespace throng {

void PopupNointernet::_Onclick_Accept() {
    ShowInternet::instance->ShowInternetPopUp();
}

void PopupNointernet::_onlickMusic() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

void PopupNointernet::_Onclicktragin() {
    if (!device::IsOnline()) return;
    // TODO(screens-skins): once the home screen stands: load the cross promotion and show a random icon on it.
    log::Warn(" More Game InterNet");
}

void ShowInternet::ShowInternetPopUp() {
    if (device::IsOnline()) {
        UiManager::Instance()->HideInternet();
    } else {
        UiManager::Instance()->ShowInternet();
    }
}

}  // namespace throng
