// The popup that the lobby's find button opens when no energy is left. It offers two energy for a rewarded advert, or
// the way to the race's shop (with more than six race coins) or else to the race-coin offer. While it is up it frames
// the medium-rectangle advert and moves the currency bar to its shortage place.
#pragma once

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

class PopupNotEnoughPower : public PopupBase {
public:
    static constexpr int kEnergyForAdvert = 2;
    static constexpr uint64_t kCoinsForShop = 6;  ///< The shop opens only above this many race coins.
    static constexpr float kCloseSeconds = 1.5f;

    Handle<ui::Button> watchAdsButton;
    Handle<ui::Button> btnShopCoinPvP;

    /// Saved: this popup sent the player to the shop, whose energy page then picks its first energy item.
    static bool IsShowShopPvP();
    static void SetIsShowShopPvP(bool value);

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;

    void OnClickWatchAdsButton();
    void OnclickShopCoinPvP();
    void _OnclickMusic();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdvert(bool watched);
    Routine DelayClose();
};

}  // namespace throng
