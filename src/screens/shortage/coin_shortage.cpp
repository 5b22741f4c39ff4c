/*
 * Pays out coins for a watched advert, brings the screens that were waiting for them up to date,
 * and fills in the gem shop's amounts. The reward button starts the advert, which reports to
 * Callback: success grants the coins, calls AfterGrant and closes the popup 1.5 s later, while
 * failure goes to AfterNoReward and leaves it open. The subclasses supply those steps and close
 * through UiManager. Open with Close, and OnEnable with OnDisable, work as pairs on the advert
 * frame, the coin counter and the camera.
 */
#include "screens/shortage/coin_shortage.h"

#include <fmt/format.h>

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "pvp/lobby/home_pvp.h"
#include "runner/camera/camera_follow.h"
#include "screens/currency/popup_ingame.h"
#include "screens/effects/move_coin.h"
#include "screens/home/popup_home.h"
#include "screens/rewarded_advert.h"
#include "screens/shop/popup_shop.h"
#include "screens/skins/skin_tuning.h"
#include "screens/ui_manager.h"
#include "services/store/iap_manager.h"

namespace throng {

void CoinShortage::Open() {
    PopupBaseT::Open();
    UiManager::Instance()->ShowFakeMrec();
    if (PopupIngame::instance) PopupIngame::instance->ChangeIngameNotEnoughPos();
}

void CoinShortage::Close() {
    PopupBaseT::Close();
    UiManager::Instance()->HideFakeMrec();
    if (PopupIngame::instance) PopupIngame::instance->ChangeIngameDefaultPose();
}

void CoinShortage::OnEnable() {
    granted = false;
    btn_Reward->interactable = true;
    After(kDeclineDelay, [this] { btn_nothank->interactable = true; });
    CameraFollow::SetCameraOn(false);
}

void CoinShortage::OnDisable() {
    CameraFollow::SetCameraOn(true);
}

void CoinShortage::_onclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

void CoinShortage::_OnclickRewardPlusCoin() {
    Music::Cue(MusicState::PopupButtonPress);
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &CoinShortage::Callback});
}

void CoinShortage::Callback(bool istrue) {
    if (!istrue) return AfterNoReward();
    // A second success in the same showing stops here. A failure returns earlier and leaves
    // granted false, so the player can try again.
    if (std::exchange(granted, true)) return;
    OnRewardEarned(twin.placement, VariableSystem::currentLevel.Get());
    const int coins = SkinTuning::Get().advertCoins;
    MoveCoin* fly = FliesCoins() ? MoveCoin::Instance().Get() : nullptr;
    if (fly) {
        // Read before PlusCoin, so the flight starts from the balance without the reward.
        fly->ValueCoinFake = VariableSystem::currentCoin.Get();
        fly->parent = btn_Reward->node();
        fly->_amountCoin = coins;
    }
    Music::Cue(MusicState::AddCoin);
    // Both buttons stay off until the delayed close, so neither can be pressed in between.
    btn_Reward->interactable = false;
    btn_nothank->interactable = false;
    VariableSystem::PlusCoin(coins);
    if (fly) fly->Onclcick();
    // Has to follow PlusCoin, since RefreshBuy compares the new balance with the price.
    AfterGrant();
    After(kCloseDelay, [this] { CloseLater(); });
}

void NotEnoughCoins::RefreshBuy() {
    // The shop knows the page's price and whether the roulette runs, so it decides if it exists.
    // Otherwise a balance equal to the price is enough.
    if (PopupShop::instance) return PopupShop::instance->RefreshBuyState();
    if (btn_Buy) {
        btn_Buy->interactable =
            VariableSystem::currentCoin.Get() >= static_cast<uint64_t>(VariableSystem::ValueCoinBuySkin.Get());
    }
}

void NotEnoughCoins::CloseLater() {
    UiManager::Instance()->HidePopupNotCoins();
}

bool NotCoinUpdateHome::FliesCoins() const {
    const auto lobby = UiManager::Instance()->homePvP;
    return !(lobby && lobby->isHomePvP);
}

void NotCoinUpdateHome::AfterGrant() {
    if (PopupHome::instance) PopupHome::instance->CheckPoupNotCoin();
    if (auto lobby = UiManager::Instance()->homePvP) lobby->CheckDataUpdatePlayer();
}

void NotCoinUpdateHome::CloseLater() {
    UiManager::Instance()->HidePopupNotCoinsUpdate();
}

void ShopGem::SetTextGem() {
    const IapManager* store = IapManager::Instance().Get();
    // Without a store the labels keep the text they had.
    if (!store) return;
    txt_ValueGem1->Set(fmt::format("+{}", store->GemAmount(store->lst_GemIap1)));
    txt_ValueGem2->Set(fmt::format("+{}", store->GemAmount(store->lst_GemIap2)));
}

void ShopGem::_OnclickMusic() {
    Music::Cue(MusicState::PopupButtonPress);
}

}  // namespace throng
