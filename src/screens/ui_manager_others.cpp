// The switchboard's operations for the popups of the services, of the PvP race and of the pinball stage.
#include "pvp/profile/pickers.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/race/popup_ready_to_run.h"
#include "pvp/search/popup_finding_oppnent.h"
#include "runner/endgames/pinball/slider_pinball.h"
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"
#include "services/ads/popup_fake_mrec.h"
#include "services/promotion/popup_push_game.h"
#include "services/rating/popup_rate.h"

namespace throng {

// The handle is tested before use, so a scene without the pinball stage can call this and nothing
// happens.
void UiManager::ShowSliderPinball() {
    if (sliderPinBall) sliderPinBall->Open();
}
void UiManager::HideSliderPinball() {
    if (sliderPinBall) sliderPinBall->Close();
}

// Opens the rating popup only; the push popup below has a handle of its own, and neither operation
// closes the other.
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
// This popup is driven through Show and Hide, unlike its neighbours above, which use Open and
// Close.
void UiManager::ShowFakeMrec() {
    if (popupFakeMrec) popupFakeMrec->Show();
}
void UiManager::HideFakeMrec() {
    if (popupFakeMrec) popupFakeMrec->Hide();
}

// TODO(pvp): Show() and Hide() on each popup; the three that take a delay pass it to Show(null, _delay).
void UiManager::ShowPopupFindingOppnent() {
    // Shown at once, as no delay is passed.
    if (popupFindingOppnent) popupFindingOppnent->Show();
}
void UiManager::HidePopupFindingOppnent() {
    if (popupFindingOppnent) popupFindingOppnent->Hide();
}
void UiManager::ShowPopupReadyToRun() {
    if (popupReadyToRun) popupReadyToRun->Show();
}
void UiManager::HidePopupReadyToRun() {
    // The three groups come back even when the popup itself was never built, because the two
    // handles are tested separately. Without a currency bar this step is skipped and the popup is
    // still hidden.
    if (auto bar = PopupIngame::instance) {
        bar->img_Coin->SetActive(true);
        bar->img_CoinPvP->SetActive(true);
        bar->img_Energy->SetActive(true);
    }
    if (popupReadyToRun) popupReadyToRun->Hide();
}
void UiManager::ShowHomePvp() {}
void UiManager::HideHomePvp() {}
// Shows the profile popup without hiding whatever is on screen; a caller that wants a swap has to
// hide the other popup itself.
void UiManager::ShowFrorile() {
    if (frorilePvP) frorilePvP->Show();
}
void UiManager::HideFrorile() {
    if (frorilePvP) frorilePvP->Hide();
}
// The avatar and country pickers have separate handles, so showing one here leaves the other as it
// is.
void UiManager::ShowChooseAvatar() {
    if (chooseAvatar) chooseAvatar->Show();
}
void UiManager::HideChooseAvatar() {
    if (chooseAvatar) chooseAvatar->Hide();
}
void UiManager::ShowChooseCountry() {
    if (chooseCountry) chooseCountry->Show();
}
void UiManager::HideChooseCountry() {
    if (chooseCountry) chooseCountry->Hide();
}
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
