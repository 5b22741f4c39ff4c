// The not-enough-energy popup: a red card with the empty energy, the advert for two more, and the way to the shop.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "pvp/lobby/lobby_screens.h"
#include "pvp/lobby/popup_not_enough_power.h"
#include "screens/ui_manager.h"

namespace throng {

// Fills the popup's button handles along with the card. They have to be set before the popup is
// switched on, because its OnEnable uses the advert and shop buttons without checking them.
PopupNotEnoughPower& BuildNotEnoughPower(Node& canvas) {
    constexpr Vec2 kCard{600, 760};
    auto& popup = popups::Add<PopupNotEnoughPower>(canvas, "PopupNotEnoughPower");
    auto card = popups::DimmedCard(popup, kCard, Term("NOT ENOUGH ENERGY"), Tone::Red);
    popup.btnClose = kit::CloseButton(card);

    // The rays share the anchor and offset of the energy picture below, so they turn around its
    // centre; move both together.
    auto glow = kit::Rays(card, "Rays", 300, palette::kYellow.WithAlpha(0.5f)).At(Anchor::Top, {0, -230});
    glow.With<Spin>(Vec3(0, 0, 20));
    kit::Picture(card, "Energy", kit::Icon("energy"), {170, 170}).At(Anchor::Top, {0, -230}).With<Pulse>(0.06f, 1.3f);
    kit::Prose(card, "Message", Term("Watch a video for 2 energy, or get more in the shop."), 32, {500, 140})
        .At({0, -12});

    // The "+2" and the 2 in the message above are plain text: a change of kEnergyForAdvert does
    // not reach them.
    auto watch = kit::Button(card, "watchAdsButton", "+2", Tone::Green, {440, 116}, kit::Icon("video"))
                     .At(Anchor::Bottom, {0, 230});
    kit::Picture(kit::Face(watch).node(), "Energy", kit::Icon("energy"), {58, 58}).At(Anchor::Right, {-118, 4});
    popup.watchAdsButton = watch;
    popup.btnShopCoinPvP = kit::Button(card, "btnShopCoinPvP", Term("SHOP"), Tone::Gold, {440, 106}, kit::Icon("shop"))
                               .At(Anchor::Bottom, {0, 96});
    return popup;
}

}  // namespace throng
