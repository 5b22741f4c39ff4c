// The race's shop: the selected item large on a lit stage, three pages of item cells under it with arrows and dots,
// Buy and the roulette at the bottom, on a blue ground. Page 1 holds eight boosters and traps, page 2 four more and
// the three energy packs, page 3 the four race skins.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "framework/time/cool_down.h"
#include "pvp/items/data_booster_trap.h"
#include "pvp/offer/popup_coin_iap_pvp.h"
#include "pvp/offer/popup_not_enough_coin_pvp.h"
#include "pvp/offer/time_cool_down.h"
#include "pvp/shop/popup_shop_pvp.h"
#include "pvp/shop/shop_screens.h"
#include "screens/ui_manager.h"

namespace throng {

// Both are defined in other source files and declared here by hand, so a changed signature there
// has to be changed here too.
PopupCoinIapPvP& BuildCoinOffer(Node& canvas);
PopupNotEnoughCoinPvP& BuildCoinShortage(Node& canvas);

namespace {

constexpr Vec2 kCell{150, 196};
constexpr float kGap = 12;
// Four cells and three gaps across, two cells and one gap down: 4 * 150 + 3 * 12 = 636 by 2 * 196
// + 12 = 404.
constexpr Vec2 kPage{4 * kCell.x + 3 * kGap, 2 * kCell.y + kGap};
constexpr Vec2 kPicture{112, 112};

/// The items of each page, by ID, in display order.
constexpr std::array<std::array<int, 8>, PopupShopPvP::kPages> kPageItems{{
    {0, 1, 2, 3, 4, 5, 6, 7},
    {8, 9, 10, 11, 12, 13, 14, -1},
    {15, 16, 17, 18, -1, -1, -1, -1},
}};

/// A floating "+N" that rises from the cell and fades.
Prefab RisingText(int amount) {
    // The amount goes into the name, so the energy packs' texts stay distinct prefabs. It is
    // captured by value because the builder runs after this function has returned.
    return {fmt::format("RisingText{}", amount), [amount](Node& node) {
                auto& rect = node.Add<ui::Rect>();
                rect.SetSize({140, 60});
                rect.At(Anchor::Center, {0, 40});
                auto& text = node.Add<ui::Text>();
                text.Set(fmt::format("+{}", amount));
                text.size = 44;
                text.color = palette::kGreen;
                text.outlineColor = palette::kInk;
                text.outline = 0.12f;
                tween::MoveLocalY(node, 120, 0.5f);
            }};
}

// Builds one cell: a paper plate that is the button, with picture, price and count on its face,
// and the selection marks in a group above. The cell keeps the address of `item`, so the item must
// outlive it.
ItemShopPvp& AddCell(Node& page, const DataBoosterTrap& item) {
    // A skin stands full height: its page has one row.
    const Vec2 size = item.skin ? Vec2(kCell.x, kPage.y) : kCell;
    auto cell = kit::Box(page, fmt::format("Item{}", item.ID), size);
    auto& shop = cell.node().Add<ItemShopPvp>();
    shop.databoostertrap = &item;
    const auto button = kit::PictureButton(cell, "button", kit::PlateSprite(palette::kPaper, 26), size);
    shop.button = button;
    // The roulette tints the same plate that the player taps; there is no separate highlight
    // image.
    shop.imgRandomReward = kit::Face(button);
    Node& face = kit::Face(button).node();
    const Vec2 picture = item.skin ? Vec2(140, 300) : kPicture;
    shop.sprIcon = kit::Picture(face, "Picture", item.sprite, picture).At({0, item.skin ? 30.0f : 22.0f});
    shop.sprIcon->keepsAspect = true;
    shop.priceTag = kit::Amount(face, "Price", kit::Icon("pvp_coin"), fmt::format("{}", item.Price), 30, kCell.x - 16)
                        .At(Anchor::Bottom, {0, 28})
                        .node();

    // Only boosters and traps show how many are owned. For energy and skins txtNumberGreen is left
    // unset, while txtNumberWhite exists in a hidden patch, so code that writes the counts has to
    // check the green one.
    const bool counted = item.energy == 0 && item.skin == 0;
    if (item.energy > 0) {
        shop.numberValuePlusEnergy = item.energy;
        shop.txtValue = RisingText(item.energy);
        kit::Label(face, "Amount", fmt::format("+{}", item.energy), 34, 100).At({26, -14});
    }
    auto count = kit::Patch(face, "Count", {64, 40}, palette::kInk, 20).At(Anchor::TopRight, {-30, -24});
    shop.txtNumberWhite = kit::Label(count, "txtNumberWhite", "0", 26, 56);
    if (!counted) count.Hidden();

    // The selection: a green count and a tick over the cell.
    auto chosen = kit::Group(cell, "imgBgChoose");
    kit::Picture(chosen, "Tick", kit::Icon("check"), {54, 54}).At(Anchor::TopLeft, {22, -22});
    if (counted) {
        auto green = kit::Patch(chosen, "Count", {64, 40}, palette::kGreen, 20).At(Anchor::TopRight, {-30, -24});
        shop.txtNumberGreen = kit::Label(green, "txtNumberGreen", "0", 26, 56);
    }
    // Cells start unselected; ItemShopPvp::ShowChosen brings the group up.
    shop.imgBgChoose = chosen.Hidden();
    return shop;
}

void AddPages(Node& area, PopupShopPvP& shop) {
    // Three nested sizes leave a rim of 6 on each side: the well is 660 by 428, the pager 648 by
    // 416 and a page 636 by 404.
    auto well = kit::Patch(area, "Pages", kPage + Vec2(24, 24), palette::kInk.WithAlpha(0.35f), 34).At({0, -40});
    const auto pager = kit::Pager(well, "snap", kPage + Vec2(12, 12));
    shop.snap = pager;
    const auto& items = BoosterTrapCatalogue();
    for (int page = 0; page < PopupShopPvP::kPages; ++page) {
        // The box is a full page in size however few cells it holds, so the pages stay equally
        // wide for the pager.
        auto box = kit::Box(pager->content->node(), fmt::format("Page{}", page + 1), kPage);
        auto grid = kit::Grid(box, "Cells", 4, kGap);
        // With its pivot on the top edge the grid hangs from the top of the page and grows
        // downwards as cells are added.
        grid.rect().SetPivot({0.5f, 1});
        grid.At(Anchor::Top);
        for (int id : kPageItems[page]) {
            // The ID doubles as the index into the catalogue, so the catalogue must be in ID order
            // and reach 18. The -1 entries only pad the table and are skipped, which leaves 8, 7
            // and 4 cells, the counts in kItemsOnPage. Cells are stored in display order.
            if (id >= 0) shop.lstObjectTab[page].push_back(AddCell(grid, items[id]));
        }
    }
    // Connected after the cells are in place, since centring a page selects one of its items.
    pager->onPageCentered.Add(shop, &PopupShopPvP::OnPageCentered);

    const auto turn = kit::Row(area, "Turn", 48).At({0, -330});
    // The arrows turn the pager directly and the shop is not told of the tap. It learns of the new
    // page through OnPageCentered, the same way as after a drag.
    shop.btnPrev = kit::IconButton(turn, "btnPrev", kit::Icon("arrow_left"), Tone::Blue, 84)
                       .OnClick(*pager, &ui::PageView::PreviousPage);
    shop.imgbtnPrev = &kit::Face(shop.btnPrev->node()).node().Add<ui::CanvasGroup>();
    kit::PageDots(turn, "Dots", *pager);
    shop.btnNext = kit::IconButton(turn, "btnNext", kit::Icon("arrow_right"), Tone::Blue, 84)
                       .OnClick(*pager, &ui::PageView::NextPage);
    shop.imgbtnNext = &kit::Face(shop.btnNext->node()).node().Add<ui::CanvasGroup>();
}

void AddStage(Node& area, PopupShopPvP& shop) {
    const auto stage = kit::Box(area, "Stage", {420, 280}).At({0, 300});
    kit::Rays(stage, "Rays", 440, palette::kYellow.WithAlpha(0.45f));
    kit::Patch(stage, "Pedestal", {220, 44}, palette::kInk.WithAlpha(0.4f), 22).At({0, -106});
    // The picture starts empty and shows whichever item is selected. Keeping the aspect lets a
    // tall skin and a square booster share the same 210 by 210 box without stretching.
    shop.imgIcon = kit::Picture(stage, "imgIcon", {}, {210, 210}).At({0, 6}).With<Bob>(Vec3(0, 8, 0));
    shop.imgIcon->keepsAspect = true;
}

void AddButtons(Node& area, PopupShopPvP& shop) {
    const auto row = kit::Row(area, "Buttons", 28).At(Anchor::Bottom, {0, 110});
    // The "0" is only a first caption; txtBtnBuy is kept so that the shop can write over it.
    shop.btnBuy = kit::Button(row, "btnBuy", "0", Tone::Gold, {300, 120}, kit::Icon("pvp_coin"));
    shop.txtBtnBuy = kit::Caption(shop.btnBuy->node());
    shop.btnBuy->onClick.Add(shop, &PopupShopPvP::_onclickMusic);
    // A press on a Buy that cannot be afforded offers coins instead.
    shop.btnBuy->onPointerDown.Add(shop, &PopupShopPvP::_OnclickEvenTriggerEnoughCOinPvP);

    shop.btnAdsReward = kit::Button(row, "btnAdsReward", Term("FREE"), Tone::Green, {300, 120}, kit::Icon("video"))
                            .OnClick(shop, &PopupShopPvP::_OnclickReward);
    // The frame is as large as the button it covers and takes the taps itself, so while the clock
    // shows no press reaches the advert button beneath.
    auto frame = kit::Patch(shop.btnAdsReward->node(), "imgFrameTimeReward", {300, 120}, palette::kInk, 30);
    frame->takesTaps = true;
    kit::Picture(frame, "Clock", kit::Icon("clock"), {56, 56}).At(Anchor::Left, {50, 0});
    // The countdown sits on the shop's node and not on the frame, which starts hidden and is
    // switched apart from it.
    auto& coolDown = shop.node().Add<CoolDown>();
    coolDown.txtTime = kit::Label(frame, "txtTime", "", 40, 190).At({30, 0});
    shop.imgFrameTimeReward = frame.Hidden();

    auto& timer = shop.node().Add<TimeCoolDownReward>();
    timer.coolDown = coolDown;
    timer.CoolDownKey = COOL_DOWN_KEY::RANDOM_SHOPPVP_REWARD;
    shop.timecooldownreward = timer;
}

PopupShopPvP& BuildShop(Node& canvas, UiManager& ui) {
    auto& shop = popups::Add<PopupShopPvP>(canvas, "PopupShopPvP");
    auto ground = kit::Backdrop(shop.node(), "Backdrop", Tone::Blue);
    popups::Fade(shop, ground);
    auto area = kit::AdvertSafeArea(ground);
    // Under the currency bar, the back button on the ribbon's left.
    kit::Ribbon(area, Term("PVP SHOP"), Tone::Gold, 440).At(Anchor::Top, {40, -200});
    // The stage and the pages share a box laid out for 720 by 900, so their offsets are relative
    // to it. Title, back button and the bottom row are anchored to the area's edges instead.
    auto middle = kit::FitBox(area, "Middle", {720, 900});
    middle.At({0, -20});
    AddStage(middle, shop);
    AddPages(middle, shop);
    AddButtons(area, shop);
    shop.btnBack = kit::IconButton(area, "btnBack", kit::Icon("back"), Tone::Red, 96).At(Anchor::TopLeft, {70, -200});
    // The back button also serves as the close button that PopupBase knows.
    shop.btnClose = shop.btnBack;
    popups::Switch(shop, area);
    ui.shopPvP = shop;
    return shop;
}

}  // namespace

void BuildShopScreens(Node& canvas, UiManager& ui) {
    BuildShop(canvas, ui);
    ui.CoinIapPvP = BuildCoinOffer(canvas);
    ui.popupNotCoinPvP = BuildCoinShortage(canvas);
}

}  // namespace throng
