// The promotion popup: when a race won or drawn lifts the player into a new league, the record opens it over the
// result popup. It shows the old and the new badge and four rewards (items, or energy, and race coins), which the
// player takes as they are (Claim, which also closes it) or doubled after a rewarded advert (Claim x2).
#pragma once

#include <array>
#include <vector>

#include "engine/time/routine.h"
#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

/// One reward row.
class ItemCongratulationPvP : public Component {
public:
    Handle<ui::Image> imgBoosterTrap;
    Handle<ui::Text> txtValueNumer;
};

class PopupCongratulationPvP : public PopupBase {
public:
    static constexpr int kRows = 4;
    static constexpr float kCloseDelay = 0.5f;  ///< Seconds from a doubled claim to the close.
    static constexpr float kEffectSeconds = 3.0f;

    std::vector<Handle<ItemCongratulationPvP>> lstItemCOngratulation;
    Handle<ui::Image> imgRankBefore, imgRankAfter;
    std::array<Sprite, 5> rankSprites;  ///< Beginner, Amateur, Pro, Master, God.
    Sprite sprCoinPvP, sprEnergy;
    Handle<ui::Button> btnClaim, btnClaimx2;
    std::vector<Handle<Node>> lst_FxWin;
    std::vector<Handle<Node>> lst_Skeleton;  ///< Banners that play their entrance at each showing.

    /// What a league's promotion gives: three item rows (item -1 is energy) and race coins.
    struct Gift {
        std::array<int, 3> item;
        int count;
        int coinPvP;
    };
    /// By the new league; Beginner gives nothing.
    static const Gift* GiftFor(int league);

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    void ButtonAddListener() override;
    void ButtonRemoveListener() override;

    void SwitchUpRank();
    void _OnclickClaim();
    void _OnclickClaimX2();
    void Callback(bool rewarded);

private:
    Routine DelayTime();
    Routine DelaytimeFxWin();
    /// Grants the gift `times` over and shows the counts granted; once per showing.
    void Grant(int times);
    void WriteRows(int times);
    int league = 0;
    bool claimed = false;
};

}  // namespace throng
