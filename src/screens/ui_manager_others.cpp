// The switchboard's operations for the popups of the services, of the PvP race and of the pinball stage.
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"
#include "services/ads/popup_fake_mrec.h"
#include "services/promotion/popup_push_game.h"
#include "services/rating/popup_rate.h"

namespace throng {

// TODO(pinball): Open() and Close() on sliderPinBall.
void UiManager::ShowSliderPinball() {}
void UiManager::HideSliderPinball() {}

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

// TODO(pvp): Show() and Hide() on each popup; the three that take a delay pass it to Show(null, _delay).
void UiManager::ShowPopupFindingOppnent() {}
void UiManager::HidePopupFindingOppnent() {}
void UiManager::ShowPopupReadyToRun() {}
void UiManager::HidePopupReadyToRun() {
    if (auto bar = PopupIngame::instance) {
        bar->img_Coin->SetActive(true);
        bar->img_CoinPvP->SetActive(true);
        bar->img_Energy->SetActive(true);
    }
    // TODO(pvp): popupReadyToRun->Hide().
}
void UiManager::ShowHomePvp() {}
void UiManager::HideHomePvp() {}
void UiManager::ShowFrorile() {}
void UiManager::HideFrorile() {}
void UiManager::ShowChooseAvatar() {}
void UiManager::HideChooseAvatar() {}
void UiManager::ShowChooseCountry() {}
void UiManager::HideChooseCountry() {}
void UiManager::ShowWinPvP(float /*_delay*/) {}
void UiManager::HideWinPvP() {}
void UiManager::ShowDrawPvP(float /*_delay*/) {}
void UiManager::HideDrawPvP() {}
void UiManager::ShowCongratulationPvP() {}
void UiManager::HideCongratulationPvP() {}
void UiManager::ShowLosePvP(float /*_delay*/) {}
void UiManager::HideLosePvP() {}
void UiManager::ShowNotEnoughPower() {}
void UiManager::HideNotEnoughPower() {}
void UiManager::ShowShopPvP() {}
void UiManager::HideShopPvP() {}
void UiManager::ShowCoinIapPvP() {}
void UiManager::HideCoinIapPvP() {}
void UiManager::ShowEnnoughCoinPvP() {}
void UiManager::HideEnnoughCoinPvP() {}

}  // namespace throng
