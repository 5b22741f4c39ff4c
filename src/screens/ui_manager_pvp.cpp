// The switchboard's operations for the popups of the PvP race.
#include "pvp/lobby/home_pvp.h"
#include "pvp/lobby/popup_not_enough_power.h"
#include "pvp/offer/popup_coin_iap_pvp.h"
#include "pvp/offer/popup_not_enough_coin_pvp.h"
#include "pvp/profile/pickers.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/promotion/popup_congratulation_pvp.h"
#include "pvp/race/popup_ready_to_run.h"
#include "pvp/results/popup_results.h"
#include "pvp/search/popup_finding_oppnent.h"
#include "pvp/shop/popup_shop_pvp.h"
#include "screens/currency/popup_ingame.h"
#include "screens/switchboard.h"
#include "screens/ui_manager.h"

namespace throng {

// The null test sits inside switchboard::Show, so callers need not know whether the scene built
// the popup.
void UiManager::ShowPopupFindingOppnent() {
    switchboard::Show(popupFindingOppnent);
}
void UiManager::HidePopupFindingOppnent() {
    switchboard::Hide(popupFindingOppnent);
}
void UiManager::ShowPopupReadyToRun() {
    switchboard::Show(popupReadyToRun);
}
void UiManager::HidePopupReadyToRun() {
    // Bringing the groups back does not depend on the popup: it happens whenever a currency bar
    // exists, even if popupReadyToRun is empty. All three are switched on whatever their state
    // before.
    if (auto bar = PopupIngame::instance) {
        bar->img_Coin->SetActive(true);
        bar->img_CoinPvP->SetActive(true);
        bar->img_Energy->SetActive(true);
    }
    switchboard::Hide(popupReadyToRun);
}
// Leaves Home_Pu alone; moving between the two homes takes a HideHome as well.
void UiManager::ShowHomePvp() {
    switchboard::Show(homePvP);
}
void UiManager::HideHomePvp() {
    switchboard::Hide(homePvP);
}
void UiManager::ShowFrorile() {
    switchboard::Show(frorilePvP);
}
void UiManager::HideFrorile() {
    switchboard::Hide(frorilePvP);
}
// The pickers do not exclude each other here: showing the avatars does not hide the countries.
void UiManager::ShowChooseAvatar() {
    switchboard::Show(chooseAvatar);
}
void UiManager::HideChooseAvatar() {
    switchboard::Hide(chooseAvatar);
}
void UiManager::ShowChooseCountry() {
    switchboard::Show(chooseCountry);
}
void UiManager::HideChooseCountry() {
    switchboard::Hide(chooseCountry);
}
// The delay, in seconds, selects the overload that calls the popup's Show with an empty first
// argument and the delay second. Without a popup the call and its delay are dropped.
void UiManager::ShowWinPvP(float _delay) {
    switchboard::Show(winPvP, _delay);
}
// Takes effect at once. The switchboard keeps no record of a delayed show, so what becomes of one
// still pending is up to the popup.
void UiManager::HideWinPvP() {
    switchboard::Hide(winPvP);
}
void UiManager::ShowDrawPvP(float _delay) {
    switchboard::Show(DrawPvP, _delay);
}
void UiManager::HideDrawPvP() {
    switchboard::Hide(DrawPvP);
}
// Shown without a delay, unlike the win, draw and lose popups.
void UiManager::ShowCongratulationPvP() {
    switchboard::Show(congratulationPvP);
}
void UiManager::HideCongratulationPvP() {
    switchboard::Hide(congratulationPvP);
}
void UiManager::ShowLosePvP(float _delay) {
    switchboard::Show(LosePvP, _delay);
}
void UiManager::HideLosePvP() {
    switchboard::Hide(LosePvP);
}
// Concerns power only; a shortage of PvP coins has its own popup in ShowEnnoughCoinPvP.
void UiManager::ShowNotEnoughPower() {
    switchboard::Show(popupNotEnoughPower);
}
void UiManager::HideNotEnoughPower() {
    switchboard::Hide(popupNotEnoughPower);
}
// Uses shopPvP, not the skin shop behind Shop_Pu, and so leaves isPopupShop untouched.
void UiManager::ShowShopPvP() {
    switchboard::Show(shopPvP);
}
void UiManager::HideShopPvP() {
    switchboard::Hide(shopPvP);
}
void UiManager::ShowCoinIapPvP() {
    switchboard::Show(CoinIapPvP);
}
void UiManager::HideCoinIapPvP() {
    switchboard::Hide(CoinIapPvP);
}
// Works on popupNotCoinPvP. The similarly named popupNotEnoughCoins belongs to ShowPopupNotCoins
// in the main scene's shortage family.
void UiManager::ShowEnnoughCoinPvP() {
    switchboard::Show(popupNotCoinPvP);
}
void UiManager::HideEnnoughCoinPvP() {
    switchboard::Hide(popupNotCoinPvP);
}

}  // namespace throng
