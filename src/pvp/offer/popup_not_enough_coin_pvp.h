// The race-coin shortage popup: opened over the race's shop by a press on a Buy that the player cannot afford. It
// gives a few race coins for a rewarded advert, scaled by league, and leads to the race-coin offer.
#pragma once

#include <cstdint>

#include "engine/time/routine.h"
#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

class PopupNotEnoughCoinPvP : public PopupBase {
public:
    static constexpr float kHideDelay = 1.5f;  ///< Seconds from a grant to the close.

    Handle<ui::Button> watchAdsButton;
    Handle<ui::Text> txtValueReward;
    uint64_t indexValue = 1;  ///< The race coins offered.
    Handle<ui::Button> btnShopCoinPvP;

    /// While shown, the two buttons are bound.
    void ButtonAddListener() override;
    void ButtonRemoveListener() override;
    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;

    void SetTextCoinPvp();
    void OnClickWatchAdsButton();
    void Callback(bool rewarded);
    void OnclickShopCoinPvP();
    void _OnclickMusic();

private:
    Routine IEDelayHide();
};

}  // namespace throng
