// The skin offer and its congratulation: the skin's portrait on a lit card, under a ribbon, over turning rays.
#include "screens/offers/offers_layout.h"
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/offers/skin_offer.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

/// Tall enough to hold the ribbon at its top, so that beside an advert it gives way with the rest and keeps clear of
/// the advert frame's tag.
constexpr Vec2 kPanel{640, 1100};
constexpr float kRibbonFromTop = 70;  ///< Its centre; the ribbon is 130 tall.
constexpr Vec2 kCard{420, 470};
constexpr Vec2 kFigure{330, 330};
constexpr Color kSilhouette = Color::Hex(0x4B3C8C);

/// Ribbon, effects and the card with the skin's bar; returns the card.
Node& AddCelebration(SkinCelebration& popup, Words title) {
    kit::Backdrop(popup.node(), "Backdrop", Tone::Violet);
    popup.panel = kit::FitBox(kit::AdvertSafeArea(popup.node()), "panel", kPanel);
    Node& panel = *popup.panel;

    kit::Rays(panel, "Rays", 760, palette::kYellow.WithAlpha(0.55f)).At({0, 140});
    const auto confetti = kit::Confetti(popup.node(), "Confetti");
    popup.lst_FxWin = {confetti.node(), kit::Sparkles(panel, "Sparkles", {560, 520}).At({0, 140}).node()};
    for (const Handle<Node>& effect : popup.lst_FxWin) effect->SetActive(false);

    const auto ribbon =
        kit::Ribbon(panel, std::move(title), Tone::Red, 620).At(Anchor::Top, {0, -kRibbonFromTop}).With<PopIn>();
    popup.lst_Skeleton = {ribbon.node()};

    const auto card = kit::Panel(panel, "Card", kCard).At({0, 140}).With<PopIn>(0.1f);
    popup.img_BgSlider = kit::Picture(card, "img_BgSlider", {}, kFigure).At({0, 40}).Colored(kSilhouette);
    popup.img_BgSlider->keepsAspect = true;
    popup.img_FillSlider = kit::Picture(card, "img_FillSlider", {}, kFigure).At({0, 40});
    popup.img_FillSlider->keepsAspect = true;
    popup.img_FillSlider->fill = ui::Image::Fill::FromBottom;
    return card;
}

}  // namespace

void BuildSkinOffers(Node& canvas, UiManager& ui) {
    auto& offer = popups::Add<PopupSkin>(canvas, "PopupSkin");
    Node& offerCard = AddCelebration(offer, Term("NEW SKIN!"));
    const auto bar = kit::Bar(offerCard, "Bar", Tone::Green, {340, 44}, 100).At(Anchor::Bottom, {0, 48});
    bar->SetValue(100);
    kit::Label(bar, "Percent", "100%", 30).At({0, 2});
    Node& panel = *offer.panel;
    offer.btn_Gotit = kit::Button(panel, "btn_Gotit", Term("GET IT"), Tone::Green, {440, 124}, kit::Icon("video"))
                          .At({0, -250})
                          .With<Pulse>(0.04f)
                          .OnClick(offer, &PopupSkin::_OnlcikGotIt);
    offer.btn_nothanks = kit::TextButton(panel, "btn_nothanks", Term("No thanks"))
                             .At({0, -380})
                             .Hidden()
                             .OnClick(offer, &PopupSkin::_onclickNothank);
    offer.lst_SOPlayer = ui.lst_SoPlayer;
    ui.Skin_Pu = offer;

    auto& congratulation = popups::Add<CongratulationSkin>(canvas, "CongratulationSkin");
    Node& card = AddCelebration(congratulation, Term("CONGRATULATIONS!"));
    kit::Prose(card, "Unlocked", Term("New skin unlocked!"), 38, {380, 60}).At(Anchor::Bottom, {0, 52});
    kit::Button(*congratulation.panel, "btnClose", Term("AWESOME!"), Tone::Green, {400, 124})
        .At({0, -250})
        .OnClick(congratulation, &CongratulationSkin::_onclickMusic)
        .OnClick(ui, &UiManager::HideCongraSkin);
    congratulation.lst_SOPlayer = ui.lst_SoPlayer;
    ui.PopupCongraSkin = congratulation;
}

}  // namespace throng
