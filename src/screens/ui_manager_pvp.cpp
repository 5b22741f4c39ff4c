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
#include "screens/ui_manager.h"

namespace throng {

void UiManager::ShowPopupFindingOppnent() {
    if (popupFindingOppnent) popupFindingOppnent->Show();
}
void UiManager::HidePopupFindingOppnent() {
    if (popupFindingOppnent) popupFindingOppnent->Hide();
}
void UiManager::ShowPopupReadyToRun() {
    if (popupReadyToRun) popupReadyToRun->Show();
}
void UiManager::HidePopupReadyToRun() {
    if (auto bar = PopupIngame::instance) {
        bar->img_Coin->SetActive(true);
        bar->img_CoinPvP->SetActive(true);
        bar->img_Energy->SetActive(true);
    }
    if (popupReadyToRun) popupReadyToRun->Hide();
}
void UiManager::ShowHomePvp() {
    if (homePvP) homePvP->Show();
}
void UiManager::HideHomePvp() {
    if (homePvP) homePvP->Hide();
}
void UiManager::ShowFrorile() {
    if (frorilePvP) frorilePvP->Show();
}
void UiManager::HideFrorile() {
    if (frorilePvP) frorilePvP->Hide();
}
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
void UiManager::ShowWinPvP(float _delay) {
    if (winPvP) winPvP->Show({}, _delay);
}
void UiManager::HideWinPvP() {
    if (winPvP) winPvP->Hide();
}
void UiManager::ShowDrawPvP(float _delay) {
    if (DrawPvP) DrawPvP->Show({}, _delay);
}
void UiManager::HideDrawPvP() {
    if (DrawPvP) DrawPvP->Hide();
}
void UiManager::ShowCongratulationPvP() {
    if (congratulationPvP) congratulationPvP->Show();
}
void UiManager::HideCongratulationPvP() {
    if (congratulationPvP) congratulationPvP->Hide();
}
void UiManager::ShowLosePvP(float _delay) {
    if (LosePvP) LosePvP->Show({}, _delay);
}
void UiManager::HideLosePvP() {
    if (LosePvP) LosePvP->Hide();
}
void UiManager::ShowNotEnoughPower() {
    if (popupNotEnoughPower) popupNotEnoughPower->Show();
}
void UiManager::HideNotEnoughPower() {
    if (popupNotEnoughPower) popupNotEnoughPower->Hide();
}
void UiManager::ShowShopPvP() {
    if (shopPvP) shopPvP->Show();
}
void UiManager::HideShopPvP() {
    if (shopPvP) shopPvP->Hide();
}
void UiManager::ShowCoinIapPvP() {
    if (CoinIapPvP) CoinIapPvP->Show();
}
void UiManager::HideCoinIapPvP() {
    if (CoinIapPvP) CoinIapPvP->Hide();
}
void UiManager::ShowEnnoughCoinPvP() {
    if (popupNotCoinPvP) popupNotCoinPvP->Show();
}
void UiManager::HideEnnoughCoinPvP() {
    if (popupNotCoinPvP) popupNotCoinPvP->Hide();
}

}  // namespace throng
