// The gift-box popup: the best gift's preview under a ribbon, three boxes in a row, and Next.
#include "screens/bonus/bonus_reward_layout.h"
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/bonus/popup_bonus_reward.h"

namespace throng {
namespace {

constexpr Vec2 kPanelSize{660, 1000};
constexpr Vec2 kBoxSize{200, 300};
// Three boxes of 200 take 600 of the panel's 660, which leaves 60 for the gaps; a fourth would not
// fit at this size.
constexpr int kBoxes = 3;

// The card starts with the gem, and PopupBonusReward::OnEnable picks the picture anew at each
// showing: the drawn skin, or the gem kept in `popup.Gem` when no locked skin is left.
void AddPreview(Node& panel, PopupBonusReward& popup) {
    auto card = kit::Panel(panel, "BestReward", {300, 300}).At({0, 210}).With<PopIn>(0.1f);
    kit::Rays(card, "Rays", 420, palette::kYellow.WithAlpha(0.5f));
    popup.Gem = kit::Icon("gem");
    auto best = kit::Picture(card, "img_best", popup.Gem, {200, 200}).At({0, 34});
    // The skin portraits put here later need not be square like the frame.
    best->keepsAspect = true;
    popup.img_best = best;
    kit::Label(card, "Title", Term("BEST REWARD"), 34, 280).At(Anchor::Bottom, {0, 28});
}

/// Box `index`: closed, it is a gift with a glow and, after the first opening, an advert button under it; opened, a
/// ring with its prize and a check mark.
void AddBox(Node& row, PopupBonusReward& popup, int index) {
    // Adds exactly one entry to each of the popup's per-box lists, hidden parts included. The
    // popup finds all parts of a box by one index, so boxes must be added in the order 0, 1, 2 and
    // no list may be skipped.
    auto slot = kit::Box(row, fmt::format("Box{}", index), kBoxSize);
    // Gift, glow, rings and prizes share this spot, so opening a box only switches parts on and
    // off and moves nothing.
    const Vec2 prize{0, 40};

    auto glow = kit::Rays(slot, "Fxbox", 260, palette::kYellow.WithAlpha(0.6f)).At(prize);
    popup.lst_Fxbox.push_back(glow.node());
    auto gift = kit::PictureButton(slot, "GiftBox", kit::Icon("gift"), {170, 170})
                    .At(prize)
                    .With<Sway>(Vec3{0, 0, 6}, 1.6f, 0.3f * static_cast<float>(index));
    auto& box = gift.node().Add<GiftBox>();
    // The gift button knows only its own GiftBox, which passes this index on to the popup.
    box.index = index;
    gift.OnClick(box, &GiftBox::_OnclickBox);
    popup.lst_GiftBox.push_back(gift.node());

    // Rings and prize pictures are all made up front and hidden, because which prize a box holds
    // depends on the order in which the player opens them.
    const auto prizeRing = [&](std::string_view name, Color color) -> Handle<Node> {
        return kit::Picture(slot, name, kit::Icon("ring"), {180, 180}).At(prize).Colored(color).Hidden().node();
    };
    const auto prizePicture = [&](std::string_view name, std::string_view icon) -> Handle<Node> {
        return kit::Picture(slot, name, kit::Icon(icon), {120, 120}).At(prize).With<PopIn>().Hidden().node();
    };
    popup.lst_RoundPartCoins.push_back(prizeRing("RoundPartCoin", palette::kGold));
    popup.lst_ImgCoins.push_back(prizePicture("ImgCoin", "coin"));
    popup.lst_RoundPartGems.push_back(prizeRing("RoundPartGem", palette::kViolet));
    popup.lst_ImgGems.push_back(prizePicture("ImgGem", "gem"));
    // Has no sprite until WinBestGift gives it the skin's picture.
    auto skin = kit::Picture(slot, "ImgSkin", {}, {170, 170}).At(prize).With<PopIn>().Hidden();
    skin->keepsAspect = true;
    popup.lst_images.push_back(skin);
    popup.lst_ImgCheckIocns.push_back(
        kit::Picture(slot, "ImgCheck", kit::Icon("check"), {64, 64}).At({62, 110}).Hidden().node());

    auto open =
        kit::IconButton(slot, "btnOpen", kit::Icon("video"), Tone::Green, 90).At(Anchor::Bottom, {0, 45}).Hidden();
    // The index is captured by value, since this function's parameter is gone by the time of the
    // click.
    open.OnClick(popup, [&popup, index] { popup._OnclickbtnOpen(index); });
    popup.lst_btnOpens.push_back(open);
}

}  // namespace

// Fills in every handle the popup's own code uses. Some of them, such as `btn_Next`, are used
// there without a check, so all must be set before the popup is first enabled.
PopupBonusReward& BuildPopupBonusReward(Node& canvas) {
    auto& popup = popups::Add<PopupBonusReward>(canvas, "PopupBonusReward");
    kit::Backdrop(popup.node(), "Backdrop", Tone::Violet);
    kit::Confetti(popup.node(), "Confetti");
    auto area = kit::AdvertSafeArea(popup.node());
    Node& panel = kit::FitBox(area, "panel", kPanelSize);
    kit::Ribbon(panel, Term("BONUS REWARD"), Tone::Gold, 620).At(Anchor::Top, {0, -90}).With<PopIn>();
    AddPreview(panel, popup);

    kit::Label(panel, "Prompt", Term("OPEN A GIFT!"), 44, 600).At({0, 20});
    auto row = kit::Row(panel, "Boxes", 16).At({0, -170});
    for (int index = 0; index < kBoxes; ++index) AddBox(row, popup, index);

    // OnEnable hides this button, and the first opened box brings it back, greyed for a while.
    popup.btn_Next = kit::Button(panel, "btn_Next", Term("NEXT"), Tone::Green, {340, 116}, kit::Icon("arrow_right"))
                         .At({0, -400})
                         .With<PopIn>()
                         .OnClick(popup, &PopupBonusReward::_OnclickbtnNext);
    return popup;
}

}  // namespace throng
