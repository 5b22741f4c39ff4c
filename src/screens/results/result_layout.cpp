// The four result popups: a title ribbon over a card that shows the skin being earned, the reward, the needle's bar,
// the advert claim and the plain claim, on a violet ground with rays and confetti. They differ as kLooks says.
#include "screens/results/result_layout.h"
#include "art/figures/cast.h"
#include "art/motion.h"
#include "engine/core/data.h"
#include "framework/popups/popup_layout.h"
#include "screens/needle/needle.h"
#include "screens/needle/sweep_bar_layout.h"
#include "screens/results/result_popup.h"

namespace throng {
namespace {

constexpr Vec2 kPanelSize{660, 1040};
constexpr Vec2 kCardSize{270, 310};
constexpr Vec2 kClaimSize{420, 124};
constexpr Vec2 kWideClaimSize{540, 124};

struct ResultLook {
    const char* title;
    Tone ribbon;
    bool coins;
    bool gems;
    bool freeClaim;  ///< The boss's free first claim stands where the advert claim does.
};

Data Tuning() {
    return Data::Load("screens/results");
}

/// The skin being earned: its silhouette, filled from the feet up by its portrait as the progress rises, and the bar
/// with the percent.
void AddSkinCard(Node& panel, ResultPopup& popup) {
    // With every skin won, the card goes and a trophy stands where it was.
    popup.trophy =
        kit::Picture(panel, "Trophy", kit::Icon("trophy"), {230, 230}).At({0, 250}).With<Sway>(Vec3{0, 0, 5}, 2.2f);
    auto card = kit::Panel(panel, "SkinCard", kCardSize).At({0, 250}).With<PopIn>(0.15f);
    popup.ShadowChar = card;
    kit::Picture(card, "Shadow", Sprite::Svg("title/shadow"), {150, 40}).At({0, -70});
    popup.img_BgSlider = kit::Picture(card, "img_BgSlider", cast::SkinSilhouette(2), {210, 210})
                             .At({0, 30})
                             .Colored(palette::kDarkSteel.WithAlpha(0.55f));
    auto fill = kit::Picture(card, "img_FillSlider", cast::SkinPortrait(2, palette::kViolet), {210, 210}).At({0, 30});
    fill->fill = ui::Image::Fill::FromBottom;
    fill->fillAmount = 0;
    popup.img_FillSlider = fill;
    popup.img_Received =
        kit::Picture(card, "img_Received", kit::Icon("check"), {78, 78}).At(Anchor::TopRight, {-14, -14}).Hidden();

    auto bar = kit::Bar(card, "slidePlayer", Tone::Green, {224, 44}, 100).At(Anchor::Bottom, {0, 36});
    popup.slidePlayer = bar;
    ui::Image& portrait = *fill;
    bar->onValueChanged.Add(popup, [&portrait](float value) { portrait.fillAmount = value / 100; });
    popup.txtProGress = kit::Label(bar, "txtProGress", "0%", 28, 200);
}

/// The reward: coins, gems, or both side by side.
void AddReward(Node& panel, ResultPopup& popup, const ResultLook& look) {
    auto row = kit::Row(panel, "Reward", 40).At({0, 30});
    if (look.coins) {
        auto coins = kit::Amount(row, "Coins", kit::Icon("coin"), "+0", 76, 320);
        popup.txt_ValueCoin = kit::Caption(coins);
        popup.Spawn_Coin_Pos = coins.node().Child(0);
    }
    if (look.gems) {
        auto gems = kit::Amount(row, "Gems", kit::Icon("gem"), "+0", 76, 280);
        if (look.coins) {
            popup.txt_ValueGem = kit::Caption(gems);
        } else {
            popup.txt_ValueCoin = kit::Caption(gems);
            popup.Spawn_Coin_Pos = gems.node().Child(0);
        }
    }
}

/// The needle's bar of x2, x5 and x3, with the marker under it pointing up.
template <class Needle, class Flicker>
void AddNeedle(Node& panel, ResultPopup& popup) {
    auto& needle = AddMarker<Needle>(panel, "Needle");
    const std::vector<ZoneLook> looks{{"x2", Tone::Blue}, {"x5", Tone::Green}, {"x3", Tone::Violet}};
    const SweepBarParts bar = BuildSweepBar(panel, "LuckyBar", looks, needle, false, 70, 1.35f);
    bar.bar->Get<ui::Rect>().At(Anchor::Center, {0, -110});
    needle.popup = popup;
    popup.needle = needle;
    auto& flicker = bar.bar->Add<Flicker>();
    flicker.lst_img_bonusGem = bar.zones;
    flicker.curtime = Tuning()["zoneBlinkSeconds"].Float();
    popup.zoneFlicker = flicker;
}

/// A green claim that shows the multiplied reward: an advert's mark, then the coins and gems it pays.
kit::Piece<ui::Button> AddClaim(Node& panel, std::string_view name, bool advert, const ResultLook& look,
                                ResultPopup& popup, bool free) {
    const bool both = look.coins && look.gems;
    const float size = both ? 40 : 48;  // Two amounts share the button.
    auto button = kit::BlankButton(panel, name, Tone::Green, both ? kWideClaimSize : kClaimSize).At({0, -270});
    auto row = kit::Row(kit::Face(button).node(), "Row", both ? 8 : 14).At({0, 4});
    if (advert) kit::Picture(row, "Video", kit::Icon("video"), Vec2(size * 1.3f));
    if (!advert) kit::Label(row, "Free", Term("FREE"), 44, 150);
    if (look.coins) {
        popup.txt_ValueCoinReward = kit::Caption(kit::Amount(row, "Coins", kit::Icon("coin"), "+0", size, 200));
    }
    if (look.gems) {
        ui::Text& text = kit::Caption(kit::Amount(row, "Gems", kit::Icon("gem"), "+0", size, 180));
        if (look.coins) {
            popup.txt_ValueGemReward = text;
        } else if (free) {
            popup.txt_ValueRewardGemFirst = text;
        } else {
            popup.txt_ValueCoinReward = text;
        }
    }
    return button.With<Pulse>(0.04f, 1.2f);
}

template <class Popup, class Needle, class Flicker>
Popup& BuildResult(Node& canvas, std::string_view name, const ResultLook& look) {
    auto& popup = popups::Add<Popup>(canvas, name);
    popup.time = Tuning()["countUpStep"].Float();
    kit::Backdrop(popup.node(), "Backdrop", Tone::Violet);
    auto rays = kit::Rays(popup.node(), "FxRays", 900, palette::kYellow.WithAlpha(0.35f)).At({0, 120});
    popup.lst_FxWin.push_back(rays.node());
    popup.lst_FxWin.push_back(kit::Confetti(popup.node(), "FxConfetti").node());

    auto area = kit::AdvertSafeArea(popup.node());
    // The ribbon's and the "No thanks" line's margins may leave the room beside an advert.
    Node& panel = kit::FitBox(area, "panel", kPanelSize, {.top = 20, .bottom = 60});
    popup.panel = panel;
    auto ribbon = kit::Ribbon(panel, Term(look.title), look.ribbon, 640).At(Anchor::Top, {0, -90}).With<PopIn>();
    popup.lst_Skeleton.push_back(ribbon.node());

    AddSkinCard(panel, popup);
    AddReward(panel, popup, look);
    AddNeedle<Needle, Flicker>(panel, popup);
    popup.btn_Claim =
        AddClaim(panel, "btn_Claim", true, look, popup, false).OnClick(popup, &ResultPopup::_onclickReward);
    if (look.freeClaim) {
        auto free = AddClaim(panel, "btn_rewardFirst", false, look, popup, true)
                        .OnClick(popup, &ResultPopup::_OnclickRewardFirst)
                        .Hidden();
        popup.btn_rewardFirst = free;
        popup.img_HandTutorial = kit::Hand(free, "img_HandTutorial").At({215, -45}).Hidden().node();
    }
    popup.btn_NextLevel = kit::TextButton(panel, "btn_NextLevel", Term("No thanks"))
                              .At({0, -400})
                              .OnClick(popup, &ResultPopup::_OnclickNextLevel)
                              .Hidden();
    return popup;
}

}  // namespace

ResultPopups BuildResultPopups(Node& canvas) {
    return {
        .levelComplete = BuildResult<PopupLevelComplete, LuckySpinComplete, FlickerComplete>(
            canvas, "PopupLevelComplete", {"LEVEL COMPLETE", Tone::Red, true, false, false}),
        .bossDefeat = BuildResult<PopupBossDefeat, LuckyBonusGem, FlickerBossdefeat>(
            canvas, "PopupBossDefeat", {"BOSS DEFEATED", Tone::Gold, false, true, true}),
        .pinball = BuildResult<PopupPinball, LuckyBonusPinball, FlickerPinball>(
            canvas, "PopupPinball", {"PINATA SMASHED", Tone::Red, true, true, false}),
        .pinballGoodLuck = BuildResult<PopupPinballGoodLuck, LuckyBonusPinballGood, FlickerPinballGood>(
            canvas, "PopupPinballGoodLuck", {"GOOD TRY", Tone::Blue, true, false, false}),
    };
}

}  // namespace throng
