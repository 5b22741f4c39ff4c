// The currency bar: the strip of counters in the top right corner of the main scene, over every screen. Coins and
// gems in the runner; coins, PvP coins and energy in the race. Spending redraws it (the saved values call it); a grant
// is counted up into it by a fly-to-counter effect. Result and shortage popups move it to one of five poses.
#pragma once

#include <string_view>

#include "engine/ui/graphics.h"

namespace throng {

class PopupIngame : public Component {
public:
    /// The last bar created.
    static inline Handle<PopupIngame> instance;

    Handle<ui::Text> txt_Coin;
    Handle<ui::Text> txt_Gem;
    Handle<ui::Text> txt_CoinPvP;
    Handle<ui::Text> txt_Energy;  ///< The energy, then "/10".
    // The four counter groups, an icon with its text each.
    Handle<Node> img_Coin;
    Handle<Node> img_CoinPvP;
    Handle<Node> img_Gem;
    Handle<Node> img_Energy;
    Handle<ui::Rect> gridRectTransform;  ///< The row of counters, which the poses move.
    // Anchored positions from the top right corner, in reference units; only x and y count.
    Vec3 runGridPos{0};
    Vec3 pvpGridPos{0};
    Vec3 losePvpGridPos{-40.5f, -287, 0};
    Vec3 notEnoughPos{0};
    Vec3 bonusPos{0};

    void OnCreate() override;
    void OnStart() override;

    void setDataTextCoin();
    void setDataTextGem();
    void setDataTextCoinPvP();
    void setDataTextEnergy();

    /// Coins and gems.
    void LoadImageInGame();
    /// Coins, PvP coins and energy.
    void LoadImageInGamePvP();

    void ChangeGridRectTransform(Vec2 _anchorMax, Vec2 _anchorMin, Vec3 _anchorPos);
    /// The runner's pose, or the race's while a race is on.
    void ChangeIngameDefaultPose();
    void ChangeIngameNotEnoughPos();
    void ChangeIngameToPvpLosePos();
    void ChangeIngameBonusReward();

    /// The energy as the bar shows it, without the "/10".
    static uint64_t Energy();
    /// What follows the energy wherever it is shown: the count up to which it comes back by itself.
    static constexpr std::string_view kEnergyCap = "/10";
};

/// Adds the bar, in the runner's set and pose, to a canvas that lies over every popup.
PopupIngame& BuildCurrencyBar(Node& canvas);

}  // namespace throng
