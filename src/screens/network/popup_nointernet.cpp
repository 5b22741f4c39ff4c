/*
 * Shows or hides the popup by the device's reachability, both when it opens and on each retry, and
 * refreshes the home screen's cross promotion on request.
 */
#include "screens/network/popup_nointernet.h"

#include "engine/core/log.h"
#include "framework/audio/music.h"
#include "platform/device.h"
#include "screens/home/popup_home.h"
#include "screens/ui_manager.h"
#include "services/promotion/wq_push_more_games.h"

namespace throng {

void PopupNointernet::_Onclick_Accept() {
    ShowInternet::instance->ShowInternetPopUp();
}

void PopupNointernet::_onlickMusic() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

// Does nothing while offline or without a home screen. The load is requested before the home
// screen picks, and the pick runs even without a promotion object.
void PopupNointernet::_Onclicktragin() {
    if (!device::IsOnline()) return;
    if (!PopupHome::instance) return;
    if (auto promotion = WQ_PushMoreGames::current) promotion->LoadDataMoreGames();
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
