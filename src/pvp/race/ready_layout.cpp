// The race's overlay. Only its buttons take taps: a drag anywhere else steers the crowd.
#include "art/figures/cast.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "pvp/profile/race_screens.h"
#include "pvp/race/popup_ready_to_run.h"
#include "pvp/search/popup_finding_oppnent.h"

namespace throng {
namespace {

constexpr int kRunFrames = 8;
constexpr int kOpponentSkin = 1;
constexpr float kTrapButton = 132;

/// A trap button with its picture and, under it, the bar of the wait before the next throw.
void AddTrapButton(PopupReadyToRun& popup, Node& corner, int which, Vec2 at) {
    auto button =
        kit::BlankButton(corner, "btnClickItem_" + std::to_string(which), Tone::Red, Vec2(kTrapButton)).At(at);
    // Pictures are stored in the order of the calls, and Show gives picture i the trap picked at
    // i, so button 1 has to be added before button 2.
    popup.lst_SprTrapClick.push_back(kit::Picture(kit::Face(button).node(), "Picture", {}, {96, 96}));
    // The bar's centre lies 132 / 2 + 24 = 90 below the button's: at 10 for the button at 100, and
    // at -200 for the one at -110.
    auto bar = kit::Bar(corner, "sliderCoolDownTrap" + std::to_string(which), Tone::Gold, {130, 26})
                   .At(at + Vec2(0, -(kTrapButton / 2 + 24)));
    (which == 1 ? popup.btnClickItem_1 : popup.btnClickItem_2) = button;
    (which == 1 ? popup.sliderCoolDownTrap1 : popup.sliderCoolDownTrap2) = bar;
}

}  // namespace

PopupReadyToRun& BuildReadyToRun(Node& canvas) {
    auto& popup = popups::Add<PopupReadyToRun>(canvas, "PopupReadyToRun");
    auto shade = kit::Picture(popup.node(), "backgroundImage", kit::RoundSprite(1), {}).Stretch();
    shade.Colored(palette::kInk.WithAlpha(0.35f));
    // Dims the scene during the countdown; UpdateRunNow switches it off at the start and Show
    // brings it back.
    popup.backgroundImage = shade;
    popups::Switch(popup, shade);

    auto area = kit::Group(kit::AdvertSafeArea(popup.node()), "Area");
    auto badge = kit::Patch(area, "OpponentBadge", {300, 150}, palette::kRed.WithAlpha(0.9f), 30)
                     .At(Anchor::TopRight, {-166, -190});
    auto iconFrame = kit::Patch(badge, "IconFrame", {120, 120}, palette::kPaper, 26).At(Anchor::Left, {72, 0});
    auto& icon = iconFrame.node().Add<OpponentIcon>();
    icon.image = kit::Picture(iconFrame, "Icon", {}, {112, 112});
    // These frames and the portrait below serve until UpdateOpponentName puts the opponent's
    // avatar in their place.
    for (int frame = 0; frame < kRunFrames; ++frame) {
        icon.sprites.push_back(cast::SkinRunning(kOpponentSkin, palette::kRed, frame, kRunFrames));
    }
    icon.stopSprite = cast::SkinPortrait(kOpponentSkin, palette::kRed);
    icon.speed = 12;
    popup.opponentIcon = icon;
    popup.opponentFlag = kit::Picture(iconFrame, "opponentFlag", {}, {54, 36}).At(Anchor::BottomRight, {10, -8});
    // The flying trap buttons aim at the icon's frame, not at the middle of the whole badge.
    popup.posEnemy = iconFrame.node();
    auto name = kit::Label(badge, "opponentNameText", "", 24, 160).At(Anchor::Right, {-88, 26});
    // The text holds a heading, a line break and a name of unknown length, in a label 160 wide.
    name->wraps = true;
    popup.opponentNameText = name;
    // Has to stay a direct child of the badge: ShowOpponentOut pulses the parent of this label.
    popup.opponentCount = kit::Label(badge, "opponentNumberText", "0", 44, 150).At(Anchor::Right, {-88, -36});
    popups::Slide(popup, badge, popups::From::Right);

    auto middle = kit::Box(area, "Middle", {600, 400}).At({0, 120});
    popup.countDownTimeText = kit::Label(middle, "countDownTimeText", "3", 180, 560);
    auto arrow = kit::Hand(middle, "arrowGuild").At({0, -260});
    popup.arrowGuild = arrow;
    popup.txtThrow = kit::Label(area, "txtThrow", "", 40, 640).At(Anchor::Top, {0, -380});
    // Starts hidden; Show hides it again for each race and updateTxtThrow half a second after it
    // is called.
    popup.txtThrow->node().SetActive(false);
    popups::Switch(popup, middle);

    auto corner = kit::Box(area, "Traps", {180, 400}).At(Anchor::BottomRight, {-100, 330});
    // Buttons and bars share this one parent, so ShowOpponentOut removes them all by hiding a
    // single node.
    popup.traps = corner.node();
    AddTrapButton(popup, corner, 1, {0, 100});
    AddTrapButton(popup, corner, 2, {0, -110});
    // The slide is given the corner, not the buttons. Their homes are local positions within it,
    // so Show can record them while the corner is still sliding in.
    popups::Slide(popup, corner, popups::From::Right);
    return popup;
}

}  // namespace throng
