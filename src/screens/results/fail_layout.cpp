// The level-fail and boss-lose popups, and the tap-to-earn popup over the mine shaft.
#include "screens/results/fail_layout.h"
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/results/fail_popups.h"

namespace throng {
namespace {

constexpr Vec2 kPanelSize{640, 900};

struct FailLook {
    const char* title;
    const char* icon;
    bool opaque;  ///< The camera is off behind it; else the scene shows through, darkened.
};

// Builds either failure popup. Popup must derive from FailPopup, which owns the panel and the
// button filled in here and handles the click.
template <class Popup>
Popup& BuildFail(Node& canvas, std::string_view name, const FailLook& look) {
    auto& popup = popups::Add<Popup>(canvas, name);
    // Must agree with cameraOff in the popup's FailKind: level fail has both true, boss lose both
    // false. With the camera off and only a dimmer, there would be no scene to show through.
    if (look.opaque) {
        kit::Backdrop(popup.node(), "Backdrop", Tone::Blue);
    } else {
        kit::Dimmer(popup.node(), "Dimmer");
    }
    auto area = kit::AdvertSafeArea(popup.node());
    Node& panel = kit::FitBox(area, "panel", kPanelSize);
    // FailPopup::Open scales this node, so whatever should grow on a tall screen has to be its
    // child.
    popup.panel = panel;
    kit::Ribbon(panel, Term(look.title), Tone::Red, 620).At(Anchor::Top, {0, -95}).With<PopIn>();
    auto badge = kit::Patch(panel, "Badge", {300, 300}, palette::kInk.WithAlpha(0.35f), 150).At({0, 120});
    kit::Picture(badge, "Icon", Sprite::Svg(look.icon), {220, 220}).With<Sway>(Vec3{0, 0, 8}, 2.4f).With<PopIn>(0.1f);
    popup.btn_Tryagin =
        kit::Button(panel, "btn_Tryagin", Term("TRY AGAIN"), Tone::Green, {420, 124}, Sprite::Svg("results/retry"))
            .At({0, -220})
            .With<PopIn>()
            .OnClick(popup, &FailPopup::_onclickTryAgain);
    return popup;
}

// Builds two groups, the prompt and the earnings, of which one shows at a time. No click is bound,
// as the popup's own opening wins the mine shaft.
PopupTapToEarn& BuildTapToEarn(Node& canvas) {
    auto& popup = popups::Add<PopupTapToEarn>(canvas, "PopupTapToEarn");
    auto area = kit::AdvertSafeArea(popup.node());

    // The prompt, with its decorations: all of it goes as the shaft is won.
    auto prompt = kit::Label(area, "txt_Taptoearn", Term("TAP TO EARN!"), 64, 620).At(Anchor::Bottom, {0, 360});
    // The bar and the hand below are children of the prompt, so when HidePrompt switches off the
    // text's node they vanish with it.
    prompt.With<Pulse>(0.08f, 0.8f);
    popup.txt_Taptoearn = prompt;
    auto bar = kit::Bar(prompt, "SliderTap", Tone::Gold, {420, 40}, 1).At({0, -80});
    bar->SetValue(0.6f);
    popup.SliderTap = bar;
    popup.img_hand = kit::Hand(prompt, "img_hand").At({150, -140}).node();

    // The earnings: four coins round the amount.
    auto earned = kit::Box(area, "Earned", {620, 300}).At(Anchor::Top, {0, -420});
    // Rays, amount and coins start hidden; ShowEarnings brings them on together.
    popup.fx = kit::Rays(earned, "fx", 600, palette::kYellow.WithAlpha(0.4f)).Hidden().node();
    auto value = kit::Label(earned, "txt_valueCoin", "0", 110, 460).Colored(palette::kYellow).Hidden();
    popup.txt_valueCoin = value;
    // The same node as the amount, so the flying coins start from the number.
    popup.ParentMoveCoin = value.node();
    const Vec2 places[] = {{-250, 60}, {250, 70}, {-200, -90}, {210, -80}};
    // Pointers to the popup's own handles, in the order of `places`; the loop writes through them.
    // A fifth coin would need an entry in both arrays, a higher loop count and a line in the lists
    // that PopupTapToEarn walks.
    Handle<Node>* coins[] = {&popup.RunCoin3D, &popup.RunCoin3D_2, &popup.RunCoin3D_3, &popup.RunCoin3D_4};
    for (int i = 0; i < 4; ++i) {
        // The last Bob value runs 0, 0.25, 0.5, 0.75, so that the coins do not move in step.
        auto coin = kit::Picture(earned, fmt::format("RunCoin3D_{}", i + 1), kit::Icon("coin"), {96, 96})
                        .At(places[i])
                        .With<Bob>(Vec3{0, 16, 0}, 1.6f, 0.25f * i)
                        .With<Spin>(Vec3{0, 120, 0})
                        .Hidden();
        *coins[i] = coin.node();
    }
    return popup;
}

}  // namespace

// Members of a braced list are evaluated in order, so the popups enter the canvas as written:
// level fail, boss lose, tap to earn.
FailPopups BuildFailPopups(Node& canvas) {
    return {
        .levelFail =
            BuildFail<PopupLevelFail>(canvas, "PopupLevelFail", {"LEVEL FAILED", "results/broken_heart", true}),
        .bossLose = BuildFail<PopupBossLose>(canvas, "PopupBossLose", {"DEFEATED", "icons/skull", false}),
        .tapToEarn = BuildTapToEarn(canvas),
    };
}

}  // namespace throng
