// The skin shop: the chosen skin on a stage, three pages of cards under it, the page arrows, Buy and free coins.
#include <fmt/format.h>

#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/popups/popup_layout.h"
#include "screens/shop/popup_shop.h"
#include "screens/shop/shop_layout.h"
#include "screens/skins/skin_tuning.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

// The sizes below all derive from the card, so cards, gaps and portraits have to be changed
// together.
constexpr Vec2 kCard{146, 186};
constexpr float kCardGap = 12;
// Room for four cards across and two down, with 12 to spare for a rim of 6 on either side: 4 * 146
// + 3 * 12 + 12 = 632 wide, 2 * 186 + 12 + 12 = 396 high. It holds exactly eight cards, so a
// larger kPageSize would need a larger pager.
constexpr Vec2 kPager{4 * kCard.x + 3 * kCardGap + 12, 2 * kCard.y + kCardGap + 12};
constexpr Vec2 kFigure{kCard.x - 18, kCard.y - 30};
constexpr Color kSilhouette = Color::Hex(0x6B5BB0);

/// One skin: a paper card with its portrait when owned, a lit green one when worn, its shadow and a lock when locked.
PlayerCheckLock& AddCard(Node& page, PopupShop& shop, const SOPlayer& skin) {
    const auto button = kit::PictureButton(page, fmt::format("Card{}", skin.ID), {}, kCard);
    // Clear, so that only the looks built under it show.
    kit::Face(button).color = kClear;
    Node& face = kit::Face(button).node();
    auto& card = button.node().Add<PlayerCheckLock>();
    // The card keeps the record's address, so the record has to outlive the card.
    card.so_Player = &skin;
    card.button = button;
    button->greysOut = false;  // A locked card shows its own look.

    const auto owned = kit::Picture(face, "Owned", kit::PlateSprite(palette::kPaper, 24), kCard);
    kit::Picture(owned, "Portrait", skin.spr_FillSlider, kFigure).At({0, 8})->keepsAspect = true;
    card.ownedLook = owned;

    // Highlight, shadow and lock share one group, so hiding lockedLook also hides the roulette's
    // light. The highlight is added first to lie behind the other two.
    const auto locked = kit::Group(face, "Locked");
    card.highlight = kit::Picture(locked, "Highlight", kit::PlateSprite(palette::kLilac, 24), kCard);
    kit::Picture(locked, "Shadow", skin.spr_BgSlider, kFigure).At({0, 8}).Colored(kSilhouette)->keepsAspect = true;
    kit::Picture(locked, "Lock", kit::Icon("lock"), {56, 56}).At(Anchor::Bottom, {0, 30});
    card.lockedLook = locked;

    // It springs up whenever the card becomes the worn one: a choice, or the roulette's win.
    const auto chosen = kit::Picture(face, "Chosen", kit::FaceSprite(Tone::Green), kCard).With<PopIn>(0, 0.25f);
    kit::Picture(chosen, "Portrait", skin.spr_FillSlider, kFigure).At({0, 10})->keepsAspect = true;
    kit::Picture(chosen, "Tick", kit::Icon("check"), {48, 48}).At(Anchor::TopRight, {-16, -16});
    card.chosenMark = chosen;

    // The page is worked out once from the id, and the press goes to that page's method: skin 8
    // gives 0 and _onclickChoose_1, skin 9 gives 1 and _onclickChoose_2, skin 17 gives 2 and
    // _onclickChoose_3. The handler copies both numbers but only refers to the shop, which must
    // live as long as its cards.
    const int page_ = PopupShop::PageOf(skin.ID);
    button.OnClick(shop, [&shop, id = skin.ID, page_] {
        if (page_ == 0) shop._onclickChoose_1(id);
        if (page_ == 1) shop._onclickChoose_2(id);
        if (page_ == 2) shop._onclickChoose_3(id);
    });
    return card;
}

/// A page of up to eight cards, four to a row.
Node& AddPage(ui::PageView& pager, PopupShop& shop, CardList& cards, int first, int last) {
    const auto page = kit::Box(pager.content->node(), fmt::format("Page{}", PopupShop::PageOf(first) + 1), kPager);
    const auto grid = kit::Grid(page, "Cards", 4, kCardGap);
    // Hung by its top edge, 6 below the page's. Two rows take 2 * 186 + 12 = 384 and leave 6 at
    // the bottom; a page with fewer skins still starts at the top instead of drifting to the
    // middle.
    grid.rect().SetPivot({0.5f, 1});
    grid.At(Anchor::Top, {0, -6});
    for (const SOPlayer* skin : SkinRange(first, last)) cards.push_back(AddCard(grid, shop, *skin));
    return page;
}

void AddStage(Node& area, PopupShop& shop) {
    const auto stage = kit::Box(area, "Stage", {420, 320}).At({0, 270});
    kit::Rays(stage, "Rays", 480, palette::kYellow.WithAlpha(0.5f));
    kit::Patch(stage, "Pedestal", {240, 50}, Color::Hex(0x4A2FA0), 25).At({0, -138});
    // Built without a picture: the portrait depends on the chosen skin, so the shop sets it
    // through this handle.
    shop.Spr_CharPlayer = kit::Picture(stage, "Spr_CharPlayer", {}, {300, 300}).At({0, 6}).With<Bob>(Vec3(0, 8, 0));
    shop.Spr_CharPlayer->keepsAspect = true;
}

void AddPager(Node& area, PopupShop& shop) {
    const auto well =
        kit::Patch(area, "Pages", kPager + Vec2(16, 16), Color::Hex(0x5A3FB8).WithAlpha(0.6f), 34).At({0, -100});
    const auto pager = kit::Pager(well, "horizontalScrollSnap", kPager);
    shop.horizontalScrollSnap = pager;
    constexpr int kPage = PopupShop::kPageSize;
    // The pages go in by rising skin id, 1 to 8, 9 to 16 and 17 to 24, because the pager's page
    // numbers have to agree with PageOf. Another order would send a card's press to the wrong
    // page. AddPage appends to the list it is given, so each list is filled by one call.
    AddPage(*pager, shop, shop.lst_ChooseCharacter1, 1, kPage);
    AddPage(*pager, shop, shop.lst_ChooseCharacter2, kPage + 1, 2 * kPage);
    Node& pvp = AddPage(*pager, shop, shop.lst_ChooseCharacter3, 2 * kPage + 1, 3 * kPage);
    kit::Amount(pvp, "PvpHint", kit::Icon("pvp_coin"), Term("Get these in the PvP shop"), 34, 560)
        .At(Anchor::Bottom, {0, 90});

    const auto turn = kit::Row(area, "Turn", 40).At({0, -360});
    shop.btn_left = kit::IconButton(turn, "btn_left", kit::Icon("arrow_left"), Tone::Blue, 84)
                        .OnClick(shop, &PopupShop::_OnclickUpdateIndexPagePrev);
    shop.img_left = &kit::Face(shop.btn_left->node()).node().Add<ui::CanvasGroup>();
    kit::PageDots(turn, "Dots", *pager);
    shop.btn_right = kit::IconButton(turn, "btn_right", kit::Icon("arrow_right"), Tone::Blue, 84)
                         .OnClick(shop, &PopupShop::_OnclickUpdateIndexPageNext);
    shop.img_right = &kit::Face(shop.btn_right->node()).node().Add<ui::CanvasGroup>();
}

void AddPurchases(Node& area, PopupShop& shop) {
    const auto row = kit::Row(area, "Purchases", 24).At(Anchor::Bottom, {0, 100});
    // The caption is a starting text; txt_ValueCOinbuy keeps hold of it so that the shop can write
    // the current page's price.
    shop.btn_Buy = kit::Button(row, "btn_Buy", "500", Tone::Gold, {300, 116}, kit::Icon("coin"))
                       .OnClick(shop, &PopupShop::_OnlickBuy);
    // Pressed while it cannot be bought, Buy offers coins instead.
    shop.btn_Buy->onPointerDown.Add(shop, &PopupShop::OnclickBuyNotCoin);
    shop.txt_ValueCOinbuy = kit::Caption(shop.btn_Buy->node());
    shop.btn_Reward = kit::Button(row, "btn_Reward", fmt::format("+{}", SkinTuning::Get().advertCoins), Tone::Green,
                                  {300, 116}, kit::Icon("video"))
                          .OnClick(shop, &PopupShop::_OnclickRewardPlusCoin);
}

}  // namespace

// The backdrop is added first to lie behind everything, and the blocker last so that it covers
// every control when shown. Setting Shop_Pu at the end matters to BuildShortagePopups, which takes
// the Buy button from it.
PopupShop& BuildPopupShop(Node& canvas, UiManager& ui) {
    auto& shop = popups::Add<PopupShop>(canvas, "PopupShop");
    kit::Backdrop(shop.node(), "Backdrop", Tone::Violet);
    const auto area = kit::AdvertSafeArea(shop.node());
    kit::Ribbon(area, Term("SKINS"), Tone::Violet, 520).At(Anchor::Top, {0, -170});
    const auto middle = kit::FitBox(area, "panel", {720, 1000});
    middle.At({0, -50});
    AddStage(middle, shop);
    AddPager(middle, shop);
    AddPurchases(area, shop);
    shop.btn_Close = kit::IconButton(area, "btn_Close", kit::Icon("close"), Tone::Red, 96)
                         .At(Anchor::TopLeft, {72, -70})
                         .OnClick(ui, [&ui] {
                             ui.HideShop();
                             ui.ShowHome();
                         });
    shop.lst_SCrtbOnj = ui.lst_SoPlayer;
    shop.blockImage = kit::Blocker(shop.node(), "blockImage").Hidden();
    ui.Shop_Pu = shop;
    return shop;
}

}  // namespace throng
