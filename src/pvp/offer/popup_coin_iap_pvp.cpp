/*
 * Scales the offer to the player's league and pays the gift after a rewarded advert. Showing the
 * popup sets the amounts, gives the store a function that reads them, and matches the button to
 * the saved lock. A tap on the gift asks for an advert, whose answer arrives in Callback; that
 * pays, sets the lock and starts the cooldown.
 */
#include "pvp/offer/popup_coin_iap_pvp.h"

#include <array>

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "pvp/items/grants.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/offer/time_cool_down.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"
#include "services/store/iap_manager.h"

namespace throng {
namespace {

// The place in the list is the league's number, so the order must follow the League enum.
constexpr std::array kGift{1, 2, 4, 6, 8};  ///< By league.
constexpr int kSmallPack = 30;
constexpr int kBigPack = 100;

/// -1 when the record is not in the scene.
int PlayerLeague() {
    auto manager = MultiplayerManager::Instance();
    if (!manager || !manager->userData) return -1;
    return static_cast<int>(manager->userData->CurrentLeague());
}

}  // namespace

int PopupCoinIapPvP::GiftFor(int league) {
    // Any league without an entry, the -1 of a missing record included, gives 0.
    return league >= 0 && league < std::ssize(kGift) ? kGift[league] : 0;
}

void PopupCoinIapPvP::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    SetTextGem();
    // The store reads the packs from here when one is bought.
    if (auto iap = IapManager::Instance()) {
        // The store may keep this function longer than the popup lives, so it holds a handle and
        // answers 0 once the popup is gone. Amounts are read at the call, not copied now.
        iap->valueCoinPvP = [self = Handle<PopupCoinIapPvP>(*this)](int pack) {
            if (!self) return 0.0f;
            return pack == 1 ? self->valueCoinPvP1 : self->valueCoinPvP2;
        };
    }
    UpdateButonReward();
}

void PopupCoinIapPvP::Hide() {
    PopupBase::Hide();
}

void PopupCoinIapPvP::SetTextGem() {
    const int gift = GiftFor(PlayerLeague());
    // A gift of 0 means that the league is unknown; the amounts set before then stay.
    if (gift > 0) SwitchText(gift);
}

// One number drives all three amounts: 4 gives a gift of 4 and packs of 120 and 400. The values
// are set even where a text is missing.
void PopupCoinIapPvP::SwitchText(int v) {
    valueRewardCoinPvP = static_cast<float>(v);
    valueCoinPvP1 = static_cast<float>(kSmallPack * v);
    valueCoinPvP2 = static_cast<float>(kBigPack * v);
    if (txt_ValueReward) txt_ValueReward->Set(std::to_string(v));
    if (txt_ValueCoinPvP1) txt_ValueCoinPvP1->Set(std::to_string(kSmallPack * v));
    if (txt_ValueCoinPvP2) txt_ValueCoinPvP2->Set(std::to_string(kBigPack * v));
}

void PopupCoinIapPvP::UpdateButonReward() {
    const bool locked = VariableSystem::isTimeRewardCoinIap.Get();
    if (btnReward) btnReward->interactable = !locked;
    if (imgFrameTimeReward) imgFrameTimeReward->SetActive(locked);
}

void PopupCoinIapPvP::_OnclickReward() {
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &PopupCoinIapPvP::Callback});
}

void PopupCoinIapPvP::Callback(bool rewarded) {
    // A second answer, or one that comes after a cooldown has locked the button, pays nothing.
    if (!rewarded || VariableSystem::isTimeRewardCoinIap.Get()) return;
    OnRewardEarned("getRewardPopupCoinPvP", VariableSystem::currentLevel.Get(), false);
    GrantCoinPvP(btnReward->node(), static_cast<int>(valueRewardCoinPvP));
    // The lock must be set before the button is updated, since UpdateButonReward reads it back. It
    // also makes a repeated answer stop at the check above.
    VariableSystem::isTimeRewardCoinIap.Set(true);
    UpdateButonReward();
    if (timecooldowncoiniap) {
        timecooldowncoiniap->Init();
        timecooldowncoiniap->OnStartCoolDown();
    }
}

void PopupCoinIapPvP::_OnclickMusic() {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
}

}  // namespace throng
