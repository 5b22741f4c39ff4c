// The race's shop, played by touch: buying, the roulette, the shortage popup and the race-coin offer.
#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "pvp/items/data_booster_trap.h"
#include "pvp/offer/popup_coin_iap_pvp.h"
#include "pvp/offer/popup_not_enough_coin_pvp.h"
#include "pvp/offer/time_cool_down.h"
#include "pvp/record/power_restorer.h"
#include "pvp/shop/popup_shop_pvp.h"
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

// Plays the shop through simulated taps and drags, then checks the saved values (coins, selected
// item, worn skin) against what the screen shows. Most tests start from OpenShop, which fixes the
// coin balance so that exact charges can be asserted, while the offer's tests go home and open the
// offer popup directly. A tap on an item only moves the saved selection; the buy button then acts
// on that selection. Tests that earn from an advert switch the placeholder mode to Earn and put it
// back to Manual as their last step.
class Shop : public PlayTest {
protected:
    // Does nothing unless THRONG_SHOTS names a folder, so no check may depend on a picture having
    // been taken.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("THRONG_SHOTS")) game.Shot(std::filesystem::path(folder) / name);
    }
    static UiManager& Ui() { return *UiManager::Instance(); }
    static PopupShopPvP& ShopPopup() { return *Ui().shopPvP; }
    // The id is used directly as the index into the catalogue, so an entry's position there must
    // match its id.
    static const DataBoosterTrap& Item(int id) { return BoosterTrapCatalogue()[id]; }

    // The balance is set before the currency display is reloaded and the shop shown, so both open
    // on the requested coins. The one-second wait lets the popup settle before the first tap.
    void OpenShop(uint64_t coins) {
        GoHome();
        VariableSystem::currentCoinPvP.Set(coins);
        PopupIngame::instance->LoadImageInGamePvP();
        Ui().ShowShopPvP();
        game.Wait(1);
    }
};

TEST_F(Shop, ABuyIsChargedOnceAndGrantsTheCentredPagesItem) {
    OpenShop(1000);
    Shot("pvp-shop-page1.png");
    game.Click("PopupShopPvP/.../Item3/button");
    EXPECT_EQ(VariableSystem::IDItemShopPvP.Get(), 3);
    game.Click("btnBuy");
    EXPECT_EQ(VariableSystem::currentCoinPvP.Get(), 1000 - uint64_t(Item(3).Price));
    EXPECT_EQ(Item(3).IndexNumberTrap(), 1);
    EXPECT_EQ(Driver::TextOf("Item3/.../txtNumberGreen"), "1");
}

TEST_F(Shop, AfterAHalfDragTheSelectionFollowsTheCentredPage) {
    OpenShop(1000);
    // The popup's area goes through Flip before it can serve as a touch point. All later moves are
    // offsets from this point, not steps from the previous one.
    const Vec2 centre = Driver::Flip(Driver::Find("PopupShopPvP/.../snap").at(0).area.Center());
    // Past the middle and back: page 2 came into view, and page 1 is centred again.
    game.Down(centre);
    for (float x : {-80.0f, -200.0f, -380.0f}) game.Move(centre + Vec2(x, 0));
    EXPECT_EQ(ShopPopup().snap->CenteredPage(), 1) << "past the middle";
    // The finger is still down here: the selection moves to 8, the first item of the second page,
    // as soon as that page is centred, without waiting for the release.
    EXPECT_EQ(VariableSystem::IDItemShopPvP.Get(), 8);
    // The last offset is 0, so the finger lifts exactly where it went down and only the path
    // between could have changed the page.
    for (float x : {-200.0f, -60.0f, 0.0f}) game.Move(centre + Vec2(x, 0));
    game.Up();
    game.Wait(1);
    EXPECT_EQ(ShopPopup().snap->CenteredPage(), 0);
    EXPECT_EQ(VariableSystem::IDItemShopPvP.Get(), 0);
    EXPECT_EQ(Driver::TextOf("btnBuy"), fmt::format("{}", Item(0).Price));

    game.Click("btnBuy");
    EXPECT_EQ(VariableSystem::currentCoinPvP.Get(), 1000 - uint64_t(Item(0).Price)) << "charged for what it grants";
    EXPECT_EQ(Item(0).IndexNumberTrap(), 1);
    // Item 8 was selected halfway through the drag; a purchase that used that stale selection
    // would show up here.
    EXPECT_EQ(Item(8).IndexNumberTrap(), 0);
}

TEST_F(Shop, EnergyIsGrantedByIdAndABoughtSkinIsWornWhenSelected) {
    OpenShop(1000);
    game.Click("btnNext");
    game.Wait(1);
    EXPECT_EQ(VariableSystem::IDItemShopPvP.Get(), 8) << "page 2 from page 1";
    Shot("pvp-shop-page2.png");
    // Read before buying because the check below is relative: 10 is added to whatever was there,
    // so a start of 10 must give 20.
    const int power = PowerRestorer::Power();
    game.Click("Item14/button");
    game.Click("btnBuy");
    EXPECT_EQ(PowerRestorer::Power(), power + 10) << "beyond ten";
    // Energy goes straight to the power total, so its owned count stays at zero.
    EXPECT_EQ(Item(14).IndexNumberTrap(), 0);

    game.Click("btnNext");
    game.Wait(1);
    game.Click("Item16/button");
    EXPECT_TRUE(Driver::Shows("btnBuy"));
    game.Click("btnBuy");
    EXPECT_TRUE(Item(16).isIBuyPlayer());
    // Buying a skin also wears it. Skin ids differ from item ids: item 16 is skin 18.
    EXPECT_EQ(VariableSystem::IDCurrentSkin.Get(), 18);
    EXPECT_FALSE(Driver::Shows("btnBuy")) << "a bought skin is not sold again";
    // Taken after the purchase, so that choosing the same skin again can be shown to cost nothing.
    const uint64_t balance = VariableSystem::currentCoinPvP.Get();
    // Item 15 is not owned, so the buy button returns; leaving item 16 also makes the next tap on
    // it a real change of selection.
    game.Click("Item15/button");
    EXPECT_TRUE(Driver::Shows("btnBuy"));
    game.Click("Item16/button");
    EXPECT_EQ(VariableSystem::IDCurrentSkin.Get(), 18) << "selecting a bought skin wears it";
    EXPECT_EQ(VariableSystem::currentCoinPvP.Get(), balance);
    EXPECT_FALSE(Driver::Shows("btnAdsReward")) << "no roulette on the skin page";
    Shot("pvp-shop-page3.png");
}

TEST_F(Shop, TheRouletteFlashesOverThePageThenGrantsOneItemAndLocksUntilTheCooldownEnds) {
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    // With no coins, whatever is owned afterwards can only have come from the roulette.
    OpenShop(0);
    // Adds up the owned counts of ids 0 to 7, the items of the first page, so one prize gives 1
    // whichever item wins.
    const auto owned = [] {
        int sum = 0;
        for (int id = 0; id < 8; ++id) sum += Item(id).IndexNumberTrap();
        return sum;
    };
    ASSERT_TRUE(Driver::CanTap("btnAdsReward"));
    game.Click("btnAdsReward");
    EXPECT_TRUE(game.RunUntil([] { return UiManager::Instance()->shopPvP->isBuyReward; }, 5));
    EXPECT_FALSE(Driver::CanTap("btnBack")) << "locked while it flashes";
    Shot("pvp-shop-roulette.png");
    EXPECT_TRUE(game.RunUntil([] { return UiManager::Instance()->shopPvP->dem == 8; }, 5)) << "eight flashes";
    // The flash counter reaches eight slightly before the prize is certain to be in, hence the
    // short wait.
    game.Wait(0.1);
    EXPECT_EQ(owned(), 1) << "one prize";
    // The winning item also becomes the selected one, so the buy button then refers to it.
    EXPECT_EQ(VariableSystem::IDItemShopPvP.Get(), ShopPopup()._ID);
    EXPECT_TRUE(Driver::CanTap("btnBack"));
    EXPECT_FALSE(Driver::CanTap("btnAdsReward"));
    EXPECT_TRUE(Driver::Shows("imgFrameTimeReward/txtTime"));
    EXPECT_EQ(VariableSystem::IndexOpenRewardTrue.Get(), 0) << "the roulette is not counted";

    // The cooldown began when the shop was shown, not at the advert.
    game.Wait(10);
    EXPECT_TRUE(Driver::CanTap("btnAdsReward"));
    EXPECT_FALSE(Driver::Shows("imgFrameTimeReward/txtTime"));
    ads::SetPlaceholderMode(ads::PlaceholderMode::Manual);
}

TEST_F(Shop, AShortBalanceOffersCoinsForAnAdvertOrLeadsToTheOffer) {
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    OpenShop(2);
    EXPECT_FALSE(Driver::CanTap("btnBuy"));
    // The button reads as not tappable on a short balance, yet a tap on it still counts: it opens
    // the shortage popup instead of buying.
    game.Click("btnBuy");
    game.Wait(1);
    ASSERT_TRUE(Driver::Shows("PopupNotEnoughCoinPvP/.../watchAdsButton"));
    EXPECT_EQ(Driver::TextOf("PopupNotEnoughCoinPvP/.../Gain/Value"), "1");
    Shot("pvp-coin-shortage.png");
    game.Click("watchAdsButton");
    // The advert pays the one coin promised in the popup: 2 + 1 = 3.
    EXPECT_TRUE(game.RunUntil([] { return VariableSystem::currentCoinPvP.Get() == 3; }, 5));
    EXPECT_EQ(VariableSystem::IndexOpenRewardTrue.Get(), 1);
    // The popup closes itself after kHideDelay; the extra second leaves room for a second payment
    // to show up if there were one.
    game.Wait(PopupNotEnoughCoinPvP::kHideDelay + 1);
    EXPECT_FALSE(Driver::Shows("watchAdsButton"));
    EXPECT_EQ(VariableSystem::currentCoinPvP.Get(), 3) << "paid once";

    // Three coins are still too few, so the same popup opens again and its other way out can be
    // tried.
    game.Click("btnBuy");
    game.Wait(1);
    game.Click("btnShopCoinPvP");
    game.Wait(1);
    EXPECT_FALSE(Driver::Shows("PopupShopPvP/.../btnBuy"));
    EXPECT_FALSE(Driver::Shows("watchAdsButton"));
    EXPECT_TRUE(Driver::Shows("PopupCoinIapPvP/.../btnReward"));
    ads::SetPlaceholderMode(ads::PlaceholderMode::Manual);
}

TEST_F(Shop, TheOffersGiftStaysLockedAcrossARestartUntilItsCooldownEnds) {
    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    GoHome();
    const double period = Ui().CoinIapPvP->timecooldowncoiniap->timeCoolDown;
    // The waits around each restart take a few seconds, so the period must be long enough for them
    // not to decide the result.
    ASSERT_GE(period, 60) << "the gift waits minutes, not a blink";
    Ui().ShowCoinIapPvP();
    game.Wait(1);
    EXPECT_EQ(Driver::TextOf("PopupCoinIapPvP/.../Pack2/Gain/Value"), "100");
    Shot("pvp-coin-offer.png");
    game.Click("btnReward");
    EXPECT_TRUE(game.RunUntil([] { return VariableSystem::currentCoinPvP.Get() == 1; }, 5));
    EXPECT_FALSE(Driver::CanTap("btnReward"));

    game.Restart(period / 2);
    game.UntilScene(1);
    game.Wait(1);
    Ui().ShowCoinIapPvP();
    game.Wait(1);
    EXPECT_FALSE(Driver::CanTap("btnReward")) << "half the cooldown has passed";
    EXPECT_TRUE(Driver::Shows("imgFrameTimeReward/txtTime"));

    // Each restart is shorter than the cooldown, but together they exceed it: for a period of 100
    // seconds, 50 + 70 = 120. The gift therefore unlocks only if time is counted from the claim
    // and not from the latest launch.
    game.Restart(period * 0.7);
    game.UntilScene(1);
    game.Wait(1);
    Ui().ShowCoinIapPvP();
    game.Wait(1);
    EXPECT_TRUE(Driver::CanTap("btnReward"));
    EXPECT_EQ(VariableSystem::currentCoinPvP.Get(), 1);
    ads::SetPlaceholderMode(ads::PlaceholderMode::Manual);
}

TEST_F(Shop, TheOffersPacksGoByLeagueAndAreGrantedByTheStore) {
    GoHome();
    // Set before the offer opens, because the amounts depend on the points: the cooldown test,
    // which sets none, sees 100 for Pack2 where this one sees 200.
    prefs::SetInt(StringSafeAccess::PP_PLAYER_MULTI_PVPPOINT, 24);  // Amateur
    Ui().ShowCoinIapPvP();
    game.Wait(1);
    EXPECT_EQ(Driver::TextOf("PopupCoinIapPvP/.../Gift/Gain/Value"), "2");
    EXPECT_EQ(Driver::TextOf("PopupCoinIapPvP/.../Pack1/Gain/Value"), "60");
    EXPECT_EQ(Driver::TextOf("PopupCoinIapPvP/.../Pack2/Gain/Value"), "200");
    game.Click("btnPack1");
    game.Wait(0.5);
    // Tapping the pack only brings up the store's sheet; the coins are granted after the purchase
    // is confirmed there.
    game.Click("StoreSheet/.../btnBuy");
    game.Wait(0.5);
    EXPECT_EQ(VariableSystem::currentCoinPvP.Get(), 60u);
    EXPECT_EQ(Driver::TextOf("PurchaseSuccesCoinPvP/.../Value"), "+60");
    EXPECT_TRUE(Driver::CanTap("PurchaseSuccesCoinPvP/.../btnOk"));
}

}  // namespace
}  // namespace throng
