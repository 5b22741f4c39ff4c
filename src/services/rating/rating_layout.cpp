// The rating popup: a happy runner over five stars on a card.
#include "art/figures/cast.h"
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "services/rating/popup_rate.h"

namespace throng {
namespace {

constexpr Vec2 kCardSize{620, 640};
/// The fit box also holds the close button, which stands out past the card's corner: enlarged on a tall screen, the
/// card is shrunk back until the button is on screen too.
constexpr Vec2 kPanelSize = kCardSize + Vec2(80, 120);
constexpr float kStarSize = 96;
constexpr Color kRunnerBlue = Color::Hex(0x2F9BFF);

void AddStars(Node& card, PopupRate& popup) {
    auto row = kit::Row(card, "Stars", 10).At(Anchor::Bottom, {0, 195});
    for (int star = 0; star < PopupRate::kStars; ++star) {
        auto button = kit::PictureButton(row, fmt::format("Star{}", star + 1), kit::Icon("star"), Vec2(kStarSize))
                          .OnClick(popup, [&popup, star] { popup.btnclickStar(star + 1); });
        // The chosen look is the button's own image, off while the star is not chosen; this one then takes the taps.
        kit::Picture(kit::Face(button).node(), "Empty", Sprite::Svg("services/star_empty"), Vec2(kStarSize))
            ->takesTaps = true;
        popup.imageStar[star] = button;
    }
}

}  // namespace

PopupRate& BuildPopupRate(Node& canvas) {
    auto& popup = popups::Add<PopupRate>(canvas, "PopupRate");
    kit::Dimmer(popup.node(), "Dimmer");
    popup.panel = kit::FitBox(kit::AdvertSafeArea(popup.node()), "panel", kPanelSize);
    auto card = kit::Dialog(*popup.panel, "Card", kCardSize, Term("RATE US"), Tone::Gold).At({0, -40}).With<PopIn>();
    kit::Rays(card, "Rays", 280).At(Anchor::Top, {0, -175});
    kit::Picture(card, "Runner", cast::SkinPortrait(1, kRunnerBlue), {190, 190})
        .At(Anchor::Top, {0, -175})
        .With<Bob>(Vec3(0, 6, 0), 0.9f);
    kit::Prose(card, "Question", Term("Enjoying the game? Tap a star to tell us!"), 34, {540, 100})
        .At(Anchor::Bottom, {0, 300});
    AddStars(card, popup);
    kit::TextButton(card, "btnLater", Term("Not now"))
        .At(Anchor::Bottom, {0, 80})
        .OnClick(popup, &PopupRate::_OnclickMusic)
        .OnClick(popup, &PopupRate::Close);
    kit::CloseButton(card).OnClick(popup, &PopupRate::_OnclickMusic).OnClick(popup, &PopupRate::Close);

    auto& trigger = canvas.AddChild("ShowRate").Add<ShowRate>();
    trigger.PopupRateStar = popup.node();
    return popup;
}

}  // namespace throng
