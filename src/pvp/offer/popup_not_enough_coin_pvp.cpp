/*
 * Offers race coins for a rewarded advert and closes itself after paying. Show works out the
 * amount and keeps it in indexValue, the advert's answer arrives in Callback, which pays that
 * amount, and IEDelayHide closes the popup a little later. The advert button's interactable flag
 * doubles as the "already paid" mark between those last two steps. Show and Hide mirror each other
 * over the screen state they change: the fake advert frame, the currency bar's position and the
 * camera.
 */
#include "pvp/offer/popup_not_enough_coin_pvp.h"

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "pvp/items/grants.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/offer/popup_coin_iap_pvp.h"
#include "pvp/shop/popup_shop_pvp.h"
#include "runner/camera/camera_follow.h"
#include "screens/currency/popup_ingame.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

void Press() {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
}

}  // namespace

void PopupNotEnoughCoinPvP::ButtonAddListener() {
    ButtonRemoveListener();  // However often it is shown, a click acts once.
    PopupBase::ButtonAddListener();
    watchAdsButton->onClick.Add(*this, &PopupNotEnoughCoinPvP::OnClickWatchAdsButton);
    btnShopCoinPvP->onClick.Add(*this, &PopupNotEnoughCoinPvP::OnclickShopCoinPvP);
}

// ButtonAddListener calls this before the first binding too, so it has to work when nothing is
// bound yet.
void PopupNotEnoughCoinPvP::ButtonRemoveListener() {
    PopupBase::ButtonRemoveListener();
    watchAdsButton->onClick.Remove(*this, &PopupNotEnoughCoinPvP::OnClickWatchAdsButton);
    btnShopCoinPvP->onClick.Remove(*this, &PopupNotEnoughCoinPvP::OnclickShopCoinPvP);
}

void PopupNotEnoughCoinPvP::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    SetTextCoinPvp();
    UiManager::Instance()->ShowFakeMrec();
    if (auto bar = PopupIngame::instance) bar->ChangeIngameNotEnoughPos();
    CameraFollow::SetCameraOn(false);
}

void PopupNotEnoughCoinPvP::Hide() {
    PopupBase::Hide();
    UiManager::Instance()->HideFakeMrec();
    if (auto bar = PopupIngame::instance) bar->ChangeIngameDefaultPose();
    CameraFollow::SetCameraOn(true);
}

void PopupNotEnoughCoinPvP::SetTextCoinPvp() {
    auto manager = MultiplayerManager::Instance();
    // On either early return the previous amount and text stay; before any successful call
    // indexValue is 1.
    if (!manager || !manager->userData) return;
    const int amount = PopupCoinIapPvP::GiftFor(static_cast<int>(manager->userData->CurrentLeague()));
    if (amount <= 0) return;
    // Kept as well as printed, because Callback pays from this field: the player gets the number
    // that was on show.
    indexValue = static_cast<uint64_t>(amount);
    if (txtValueReward) txtValueReward->Set(std::to_string(amount));
}

void PopupNotEnoughCoinPvP::OnClickWatchAdsButton() {
    Press();
    // Nothing is paid here; Callback decides once the advert reports its result.
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &PopupNotEnoughCoinPvP::Callback});
}

void PopupNotEnoughCoinPvP::Callback(bool rewarded) {
    // Locked from the grant to the close, so a second answer cannot pay again.
    if (!rewarded || !watchAdsButton->interactable) return;
    OnRewardEarned("getPopupNotEnoughCoinPvP", VariableSystem::currentLevel.Get());
    watchAdsButton->interactable = false;
    GrantCoinPvP(watchAdsButton->node(), static_cast<int>(indexValue));

    UiManager& ui = *UiManager::Instance();
    // Told after the grant, so the shop reacts to a balance that already holds the new coins.
    if (ui.shopPvP) ui.shopPvP->AfterCoinsGranted();
    StartRoutine(IEDelayHide());
}

void PopupNotEnoughCoinPvP::OnclickShopCoinPvP() {
    UiManager& ui = *UiManager::Instance();
    ui.ShowCoinIapPvP();
    ui.HideShopPvP();
    ui.HideEnnoughCoinPvP();
}

void PopupNotEnoughCoinPvP::_OnclickMusic() {
    Press();
}

Routine PopupNotEnoughCoinPvP::IEDelayHide() {
    co_await Seconds(kHideDelay);
    // Unlocked just before closing; without this the next showing would open with a dead advert
    // button, and Callback would refuse to pay.
    watchAdsButton->interactable = true;
    UiManager::Instance()->HideEnnoughCoinPvP();
}

}  // namespace throng
