// The skin offer and its congratulation, the shortage popups, the purchase results and the no-internet popup: what
// each does, and that each has a way out, also with no advert ready and no network.
#include "art/ui/kit.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "platform/advert_card.h"
#include "platform/store.h"
#include "screens/offers/scroll_rect_no_drag.h"
#include "screens/purchase/purchase_layout.h"
#include "screens/shop/popup_shop.h"
#include "screens/shortage/coin_shortage.h"
#include "screens/skins/so_player.h"
#include "screens/ui_manager.h"
#include "services/store/iap_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

using namespace VariableSystem;

// Ids start at 1 and the list at 0, so Skin(9) is the record at index 8. at() checks the bounds,
// so an id of 0 or one past the end is refused.
const SOPlayer& Skin(int id) {
    return SkinRecords().at(id - 1);
}

class SkinPopups : public PlayTest {
protected:
    // The level is saved before GoHome, so that home comes up at level 4 with its buttons out.
    void SetUp() override {
        currentLevel.Set(4);  // A result popup has raised it already.
        GoHome();
    }
    static UiManager& ui() { return *UiManager::Instance(); }
};

TEST_F(SkinPopups, AnAcceptedOfferUnlocksWearsAndCongratulates) {
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    // Both flags together describe a skin whose progress bar is complete, the state
    // CompleteSkinProgress leaves behind.
    Skin(9).isSkin.Set(true);
    Skin(9).isProgress.Set(true);
    ui().ShowSkin();
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("btn_nothanks")) << "for 2 s";
    game.Click("btn_Gotit");
    game.Wait(ads::AdvertCard::kCountdown + 1);
    EXPECT_TRUE(Skin(9).IsOwned());
    EXPECT_EQ(IDCurrentSkin.Get(), 9);
    // Skin 1 is worn on a fresh install, so wearing skin 9 has to clear its mark as well as set
    // the saved id.
    EXPECT_FALSE(Skin(1).isCheckClickChoose.Get());
    EXPECT_EQ(IndexDemOpenSkinPage2.Get(), 1);
    EXPECT_EQ(IndexDemOpenSkinPage1.Get(), 1);
    EXPECT_EQ(IndexOpenRewardTrue.Get(), 1);
    EXPECT_FALSE(Driver::Shows("btn_Gotit")) << "the offer has closed";

    // An assertion, because the click that follows needs the button to be there.
    ASSERT_TRUE(Driver::Shows("CongratulationSkin/.../btnClose"));
    game.Click("CongratulationSkin/.../btnClose");
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("CongratulationSkin/.../btnClose"));
    // The offer's mark is cleared on both ways out: here after accepting, and in the next test
    // after declining.
    EXPECT_FALSE(Skin(9).isSkin.Get());
}

TEST_F(SkinPopups, WithNoAdvertTheOfferIsDeclinedAndTheSkinStaysLocked) {
    ads::SetPlaceholderMode(ads::PlaceholderMode::None);
    Skin(8).isSkin.Set(true);
    Skin(8).isProgress.Set(true);
    ui().ShowSkin();
    game.Click("btn_Gotit");
    // Just over the 2 seconds for which btn_nothanks stays hidden, so the decline below finds its
    // button.
    game.Wait(2.1);
    EXPECT_TRUE(Driver::CanTap("btn_Gotit")) << "nothing came of it; it may be tried again";
    game.Click("btn_nothanks");
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("btn_Gotit"));
    EXPECT_FALSE(Skin(8).isSkin.Get());
    EXPECT_FALSE(Skin(8).IsOwned());
    EXPECT_EQ(IndexDemOpenSkinPage1.Get(), 1);
}

TEST_F(SkinPopups, TheUpgradeShortagePaysOnceAndCloses) {
    struct Case {
        ads::PlaceholderMode mode;
        uint64_t coins;
    };
    // Both cases share one balance, so the order matters: the case that pays nothing must come
    // first and see 0, before the watched advert brings 500.
    for (const auto [mode, coins] : {Case{ads::PlaceholderMode::None, 0}, Case{ads::PlaceholderMode::Earn, 500}}) {
        ads::SetPlaceholderMode(mode);
        ui().ShowPopupNotCoinsUpdate();
        game.Wait(0.5);
        game.Click("NotCoinUpdateHome/.../btn_Reward");
        game.Wait(ads::AdvertCard::kCountdown + 0.5);
        // With no advert the popup stays open and needs its plain way out. After a paid advert it
        // closes by itself, so nothing is tapped.
        if (mode == ads::PlaceholderMode::None) game.Click("NotCoinUpdateHome/.../btn_nothank");
        game.Wait(1.5);
        EXPECT_FALSE(Driver::Shows("NotCoinUpdateHome/.../btn_Reward"));
        EXPECT_EQ(currentCoin.Get(), coins);
    }
}

TEST_F(SkinPopups, AGemPackTellsItsResult) {
    game.Click("btn_ShopGems");
    game.Frames(2);
    // Asked from the manager instead of written out, and kept because the pack's label and the
    // success popup must both show this same text.
    const std::string second =
        fmt::format("+{}", IapManager::Instance()->GemAmount(IapManager::Instance()->lst_GemIap2));
    EXPECT_EQ(Driver::TextOf("Pack2/Amount/Value"), second);
    EXPECT_EQ(Driver::TextOf("Pack2/Buy/Face/Label"), store::PriceText("vr5m_gempack2")) << "the store's price";

    game.Click("Pack2/Buy");
    game.Wait(0.5);
    game.Click("btnBuy");  // The store's sheet.
    game.Wait(1);
    // The name tells the packs apart: pack 2 shows txt_nameMount and pack 1 shows txt_nameBucket.
    // Checking that the other one is hidden catches a popup showing both.
    EXPECT_TRUE(Driver::Shows("PurchasesuccessGem/.../txt_nameMount"));
    EXPECT_FALSE(Driver::Shows("PurchasesuccessGem/.../txt_nameBucket"));
    EXPECT_EQ(Driver::TextOf("PurchasesuccessGem/.../Value/Value"), second);
    EXPECT_EQ(Driver::TextOf("PopupIngame/img_Gem/Value"), Formatting_Number::prettyCurrency(currentGem.Get()))
        << "the counter follows the grant";
    game.Click("PurchasesuccessGem/.../btnOk");
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("PurchasesuccessGem/.../btnOk"));

    // Pack 1 comes after pack 2, so the result has to switch from mount to bucket and not keep the
    // last purchase's choice.
    game.Click("Pack1/Buy");
    game.Wait(0.5);
    game.Click("btnCancel");
    game.Wait(1);
    EXPECT_TRUE(Driver::Shows("PurchasefailGems/.../txt_nameBucket"));
    EXPECT_FALSE(Driver::Shows("PurchasefailGems/.../txt_nameMount"));
    game.Click("PurchasefailGems/.../btnOk");
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("PurchasefailGems/.../btnOk"));
    game.Click("ShopGem/.../btnClose");
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("Pack1/Buy"));
}

TEST_F(SkinPopups, EachPurchaseResultShowsWhatItHasOfThePack) {
    struct Case {
        std::string_view popup;
        // A reference, so Set in the loop writes the saved flag itself and not a copy. The two gem
        // popups share one flag and the two coin popups the other.
        const SavedFlag& secondPack;
        bool mountain, success;
    };
    // Uses the running manager if there is one, else adds one to the UI node, so that Link() below
    // has a store in either case.
    auto& store =
        IapManager::Instance() ? *IapManager::Instance() : ui().node().AddChild("IapManager").Add<IapManager>();
    scenes::FindAll<PurchaseResultsLink>().at(0)->Link();  // As at the start, with the store in place.
    // The two amounts differ, so a popup that showed the other currency's amount would fail.
    store.indexIapGem = 120;
    store.indexIapCoinPvP = 300;
    // Same order as the cases below, because the loop pairs the two arrays by index.
    const Handle<Node> results[] = {store.Succees_BuyGem, store.Succees_BuyCoinPvP, store.Error_BuyGem,
                                    store.Error_BuyCoinPvP};
    const Case cases[] = {{"PurchasesuccessGem", isIapMountain, true, true},
                          {"PurchaseSuccesCoinPvP", isIapCoinPvP, false, true},
                          {"PurchasefailGems", isIapMountain, false, false},
                          {"PurchaseFailCoinPvP", isIapCoinPvP, true, false}};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        const std::string in = std::string(c.popup) + "/.../";
        // The flag is set while the popup is still closed, so that it opens with the right pack.
        c.secondPack.Set(c.mountain);
        results[i]->SetActive(true);
        game.Frames(2);
        EXPECT_EQ(Driver::Shows(in + "txt_nameMount"), c.mountain) << c.popup;
        EXPECT_EQ(Driver::Shows(in + "txt_nameBucket"), !c.mountain) << c.popup;
        EXPECT_EQ(Driver::Shows(in + "Value/Value"), c.success) << c.popup;
        if (c.success) {
            // Only cases 0 and 1 are successes, so index 0 means gems with +120, and otherwise it
            // is the coin popup with +300.
            EXPECT_EQ(Driver::TextOf(in + "Value/Value"), i == 0 ? "+120" : "+300");
        }
        game.Click(in + "btnOk");
        game.Frames(2);
        EXPECT_FALSE(results[i]->IsActive()) << c.popup;
    }
}

TEST_F(SkinPopups, TheNoInternetPopupShowsOnlyOfflineAndAlwaysLetsThePlayerOn) {
    ui().ShowInternet();
    game.Frames(1);
    EXPECT_FALSE(Driver::Shows("btnAccept")) << "online, it closes at once";

    game.SetNetwork(false);
    ui().ShowInternet();
    game.Frames(2);
    // Offline, neither accepting nor reloading may close the popup; btnClose, tapped after them,
    // is the way on.
    game.Click("btnAccept");
    game.Click("btnReload");
    game.Frames(2);
    EXPECT_TRUE(Driver::Shows("btnAccept")) << "still offline";
    game.Click("PopupNointernet/.../btnClose");
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("btnAccept"));

    // Opened while still offline, since online it would close at once. The network returns only
    // afterwards, so that btnAccept is tried with a connection.
    ui().ShowInternet();
    game.Frames(2);
    game.SetNetwork(true);
    game.Click("btnAccept");
    game.Frames(2);
    EXPECT_FALSE(Driver::Shows("btnAccept"));
}

TEST_F(SkinPopups, ARowThatMustNotScrollStopsAtTheFirstDrag) {
    Node& canvas = *UiManager::Instance()->Shop_Pu->node().Parent();
    const auto view = kit::ScrollList(canvas, "Row", {600, 300}, 10);
    // Six rows of 120 make at least 720 in a view 300 high, so the list has something to scroll.
    for (int row = 0; row < 6; ++row) kit::Box(view->content->node(), "Row", {600, 120});
    auto& stopper = view.node().Add<ScrollRectNoDrag>();
    stopper.EdgesScroll = view;
    // The component was added before EdgesScroll was set, so it is switched off and on to run its
    // enabling step again with the list in place.
    stopper.SetEnabled(false), stopper.SetEnabled(true);
    game.Frames(2);
    game.Drag({360, 700}, {360, 500});
    // Scrolling is stopped by disabling the list itself, so the row stays fixed for later drags
    // too.
    EXPECT_FALSE(view->IsEnabled());
}

}  // namespace
}  // namespace throng
