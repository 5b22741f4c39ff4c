// The promotion popup: a violet ground with rays and confetti, a ribbon, the old badge turning into the new one, four
// reward cells, Claim x2 (with an advert) and Claim.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "pvp/promotion/popup_congratulation_pvp.h"
#include "pvp/promotion/promotion_screens.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

// Four cells take 4 * 132 = 528 of the panel's 600 units, which leaves 72 for gaps and edges.
constexpr Vec2 kReward{132, 160};

void AddBadges(Node& area, PopupCongratulationPvP& popup) {
    auto row = kit::Box(area, "Badges", {600, 260}).At({0, 230});
    // Both badges are built without a picture; SwitchUpRank sets them from the league at each
    // showing.
    popup.imgRankBefore = kit::Picture(row, "imgRankBefore", {}, {150, 150}).At({-190, -10});
    kit::Picture(row, "Arrow", kit::Icon("arrow_right"), {80, 80}).At({-60, -10}).With<Bob>(Vec3(8, 0, 0), 1.2f);
    auto glow = kit::Rays(row, "Rays", 320, palette::kYellow.WithAlpha(0.6f)).At({120, 0});
    // The rays join the confetti in lst_FxWin, so Show turns both on and they go off together
    // after three seconds.
    popup.lst_FxWin.push_back(glow.node());
    popup.imgRankAfter = kit::Picture(row, "imgRankAfter", {}, {230, 230}).At({120, 0}).With<Pulse>(0.05f, 1.4f);
}

void AddRewards(Node& area, PopupCongratulationPvP& popup) {
    auto panel = kit::Patch(area, "Rewards", {600, 210}, palette::kInk.WithAlpha(0.35f), 34).At({0, -60});
    auto row = kit::Row(panel, "Row", 14);
    // The order of the cells matters: WriteRows puts the three items in cells 0 to 2 and the race
    // coins in cell 3, without checking the list's size.
    for (int i = 0; i < PopupCongratulationPvP::kRows; ++i) {
        auto cell = kit::Picture(row, fmt::format("Item{}", i), kit::PlateSprite(palette::kPaper, 26), kReward);
        auto& item = cell.node().Add<ItemCongratulationPvP>();
        item.imgBoosterTrap = kit::Picture(cell, "imgBoosterTrap", {}, {92, 92}).At({0, 18});
        // Item, energy and coin pictures share this square box, so each keeps its own proportions.
        item.imgBoosterTrap->keepsAspect = true;
        item.txtValueNumer = kit::Label(cell, "txtValueNumer", "0", 38, 110).At(Anchor::Bottom, {0, 30});
        popup.lstItemCOngratulation.push_back(item);
    }
}

}  // namespace

PopupCongratulationPvP& BuildPromotion(Node& canvas) {
    auto& popup = popups::Add<PopupCongratulationPvP>(canvas, "PopupCongratulationPvP");
    auto ground = kit::Backdrop(popup.node(), "Backdrop", Tone::Violet);
    popups::Fade(popup, ground);
    auto area = kit::AdvertSafeArea(ground);
    popup.lst_FxWin.push_back(kit::Confetti(area, "Confetti").node());

    auto ribbon = kit::Ribbon(area, Term("NEW LEAGUE!"), Tone::Gold, 560).At(Anchor::Top, {0, -230}).With<PopIn>();
    // Show switches this node off and on again, which is what replays the ribbon's PopIn.
    popup.lst_Skeleton.push_back(ribbon.node());
    auto middle = kit::FitBox(area, "Middle", {720, 760});
    AddBadges(middle, popup);
    AddRewards(middle, popup);

    popup.btnClaimx2 = kit::Button(area, "btnClaimx2", Term("CLAIM x2"), Tone::Green, {420, 124}, kit::Icon("video"))
                           .At(Anchor::Bottom, {0, 290});
    popup.btnClaim = kit::Button(area, "btnClaim", Term("CLAIM"), Tone::Blue, {300, 100}).At(Anchor::Bottom, {0, 150});
    // One press grants and closes.
    popup.btnClose = popup.btnClaim;

    // The order must follow the league numbers, since SwitchUpRank reads entries league - 1 and
    // league. For league 4 those are 3 and 4, master and god.
    const std::array<const char*, 5> badges{"beginner", "amateur", "pro", "master", "god"};
    for (size_t i = 0; i < badges.size(); ++i)
        popup.rankSprites[i] = Sprite::Svg(fmt::format("pvp/league_{}", badges[i]));
    popup.sprCoinPvP = kit::Icon("pvp_coin");
    popup.sprEnergy = kit::Icon("energy");
    popups::Switch(popup, area);
    return popup;
}

}  // namespace throng
