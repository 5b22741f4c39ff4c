/*
 * Stands in for a real store: Buy fills one modal sheet and shows it, and Answer closes it and
 * hands the result to the caller's callback through CallLater. The sheet and the price texts live
 * in a per-run Catalogue; TheSheet builds the sheet on first use and returns the same one
 * afterwards. An active sheet root is the sign that a purchase is pending, and Buy and SheetIsOpen
 * both go by it.
 */
#include "platform/store.h"

#include <map>

#include "art/ui/kit.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "engine/time/routine.h"
#include "platform/settings.h"

namespace throng::store {
namespace {

constexpr int kSheetOrder = 960;  ///< Over the adverts' canvas.

/// The sheet, and the one purchase it is asking about.
class Sheet : public Component {
public:
    Handle<Node> root;
    Handle<ui::Text> product, price;
    Callback<bool> pending;

    void Answer(bool bought) {
        root->SetActive(false);
        log::Info("Store stand-in: {} {}", bought ? "bought" : "did not buy", productId);
        // The exchange takes the callback out of the sheet before it runs, so a callback that
        // calls Buy again finds the sheet closed and its fields free to fill.
        CallLater(0, Action(*this, [done = std::exchange(pending, {}), bought] { done(bought); }), Clock::Real);
        productId.clear();
    }

    std::string productId;
};

/// What the store's listing calls each product: the sheet names it as a player reads it.
Words TitleOf(const std::string& productId) {
    static const std::map<std::string, Words, std::less<>> titles{
        {"vr5m_gempack1", Term("Bucket of gems")},
        {"vr5m_gempack2", Term("Mountain of gems")},
        {"vr5m_pvppack1", Term("Bucket of PvP coins")},
        {"vr5m_pvppack2", Term("Mountain of PvP coins")},
    };
    const auto found = titles.find(productId);
    // An unlisted product is shown by its raw id rather than refused.
    return found != titles.end() ? found->second : Words(productId);
}

struct Catalogue {
    // Filled from the settings when the run's Catalogue is made; later changes reach it through
    // RefreshPrices.
    std::map<std::string, std::string, std::less<>> prices = CurrentSettings().prices;
    Handle<Sheet> sheet;
};

Sheet& TheSheet() {
    auto& held = PerRun<Catalogue>().sheet;
    if (held) return *held;
    Node& root = scenes::NewRoot("Store");
    scenes::KeepAcrossScenes(root);
    auto canvas = kit::ScreenCanvas(root, "StoreCanvas", kSheetOrder);
    auto& sheet = root.Add<Sheet>();
    auto group = kit::Group(canvas, "StoreSheet");
    kit::Dimmer(group, "Dimmer", 0.7f);
    auto panel = kit::Dialog(kit::AdvertSafeArea(group), "Sheet", {640, 620}, Term("TEST PURCHASE"), Tone::Gold)
                     .At(Anchor::Bottom, {0, 330});
    kit::Picture(panel, "Icon", kit::Icon("shop"), {120, 120}).At(Anchor::Top, {0, -160});
    sheet.product = kit::Label(panel, "Product", "", 38, 560).At(Anchor::Top, {0, -260}).Colored(palette::kInk);
    sheet.product->outline = 0;
    sheet.price = kit::Label(panel, "Price", "", 44, 560).At(Anchor::Top, {0, -320});
    kit::Prose(panel, "Notice", Term("test purchase, nothing is charged"), 30, {560, 70}).At(Anchor::Bottom, {0, 200});
    auto buttons = kit::Row(panel, "Buttons", 30).At(Anchor::Bottom, {0, 90});
    kit::Button(buttons, "btnCancel", Term("Cancel"), Tone::Blue, {250, 110}).OnClick(sheet, [&sheet] {
        sheet.Answer(false);
    });
    kit::Button(buttons, "btnBuy", Term("Buy"), Tone::Green, {250, 110}).OnClick(sheet, [&sheet] {
        sheet.Answer(true);
    });
    // Must start hidden: Buy takes an active root for an open purchase and would refuse the very
    // first one.
    group.node().SetActive(false);
    sheet.root = group.node();
    held = sheet;
    return sheet;
}

}  // namespace

void Buy(const std::string& productId, Callback<bool> done) {
    Sheet& sheet = TheSheet();
    if (sheet.root->IsActiveSelf()) {
        log::Info("Store stand-in: {} refused, another purchase is open", productId);
        // The refusal is put off like a real answer, so Buy has returned before `done` runs in
        // both cases.
        CallLater(0, Action(sheet, [done] { done(false); }), Clock::Real);
        return;
    }
    sheet.productId = productId;
    sheet.pending = std::move(done);
    sheet.product->Set(TitleOf(productId));
    const std::string price = PriceText(productId);
    sheet.price->Set(price.empty() ? Words(Term("No price")) : Words(price));
    sheet.root->SetActive(true);
    log::Info("Store stand-in: asks to buy {}", productId);
}

void RefreshPrices() {
    // A sheet already open keeps the price it shows, since Buy writes that label once, before
    // showing it.
    PerRun<Catalogue>().prices = CurrentSettings().prices;
}

std::string PriceText(const std::string& productId) {
    const auto& prices = PerRun<Catalogue>().prices;
    const auto found = prices.find(productId);
    return found == prices.end() ? "" : found->second;
}

void AnswerSheet(bool buy) {
    // Checked first, so that an answer with nothing pending neither builds the sheet nor calls an
    // empty callback.
    if (SheetIsOpen()) TheSheet().Answer(buy);
}

bool SheetIsOpen() {
    // Looks at the handle itself, as TheSheet would build a sheet merely to report it closed.
    const auto& held = PerRun<Catalogue>().sheet;
    return held && held->root->IsActiveSelf();
}

}  // namespace throng::store
