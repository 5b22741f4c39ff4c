// The race-coin offer and the race-coin shortage popup: gold and red cards over a darkened screen.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "framework/popups/popup_layout.h"
#include "framework/time/cool_down.h"
#include "pvp/offer/popup_coin_iap_pvp.h"
#include "pvp/offer/popup_not_enough_coin_pvp.h"
#include "pvp/offer/time_cool_down.h"
#include "services/store/iap_manager.h"
#include "services/store/localize_price.h"

namespace throng {
namespace {

// Gift and packs share this size. They are placed 190 apart, at -150, -340 and -530, so rows 170
// high leave gaps of 20; a taller row needs new positions.
constexpr Vec2 kRow{540, 170};

/// A well with a picture on its left and the race coins it gives beside it; its right end is left for a button.
kit::Piece<ui::Image> AddRow(Node& card, std::string_view name, Sprite picture, float pictureSize, Words caption,
                             float y) {
    auto row = kit::Patch(card, name, kRow, palette::kLilac, 30).At(Anchor::Top, {0, y});
    kit::Rays(row, "Rays", 170, palette::kYellow.WithAlpha(0.5f)).At(Anchor::Left, {86, 0});
    kit::Picture(row, "Picture", std::move(picture), {pictureSize, pictureSize}).At(Anchor::Left, {86, 0});
    kit::Prose(row, "Caption", std::move(caption), 24, {190, 60}).At(Anchor::Left, {262, 36});
    return row;
}

// The "0" only holds the place. The caption is returned so that the popup can keep it and write
// the real amount through SwitchText.
ui::Text& AddGain(Node& row) {
    auto gain = kit::Amount(row, "Gain", kit::Icon("pvp_coin"), "0", 46, 200).At(Anchor::Left, {270, -22});
    return kit::Caption(gain);
}

// The pack number, 1 or 2, picks everything that must agree: picture, caption, the popup's text
// handle, the purchase call and the product whose price is shown. A change to one pack has to
// touch each of these choices.
void AddPack(PopupCoinIapPvP& popup, Node& card, int pack, float y) {
    const bool big = pack == 2;
    auto row = AddRow(card, fmt::format("Pack{}", pack), Sprite::Svg(big ? "pvp/coin_mountain" : "pvp/coin_bucket"),
                      big ? 130 : 118, Term(big ? "Mountain of PvP coins" : "Bucket of PvP coins"), y);
    (big ? popup.txt_ValueCoinPvP2 : popup.txt_ValueCoinPvP1) = AddGain(row);
    auto buy = kit::Button(row, fmt::format("btnPack{}", pack), "", Tone::Gold, {160, 96}).At(Anchor::Right, {-96, 0});
    // Captures the number by value, because the tap comes long after this function has returned.
    // The store is looked up at the tap, and without one the tap does nothing.
    buy.OnClick(popup, [pack] {
        auto iap = IapManager::Instance();
        if (!iap) return;
        pack == 1 ? iap->purchaseCoinPvP1() : iap->purchaseCoinPvP2();
    });
    // The button is made with an empty caption; the price component sits on that caption's own
    // node and is told which product it stands for.
    auto& price = kit::Caption(buy).node().Add<LocalizePrice>();
    price.idProduct = big ? IAP_Product::vr5m_pvppack2 : IAP_Product::vr5m_pvppack1;
}

}  // namespace

// Builds the card from top to bottom and hands the popup each control that it changes later. The
// gift's button gets two handlers, one for the sound and one for the advert.
PopupCoinIapPvP& BuildCoinOffer(Node& canvas) {
    auto& popup = popups::Add<PopupCoinIapPvP>(canvas, "PopupCoinIapPvP");
    auto card = popups::DimmedCard(popup, {620, 680}, Term("PVP COINS"), Tone::Gold);
    popup.btnClose = kit::CloseButton(card);

    auto gift = AddRow(card, "Gift", kit::Icon("gift"), 110, Term("Free gift"), -150);
    popup.txt_ValueReward = AddGain(gift);
    // Too narrow for the video icon beside the word in every language: the icon sits on the corner.
    popup.btnReward = kit::Button(gift, "btnReward", Term("FREE"), Tone::Green, {160, 96})
                          .At(Anchor::Right, {-96, 0})
                          .OnClick(popup, &PopupCoinIapPvP::_OnclickMusic)
                          .OnClick(popup, &PopupCoinIapPvP::_OnclickReward);
    kit::Picture(kit::Face(popup.btnReward->node()).node(), "Video", kit::Icon("video"), {44, 44})
        .OnCorner(Anchor::TopLeft);
    // A child of the button and of the same size, so it covers the button whole and moves with it.
    auto frame = kit::Patch(popup.btnReward->node(), "imgFrameTimeReward", {160, 96}, palette::kInk, 28);
    // While shown, the frame catches the taps meant for the button beneath it, in addition to the
    // popup making that button not interactable.
    frame->takesTaps = true;
    // Both timing components sit on the popup's node and not on the frame, which starts hidden and
    // is switched with the lock. Only the label with the remaining time lies inside the frame.
    auto& coolDown = popup.node().Add<CoolDown>();
    coolDown.txtTime = kit::Label(frame, "txtTime", "", 34, 140);
    popup.imgFrameTimeReward = frame.Hidden();
    auto& timer = popup.node().Add<TimeCoolDownCoinIap>();
    timer.coolDown = coolDown;
    timer.CoolDownKey = COOL_DOWN_KEY::COIN_IAP_PVP_REWARD;
    const Data tuning = Data::Load("pvp/offer");
    timer.timeCoolDown = tuning["giftCooldownSeconds"].Float();
    // A cooldown of 0 or less in the data is refused here, while the popup is being built, and not
    // at the first gift.
    tuning["giftCooldownSeconds"].Check(timer.timeCoolDown > 0, "must be above 0");
    popup.timecooldowncoiniap = timer;

    AddPack(popup, card, 1, -340);
    AddPack(popup, card, 2, -530);
    // Comes after the rows, because SwitchText skips texts that are not set yet. It writes 1, 30
    // and 100, which stay until the popup is shown with a known league.
    popup.SwitchText(1);
    return popup;
}

// Lays out the card and fills the popup's handles; no tap handler is attached to the advert and
// shop buttons here.
PopupNotEnoughCoinPvP& BuildCoinShortage(Node& canvas) {
    auto& popup = popups::Add<PopupNotEnoughCoinPvP>(canvas, "PopupNotEnoughCoinPvP");
    auto card = popups::DimmedCard(popup, {600, 800}, Term("NOT ENOUGH PVP COINS"), Tone::Red);
    popup.btnClose = kit::CloseButton(card);

    auto prize = kit::Box(card, "Prize", {300, 200}).At(Anchor::Top, {0, -190});
    kit::Rays(prize, "Rays", 280, palette::kYellow.WithAlpha(0.55f));
    // The bobbing belongs to the coins alone, so the rays behind them keep still.
    kit::Picture(prize, "Coins", Sprite::Svg("pvp/coin_bucket"), {170, 170}).With<Bob>(Vec3(0, 6, 0));
    kit::Prose(card, "Offer", Term("Watch a video for free PvP coins"), 32, {480, 90}).At(Anchor::Top, {0, -350});
    auto gain = kit::Amount(card, "Gain", kit::Icon("pvp_coin"), "1", 56, 300).At(Anchor::Top, {0, -450});
    // Kept so that the popup can replace the "1" written above.
    popup.txtValueReward = kit::Caption(gain);

    popup.watchAdsButton =
        kit::Button(card, "watchAdsButton", Term("FREE"), Tone::Green, {360, 112}, kit::Icon("video"))
            .At(Anchor::Bottom, {0, 196});
    popup.btnShopCoinPvP =
        kit::Button(card, "btnShopCoinPvP", Term("MORE COINS"), Tone::Gold, {360, 104}, kit::Icon("shop"))
            .At(Anchor::Bottom, {0, 76});
    return popup;
}

}  // namespace throng
