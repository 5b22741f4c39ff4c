// The race-coin offer: a free gift for a rewarded advert and two store packs, all scaled by the player's league. The
// gift's button stays locked for a cooldown after the advert. The lobby's race-coin button, the shortage popups and
// UiManager open it.
#pragma once

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

class TimeCoolDownCoinIap;

class PopupCoinIapPvP : public PopupBase {
public:
    Handle<ui::Text> txt_ValueReward;
    Handle<ui::Text> txt_ValueCoinPvP1;
    Handle<ui::Text> txt_ValueCoinPvP2;
    float valueRewardCoinPvP = 1;  ///< The gift.
    float valueCoinPvP1 = 30;      ///< The small pack.
    float valueCoinPvP2 = 100;     ///< The big pack.
    Handle<ui::Button> btnReward;
    Handle<TimeCoolDownCoinIap> timecooldowncoiniap;
    Handle<Node> imgFrameTimeReward;  ///< Over the gift's button while it is locked.

    /// Race coins of the gift, by league; the packs give 30 and 100 times as many.
    static int GiftFor(int league);

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;

    void SetTextGem();
    void SwitchText(int v);
    void UpdateButonReward();
    void _OnclickReward();
    void Callback(bool rewarded);
    void _OnclickMusic();
};

}  // namespace throng
