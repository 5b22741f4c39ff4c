// The popups of a missing currency. The two coin popups are twins that offer 500 coins for a rewarded advert: one for
// the skin shop's Buy, one for the upgrades of the home screen and the PvP lobby. ShopGem shows what the two gem
// packs of the store hold. shortage_layout.cpp builds all three.
#pragma once

#include <string_view>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

/// The twins' behaviour; each names only what differs.
class CoinShortage : public PopupBaseT {
public:
    Handle<ui::Button> btn_Reward;   ///< The coins fly from it.
    Handle<ui::Button> btn_nothank;  ///< Closes it; usable 0.4 s after it opens.

    void Open() override;
    void Close() override;
    void _onclickMusic();
    void _OnclickRewardPlusCoin();
    void Callback(bool istrue);

    void OnEnable() override;
    void OnDisable() override;

protected:
    struct Twin {
        std::string_view placement;  ///< Of the advert log.
    };

    explicit CoinShortage(Twin twin) : twin(twin) {}

    /// Whether the coins fly to the coin counter; they are granted either way.
    virtual bool FliesCoins() const { return true; }
    /// After the grant: whatever waits for coins looks again.
    virtual void AfterGrant() = 0;
    /// The advert closed early.
    virtual void AfterNoReward() {}
    /// Through the switchboard.
    virtual void CloseLater() = 0;

private:
    static constexpr float kDeclineDelay = 0.4f;
    static constexpr float kCloseDelay = 1.5f;

    Twin twin;
    bool granted = false;  ///< This showing has paid; it pays once.
};

/// Short of coins in the skin shop.
class NotEnoughCoins : public CoinShortage {
public:
    NotEnoughCoins() : CoinShortage({"getPlusCoinShop"}) {}

    Handle<ui::Button> btn_Buy;  ///< The shop's.

private:
    void AfterGrant() override { RefreshBuy(); }
    void AfterNoReward() override { RefreshBuy(); }
    void CloseLater() override;
    void RefreshBuy();
};

/// Short of coins for an upgrade, on the home screen or in the PvP lobby.
class NotCoinUpdateHome : public CoinShortage {
public:
    NotCoinUpdateHome() : CoinShortage({"getPlusCoinUpdate"}) {}

private:
    bool FliesCoins() const override;
    void AfterGrant() override;
    void CloseLater() override;
};

/// The gems of the two store packs; their buttons call the store.
class ShopGem : public PopupBaseT {
public:
    Handle<ui::Text> txt_ValueGem1, txt_ValueGem2;

    void SetTextGem();
    void _OnclickMusic();

    void OnEnable() override { SetTextGem(); }
};

}  // namespace throng
