// The switchboard's operations for the popups of the services: the rating request, the game promotion and the
// stand-in rectangle advert.
#include "screens/ui_manager.h"
#include "services/ads/popup_fake_mrec.h"
#include "services/promotion/popup_push_game.h"
#include "services/rating/popup_rate.h"

namespace throng {

void UiManager::Showrate() {
    if (Rate) Rate->Open();
}
void UiManager::HideRate() {
    if (Rate) Rate->Close();
}
void UiManager::ShowPush() {
    if (Push) Push->Open();
}
void UiManager::HidePush() {
    if (Push) Push->Close();
}
void UiManager::ShowFakeMrec() {
    if (popupFakeMrec) popupFakeMrec->Show();
}
void UiManager::HideFakeMrec() {
    if (popupFakeMrec) popupFakeMrec->Hide();
}

}  // namespace throng
