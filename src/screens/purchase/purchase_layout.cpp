// The four purchase results: a dialog with the pack's picture and what it brought, or its name and an apology.
#include "screens/purchase/purchase_layout.h"
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/purchase/purchase_result.h"
#include "services/store/iap_manager.h"

namespace throng {
namespace {

constexpr Vec2 kDialog{600, 660};
constexpr float kAboveAdvert = 150;  ///< A failure's dialog stands this much higher, over air that may give way.

// Both packs of one currency: the bucket is pack 1 and the mountain pack 2. One popup serves the
// two, so it is built with both names, and a success with both pictures as well, lying on the same
// spot; PurchaseResult::OnEnable then shows one and hides the other.
struct Pack {
    std::string_view bucketPicture, mountainPicture;
    Words bucketName, mountainName;
    std::string_view amountIcon;
};

// Builds one result and fills in the handles that PurchaseResult works with. A failure leaves
// txt_Value, img_Bucket, img_MountTain and lst_FxWin empty, so code outside the success branch of
// PurchaseResult must not follow the first three.
template <class Popup>
Popup& AddResult(Node& canvas, std::string_view name, const Pack& pack, bool success) {
    auto& popup = popups::Add<Popup>(canvas, name);
    Node& root = popup.node();
    kit::Dimmer(root, "Dimmer");
    // The box is 960 high: the dialog's 660 and 150 spare on either side of it. A failure lifts
    // the dialog by 150, to span -180 to 480, which gathers the spare air as 300 at the bottom,
    // where it is declared as margin.
    const auto area = kit::FitBox(kit::AdvertSafeArea(root), "panel", {kDialog.x, kDialog.y + 2 * kAboveAdvert},
                                  {.bottom = success ? 0 : 2 * kAboveAdvert});
    const auto dialog =
        kit::Dialog(area, "Dialog", kDialog, success ? Term("PURCHASE COMPLETE") : Term("PURCHASE FAILED"),
                    success ? Tone::Green : Tone::Red)
            .At({0, success ? 0 : kAboveAdvert})
            .With<PopIn>();
    // The ribbon is found by name inside what kit::Dialog made, and is used without a check, so
    // the name must match there. In lst_Skeleton it is switched off and on at each success, which
    // replays its PopIn.
    Node* ribbon = dialog.node().Find("Ribbon");
    ribbon->Add<PopIn>(0.15f);
    popup.lst_Skeleton = {ribbon};
    const float nameY = success ? -60 : 40;
    popup.txt_nameBucket = kit::Prose(dialog, "txt_nameBucket", pack.bucketName, 40, {520, 60}).At({0, nameY});
    popup.txt_nameMount = kit::Prose(dialog, "txt_nameMount", pack.mountainName, 40, {520, 60}).At({0, nameY});
    if (success) {
        popup.lst_FxWin = {kit::Rays(dialog, "Rays", 420, palette::kYellow.WithAlpha(0.6f)).At({0, 100}).node(),
                           kit::Confetti(root, "Confetti").node()};
        // The rays were added after the dialog's own parts; the first place among the siblings
        // puts them behind the ribbon and the rest.
        dialog.node().Find("Rays")->SetSiblingIndex(0);
        popup.img_Bucket = kit::Picture(dialog, "img_Bucket", Sprite::Svg(pack.bucketPicture), {220, 220}).At({0, 110});
        popup.img_MountTain =
            kit::Picture(dialog, "img_MountTain", Sprite::Svg(pack.mountainPicture), {220, 220}).At({0, 110});
        // "+0" holds the place until OnEnable writes the amount bought.
        const auto amount = kit::Amount(dialog, "Value", kit::Icon(pack.amountIcon), "+0", 56, 480).At({0, -130});
        popup.txt_Value = kit::Caption(amount.node());
    } else {
        kit::Picture(dialog, "Alert", kit::Icon("alert"), {130, 130}).At({0, 150});
        kit::Prose(dialog, "Sorry", Term("The purchase did not go through. Nothing was charged."), 32, {500, 110})
            .At({0, -60});
    }
    kit::Button(dialog, "btnOk", Term("OK"), success ? Tone::Green : Tone::Blue, {300, 110})
        .At(Anchor::Bottom, {0, 80})
        .OnClick(popup, &PurchaseResult::Close);
    // Effects wait switched off until OnEnable starts them. For a failure the list is empty and
    // nothing happens.
    for (const Handle<Node>& effect : popup.lst_FxWin) effect->SetActive(false);
    return popup;
}

}  // namespace

// Fills only the slots of the store that are still empty, so it may run repeatedly and leaves a
// popup that is already set alone. Without a store it does nothing, and a later call can still
// make the link.
void PurchaseResultsLink::Link() {
    IapManager* store = IapManager::Instance().Get();
    if (!store) return;
    // The pairs hold pointers to the handles, so the assignment below writes into the store itself
    // and not into a copy.
    for (auto [mine, theirs] : {std::pair{&Succees_BuyGem, &store->Succees_BuyGem},
                                {&Error_BuyGem, &store->Error_BuyGem},
                                {&Succees_BuyCoinPvP, &store->Succees_BuyCoinPvP},
                                {&Error_BuyCoinPvP, &store->Error_BuyCoinPvP}}) {
        if (!*theirs) *theirs = *mine;
    }
}

void BuildPurchaseResults(Node& canvas, PurchaseResultsLink& store) {
    const Pack gems{"packs/gem_bucket", "packs/gem_mountain", Term("Bucket of gems"), Term("Mountain of gems"), "gem"};
    const Pack coins{"packs/pvp_bucket", "packs/pvp_mountain", Term("Bucket of PvP coins"),
                     Term("Mountain of PvP coins"), "pvp_coin"};
    store.Succees_BuyGem = AddResult<PurchasesuccessGem>(canvas, "PurchasesuccessGem", gems, true).node();
    store.Error_BuyGem = AddResult<PurchasefailGems>(canvas, "PurchasefailGems", gems, false).node();
    store.Succees_BuyCoinPvP = AddResult<PurchaseSuccesCoinPvP>(canvas, "PurchaseSuccesCoinPvP", coins, true).node();
    store.Error_BuyCoinPvP = AddResult<PurchaseFailCoinPvP>(canvas, "PurchaseFailCoinPvP", coins, false).node();
}

}  // namespace throng
