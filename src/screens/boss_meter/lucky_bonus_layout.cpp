// The boss meter's popup: a card low on the screen, over the halted crowd, and a tap anywhere to stop the marker.
#include "screens/boss_meter/lucky_bonus_layout.h"
#include "art/motion.h"
#include "engine/core/data.h"
#include "framework/popups/popup_layout.h"
#include "screens/boss_meter/lucky_bonus.h"
#include "screens/needle/sweep_bar_layout.h"

namespace throng {
namespace {

constexpr Vec2 kCardSize{640, 300};  // Wide enough for the bar to hold its narrowest zone's label.

Data Tuning() {
    return Data::Load("screens/boss_meter");
}

/// The number that rises over the crowd as it grows.
Prefab FloatingNumber(float rise) {
    return {"FloattingTxt", [rise](Node& node) {
                node.Add<ui::Rect>().SetSize({300, 120});
                auto number = kit::Label(node, "Number", "+0", 96, 300).Colored(palette::kYellow);
                tween::MoveLocalY(node, rise, UiFlickerBonusPlayer::kNumberSeconds);
                tween::Fade(*number, 0, 0.2f).Delay(UiFlickerBonusPlayer::kNumberSeconds - 0.2f);
            }};
}

}  // namespace

PopupLuckyBonus& BuildPopupLuckyBonus(Node& canvas) {
    auto& popup = popups::Add<PopupLuckyBonus>(canvas, "PopupLuckyBonus");
    auto& flicker = popup.node().Add<UiFlickerBonusPlayer>();
    flicker.curtime = Tuning()["flickerSeconds"].Float();
    flicker.FloattingTxt = FloatingNumber(Tuning()["numberRise"].Float());

    auto area = kit::AdvertSafeArea(popup.node());
    auto card = kit::Panel(area, "Card", kCardSize).At(Anchor::Bottom, {0, 190}).With<PopIn>();
    kit::Ribbon(card, Term("BONUS UNITS"), Tone::Blue, 560).At(Anchor::Top, {0, 10});

    auto& marker = AddMarker<LuckyBonusPlayer>(card, "Marker");
    const std::vector<ZoneLook> looks{
        {"+10", Tone::Grey}, {"+40", Tone::Blue}, {"+80", Tone::Violet}, {"+40", Tone::Blue}};
    const SweepBarParts bar = BuildSweepBar(card, "Bar", looks, marker, true, 76, 1.48f);
    bar.bar->Get<ui::Rect>().At(Anchor::Center, {0, -10});
    flicker.lst_img_bonusplayer = bar.zones;

    // The prompt keeps clear of the hand at its right in every language: a long one shrinks to its width.
    auto prompt = kit::Label(card, "txtTapToStop", Term("TAP TO STOP!"), 44, 420).At(Anchor::Bottom, {0, 46});
    prompt.With<Pulse>(0.08f, 0.8f);
    // The fingertip taps just past the prompt's end, so that the hand below it stays on screen under the low card.
    kit::Hand(card, "Hand").At(Anchor::BottomRight, {-16, 84});

    // Anywhere on the screen stops it, the card where the hand points too: laid over the card, it takes every tap.
    kit::TapArea(popup.node(), "btnTapBonus").OnClick(popup, &PopupLuckyBonus::_OnclickBonus);

    flicker.ParentSpawn = kit::Box(canvas, "ParentSpawn", {10, 10}).At({0, -20});
    return popup;
}

}  // namespace throng
