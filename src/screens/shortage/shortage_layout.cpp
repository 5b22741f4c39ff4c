// The two coin shortage popups and the gem shop: small dialogs over the darkened game, in the upper part of the
// screen so that the advert frame fits below.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/home/popup_home.h"
#include "screens/purchase/purchase_layout.h"
#include "screens/shop/popup_shop.h"
#include "screens/shortage/coin_shortage.h"
#include "screens/shortage/shortage_layout.h"
#include "screens/skins/skin_tuning.h"
#include "screens/ui_manager.h"
#include "services/facade/wq_interface.h"
#include "services/store/iap_manager.h"
#include "services/store/localize_price.h"

namespace throng {
namespace {

constexpr Vec2 kDialog{640, 600};
constexpr float kRibbonRoom = 100;  ///< Above the dialog, for its title ribbon.

// Popup has to derive from CoinShortage, whose buttons and handlers are wired here. The caller
// passes in how to close, because each twin is hidden by its own UiManager method.
template <class Popup>
Popup& AddCoinShortage(Node& canvas, std::string_view name, Action close) {
    auto& popup = popups::Add<Popup>(canvas, name);
    Node& root = popup.node();
    kit::Dimmer(root, "Dimmer");
    // The panel is 600 + 100 = 700 high. Centred in it, the dialog would have 50 free above and
    // below; moving it down by 50 puts the whole 100 on top, where the ribbon goes.
    const auto area = kit::FitBox(kit::AdvertSafeArea(root), "panel", {kDialog.x, kDialog.y + kRibbonRoom});
    const auto dialog = kit::Dialog(area, "Dialog", kDialog, Term("NOT ENOUGH COINS"), Tone::Gold)
                            .At({0, -kRibbonRoom / 2})
                            .With<PopIn>();
    kit::Rays(dialog, "Rays", 300, palette::kYellow.WithAlpha(0.5f)).At({0, 110});
    kit::Picture(dialog, "Coins", kit::Icon("coin"), {150, 150}).At({0, 110}).With<Bob>(Vec3(0, 6, 0));
    kit::Prose(dialog, "Offer", Term("Watch a video for free coins!"), 36, {500, 96}).At({0, -22});
    // The same setting that Callback pays out, so the offer and the grant agree.
    const int coins = SkinTuning::Get().advertCoins;
    popup.btn_Reward =
        kit::Button(dialog, "btn_Reward", fmt::format("+{}", coins), Tone::Green, {380, 116}, kit::Icon("video"))
            .At(Anchor::Bottom, {0, 170})  // clear of the decline below, at the pulse's widest too
            .With<Pulse>(0.04f)
            .OnClick(popup, &CoinShortage::_OnclickRewardPlusCoin);
    // Starts disabled; CoinShortage::OnEnable turns it on after its delay, which keeps a hasty
    // press from dismissing the offer.
    popup.btn_nothank = kit::TextButton(dialog, "btn_nothank", Term("No thanks"))
                            .At(Anchor::Bottom, {0, 44})
                            .Disabled()
                            .OnClick(popup, &CoinShortage::_onclickMusic);
    // Added after _onclickMusic, so the press is cued before the popup is hidden.
    popup.btn_nothank->onClick.Add(std::move(close));
    return popup;
}

// What the caller still needs from a finished pack: the text that SetTextGem fills in, and the
// button to connect to a purchase.
struct GemPack {
    Handle<ui::Text> amount;
    kit::Piece<ui::Button> buy;
};

/// One pack of the gem shop: its picture, its name, what it holds, and a button to the store with the store's price.
GemPack AddGemPack(Node& row, std::string_view name, std::string_view picture, Words title, IAP_Product product) {
    const auto pack = kit::Patch(row, name, {250, 420}, palette::kLilac, 28);
    kit::Picture(pack, "Picture", Sprite::Svg(picture), {150, 150}).At(Anchor::Top, {0, -90});
    kit::Prose(pack, "Name", std::move(title), 28, {230, 64}).At({0, 10});
    // "+0" stands until ShopGem::SetTextGem writes the store's amount on enabling, and remains if
    // there is no store.
    const auto amount = kit::Amount(pack, "Amount", kit::Icon("gem"), "+0", 38, 230).At({0, -52});
    const auto buy = kit::Button(pack, "Buy", "", Tone::Gold, {210, 96}).At(Anchor::Bottom, {0, 60});
    kit::Caption(buy).node().Add<LocalizePrice>().idProduct = product;
    return {kit::Caption(amount.node()), buy};
}

}  // namespace

void BuildShortagePopups(Node& canvas, UiManager& ui, PurchaseResultsLink& results) {
    auto& shop = AddCoinShortage<NotEnoughCoins>(canvas, "NotEnoughCoins", {ui, &UiManager::HidePopupNotCoins});
    ui.popupNotEnoughCoins = shop;
    // Needs the skin shop built beforehand. Without it btn_Buy stays empty, which
    // NotEnoughCoins::RefreshBuy checks for.
    if (ui.Shop_Pu) shop.btn_Buy = ui.Shop_Pu->btn_Buy;
    ui.popupNotCoinUpdate =
        AddCoinShortage<NotCoinUpdateHome>(canvas, "NotCoinUpdateHome", {ui, &UiManager::HidePopupNotCoinsUpdate});

    auto& gems = popups::Add<ShopGem>(canvas, "ShopGem");
    kit::Dimmer(gems.node(), "Dimmer");
    const auto area = kit::FitBox(kit::AdvertSafeArea(gems.node()), "panel", {620, 740});
    const auto dialog = kit::Dialog(area, "Dialog", {620, 640}, Term("GEMS"), Tone::Violet).With<PopIn>();
    const auto row = kit::Row(dialog, "Packs", 40).At({0, -40});
    const GemPack bucket =
        AddGemPack(row, "Pack1", "packs/gem_bucket", Term("Bucket of gems"), IAP_Product::vr5m_gempack1);
    const GemPack mountain =
        AddGemPack(row, "Pack2", "packs/gem_mountain", Term("Mountain of gems"), IAP_Product::vr5m_gempack2);
    gems.txt_ValueGem1 = bucket.amount;
    gems.txt_ValueGem2 = mountain.amount;
    // Makes a press handler for either pack from the store method to call. The handler holds its
    // own copy of pack, since the parameter is gone once the outer lambda returns, but only a
    // reference to results, which must outlive the buttons. Link comes before the purchase so that
    // the results are connected when the store answers, and the store is looked up at each press,
    // so a missing one simply means no purchase.
    const auto buy = [&results](void (IapManager::*pack)()) {
        return [&results, pack] {
            results.Link();
            if (IapManager* store = IapManager::Instance().Get()) (store->*pack)();
        };
    };
    // Each pack is tied together in three places that have to match: the product that gives the
    // price, the store list that SetTextGem reads for the amount, and the purchase method here.
    // Pack1 uses vr5m_gempack1, lst_GemIap1 and purchass1; swapping one alone would show one pack
    // and sell the other.
    bucket.buy.OnClick(results, buy(&IapManager::purchass1));
    mountain.buy.OnClick(results, buy(&IapManager::purchass2));
    kit::CloseButton(dialog).OnClick(gems, &ShopGem::_OnclickMusic).OnClick(gems, &ShopGem::Close);
    ui.shopGem = gems;
    // The home screen has to exist by now for its gem button to open this popup; otherwise the
    // hookup is skipped.
    if (ui.Home_Pu && ui.Home_Pu->btn_ShopGems) {
        ui.Home_Pu->btn_ShopGems->onClick.Add(gems, &ShopGem::_OnclickMusic);
        ui.Home_Pu->btn_ShopGems->onClick.Add(gems, &ShopGem::Open);
    }
}

}  // namespace throng
