#include "screens/network/popup_nointernet.h"

#include "engine/core/log.h"
#include "framework/audio/music.h"
#include "platform/device.h"
#include "screens/home/popup_home.h"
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
    if (!PopupHome::instance) return;
    // TODO(services): WQ_PushMoreGames::current->LoadDataMoreGames().
    PopupHome::instance->OnRandomMoregames();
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
