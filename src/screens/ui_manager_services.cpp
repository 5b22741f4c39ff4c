// The switchboard's operations for the popups of the services: the rating request, the game promotion and the
// stand-in rectangle advert.
#include "screens/switchboard.h"
#include "screens/ui_manager.h"
#include "services/ads/popup_fake_mrec.h"
#include "services/promotion/popup_push_game.h"
#include "services/rating/popup_rate.h"

namespace throng {

void UiManager::Showrate() {
    switchboard::Open(Rate);
}
void UiManager::HideRate() {
    switchboard::Close(Rate);
}
void UiManager::ShowPush() {
    switchboard::Open(Push);
}
void UiManager::HidePush() {
    switchboard::Close(Push);
}
void UiManager::ShowFakeMrec() {
    switchboard::Show(popupFakeMrec);
}
void UiManager::HideFakeMrec() {
    switchboard::Hide(popupFakeMrec);
}

}  // namespace throng
