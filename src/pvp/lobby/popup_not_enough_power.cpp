/*
 * Gives energy for a watched advert or sends the player on to a shop, and adjusts the screen
 * around the popup. Hide undoes what Show did to the advert frame, the currency bar and the
 * camera, so a change to one needs its match in the other. A watched advert is paid at once in
 * OnAdvert, and the DelayClose routine closes the popup afterwards.
 */
#include "pvp/lobby/popup_not_enough_power.h"

#include "framework/audio/music.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "pvp/record/power_restorer.h"
#include "pvp/shop/popup_shop_pvp.h"
#include "runner/camera/camera_follow.h"
#include "screens/currency/popup_ingame.h"
#include "screens/effects/move_coin.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr std::string_view kShopKey = "IsShowShopPvP";
constexpr int kEnergyPage = 1;

}  // namespace

bool PopupNotEnoughPower::IsShowShopPvP() {
    return CustomPlayerPrefs::GetBool(kShopKey, false);
}

void PopupNotEnoughPower::SetIsShowShopPvP(bool value) {
    CustomPlayerPrefs::SetBool(kShopKey, value, false);
}

void PopupNotEnoughPower::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    UiManager::Instance()->ShowFakeMrec();
    if (auto bar = PopupIngame::instance) bar->ChangeIngameNotEnoughPos();
    CameraFollow::SetCameraOn(false);
}

void PopupNotEnoughPower::Hide() {
    PopupBase::Hide();
    UiManager::Instance()->HideFakeMrec();
    if (auto bar = PopupIngame::instance) bar->ChangeIngameDefaultPose();
    CameraFollow::SetCameraOn(true);
}

void PopupNotEnoughPower::OnEnable() {
    watchAdsButton->onClick.Add(*this, &PopupNotEnoughPower::OnClickWatchAdsButton);
    btnShopCoinPvP->onClick.Add(*this, &PopupNotEnoughPower::OnclickShopCoinPvP);
}

void PopupNotEnoughPower::OnDisable() {
    watchAdsButton->onClick.Remove(*this, &PopupNotEnoughPower::OnClickWatchAdsButton);
    btnShopCoinPvP->onClick.Remove(*this, &PopupNotEnoughPower::OnclickShopCoinPvP);
}

void PopupNotEnoughPower::OnClickWatchAdsButton() {
    Music::Cue(MusicState::PopupButtonPress);
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &PopupNotEnoughPower::OnAdvert});
}

void PopupNotEnoughPower::OnAdvert(bool watched) {
    // An advert that was not watched to its reward pays nothing and leaves the popup open, its
    // button still usable.
    if (!watched) return;
    OnRewardEarned("getPopupNotEnoughEnergy", VariableSystem::currentLevel.Get());
    auto fly = MoveEnergy::Instance();
    if (fly) {
        // Read before IncreasePower, so it holds the old amount: with no energy left it is 0, and
        // _amountCoin is 2. The floor at 0 keeps a negative count from turning into a huge
        // unsigned number.
        fly->ValueCoinFake = static_cast<uint64_t>(std::max(0, PowerRestorer::Power()));
        fly->parent = watchAdsButton->node();
        fly->_amountCoin = kEnergyForAdvert;
    }
    Music::Cue(MusicState::AddCoin);
    // Locked until DelayClose ends, so another tap cannot start a second advert while the popup
    // waits to close.
    watchAdsButton->interactable = false;
    PowerRestorer::IncreasePower(kEnergyForAdvert);
    if (fly) fly->Onclcick();
    StartRoutine(DelayClose());
}

Routine PopupNotEnoughPower::DelayClose() {
    co_await Seconds(kCloseSeconds);
    // Unlocked before closing, or the next showing would open with a dead button.
    watchAdsButton->interactable = true;
    UiManager::Instance()->HideNotEnoughPower();
}

void PopupNotEnoughPower::OnclickShopCoinPvP() {
    UiManager& ui = *UiManager::Instance();
    // Strictly more than the limit: 6 coins lead to the coin offer, 7 to the shop.
    const bool toShop = VariableSystem::currentCoinPvP.Get() > kCoinsForShop;
    // Written for both outcomes, so a true from an earlier visit does not outlive a trip to the
    // coin offer.
    SetIsShowShopPvP(toShop);
    if (toShop) {
        // Its second page, where the flag preselects the first energy item.
        if (ui.shopPvP) ui.shopPvP->startingPage = kEnergyPage;
        ui.ShowShopPvP();
    } else {
        ui.ShowCoinIapPvP();
    }
    ui.HideNotEnoughPower();
}

void PopupNotEnoughPower::_OnclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

}  // namespace throng
