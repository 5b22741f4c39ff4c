#include "screens/shortage/coin_shortage.h"

#include <fmt/format.h>

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "runner/camera/camera_follow.h"
#include "screens/shop/popup_shop.h"
#include "screens/skins/skin_tuning.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

void Cue(MusicState cue) {
    Music::Instance()->CallbackSound(cue);
}

void SetCamera(bool on) {
    if (CameraFollow::Instance()) CameraFollow::Instance()->SetEnableCameraComponent(on);
}

}  // namespace

void CoinShortage::Open() {
    PopupBaseT::Open();
    // TODO(screens-skins): the advert frame and the currency bar's shortage pose.
}

void CoinShortage::Close() {
    PopupBaseT::Close();
    // TODO(screens-skins): hide the advert frame, and the bar's default pose.
}

void CoinShortage::OnEnable() {
    granted = false;
    btn_Reward->interactable = true;
    After(kDeclineDelay, [this] { btn_nothank->interactable = true; });
    SetCamera(false);
}

void CoinShortage::OnDisable() {
    SetCamera(true);
}

void CoinShortage::_onclickMusic() {
    Cue(MusicState::PopupButtonPress);
}

void CoinShortage::_OnclickRewardPlusCoin() {
    Cue(MusicState::PopupButtonPress);
    // TODO(screens-skins): the rewarded advert, once the services' facade stands.
}

void CoinShortage::Callback(bool istrue) {
    if (!istrue) return AfterNoReward();
    if (std::exchange(granted, true)) return;
    // TODO(screens-skins): log the advert under twin.placement, count it and reset the pacing.
    Cue(MusicState::AddCoin);
    btn_Reward->interactable = false;
    btn_nothank->interactable = false;
    VariableSystem::PlusCoin(SkinTuning::Get().advertCoins);
    // TODO(screens-skins): the coin flight from btn_Reward when FliesCoins().
    AfterGrant();
    After(kCloseDelay, [this] { CloseLater(); });
}

void NotEnoughCoins::RefreshBuy() {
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
    return true;  // TODO(screens-skins): not while the PvP lobby is shown.
}

void NotCoinUpdateHome::AfterGrant() {
    // TODO(screens-skins): the home screen's and the PvP lobby's upgrade buttons look again.
}

void NotCoinUpdateHome::CloseLater() {
    UiManager::Instance()->HidePopupNotCoinsUpdate();
}

void ShopGem::SetTextGem() {
    // TODO(screens-skins): the services' pack tables.
}

void ShopGem::_OnclickMusic() {
    Cue(MusicState::PopupButtonPress);
}

}  // namespace throng
