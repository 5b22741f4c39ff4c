// The skin shop, played by touch from the home screen.
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "runner/crowd/hero_unit_base.h"
#include "screens/shop/popup_shop.h"
#include "screens/skins/so_player.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

using namespace VariableSystem;

// Ids count from 1 and the records from 0, so skin 20 is the record at index 19. An id outside the
// list makes at() throw and the test fail.
const SOPlayer& Skin(int id) {
    return SkinRecords().at(id - 1);
}

/// The owned skins among `first` to `last`.
std::vector<int> Owned(int first, int last) {
    // Both ends are included and the ids come out in ascending order. The tests ask from 2,
    // because card 1 already counts as owned before anything is bought.
    std::vector<int> owned;
    for (int id = first; id <= last; ++id) {
        if (Skin(id).IsOwned()) owned.push_back(id);
    }
    return owned;
}

// Tests that need owned skins or a later price write those saves before OpenShop, so that the shop
// opens on them.
class SkinShop : public PlayTest {
protected:
    // Comes to 2.04 s. The seven are cards 2 to 8; a page with more locked cards needs a longer
    // wait, as the page 2 test shows.
    static constexpr double kRoulette = 7 * 0.22 + 0.5;  ///< Seven locked cards on a fresh page 1, and some slack.

    /// Home at a level that shows the skin button, with this many coins, then into the shop.
    void OpenShop(uint64_t coins) {
        currentLevel.Set(3);
        currentCoin.Set(coins);
        GoHome();
        game.Click("btn_Skin");
        game.Wait(0.5);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run and fail after it.
        ASSERT_TRUE(Driver::Shows("PopupShop/Area/Ribbon/Title"));
    }
    /// A tap at the widget's centre, whether or not it takes it.
    void Press(std::string_view name) { game.Tap(Driver::Flip(Driver::Find(name).at(0).area.Center())); }
    void NextPage() {
        game.Click("btn_right");
        game.Wait(1);
    }
    /// The skin that the crowd's units wear now.
    static std::string Worn() {
        // The first unit found stands for the whole crowd. With no units the result is an empty
        // string, which matches no id, so the check fails instead of reading a missing unit.
        const auto units = scenes::FindAll<HeroUnitBase>();
        return units.empty() ? "" : units.front()->heroUnitBaseScriptTableObject->ID;
    }
};

// The 1100 coins would cover the first price of 500 twice. A second charge by the extra taps would
// therefore show as 100 left instead of 600.
TEST_F(SkinShop, ABuyChargesOnceAndDressesTheCrowdInOneLockedSkinOfThePage) {
    OpenShop(1100);
    EXPECT_EQ(Driver::TextOf("btn_Buy/Face/Label/Value"), "500");
    game.Click("btn_Buy");
    for (int tap = 0; tap < 4; ++tap) Press("btn_Buy");  // Impatient fingers, during the roulette too.
    // The price is taken at the press, before the roulette has picked a skin. The same 600 is
    // checked again once it has stopped.
    EXPECT_EQ(currentCoin.Get(), 600u);
    EXPECT_FALSE(Driver::CanTap("btn_Close"));
    game.Wait(kRoulette);

    const std::vector<int> won = Owned(2, 20);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_LE(won[0], 8);
    EXPECT_EQ(currentCoin.Get(), 600u);
    EXPECT_EQ(IDCurrentSkin.Get(), won[0]);
    EXPECT_EQ(Worn(), std::to_string(won[0]));
    EXPECT_FALSE(Skin(1).isCheckClickChoose.Get());
    // The counter reads 1 before the first buy on page 1. It picks the next price, so 2 goes with
    // 750 here and 7 goes with 2000 in the last-card test.
    EXPECT_EQ(IndexDemOpenSkinPage1.Get(), 2);
    EXPECT_EQ(Driver::TextOf("btn_Buy/Face/Label/Value"), "750");
    EXPECT_TRUE(Driver::CanTap("btn_Close"));

    game.Click("btn_Close");
    game.Wait(0.5);
    EXPECT_TRUE(Driver::Shows("btn_Skin")) << "the shop closes back to the home screen";

    // From here the checks rest on what was saved: the coins, the owned skin and the choice must
    // all survive the restart.
    game.Restart();
    game.UntilScene(1);
    game.Wait(1.2);
    EXPECT_EQ(currentCoin.Get(), 600u);
    EXPECT_EQ(Owned(2, 20), won);
    EXPECT_EQ(Worn(), std::to_string(won[0])) << "the crowd comes back in it";
}

TEST_F(SkinShop, ABuyOnPageTwoTakesPageTwosPriceAndSkins) {
    OpenShop(1000);
    NextPage();
    EXPECT_EQ(Driver::TextOf("btn_Buy/Face/Label/Value"), "1000");
    PopupShop::instance->ischoose1 = true;  // As a page-1 card that comes into view late leaves it.
    game.Click("btn_Buy");
    // Page 2 has eight locked cards, 9 to 16, so its roulette is given 2.26 s, one step of 0.22 s
    // more than kRoulette.
    game.Wait(8 * 0.22 + 0.5);
    EXPECT_EQ(currentCoin.Get(), 0u);
    const std::vector<int> won = Owned(2, 20);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_GE(won[0], 9);
    EXPECT_LE(won[0], 16);
    EXPECT_EQ(IndexDemOpenSkinPage2.Get(), 1);
    // A buy on page 2 must leave page 1's counter, and so page 1's price, where it was.
    EXPECT_EQ(IndexDemOpenSkinPage1.Get(), 1);
}

TEST_F(SkinShop, TheLastLockedCardIsTheOneBoughtAndBuyThenGoes) {
    // The comma keeps both calls inside the loop body. With 2 to 7 owned, card 8 is the only one
    // left to win on page 1.
    for (int id = 2; id <= 7; ++id) Skin(id).isCheckLockPlayer.Set(false), Skin(id).isProgress.Set(true);
    // Six buys would have moved the counter from 1 to 7, so the saves agree with the six skins
    // unlocked above.
    IndexDemOpenSkinPage1.Set(7);
    OpenShop(2000);
    EXPECT_EQ(Driver::TextOf("btn_Buy/Face/Label/Value"), "2000");
    game.Click("btn_Buy");
    game.Wait(1);
    EXPECT_TRUE(Skin(8).IsOwned());
    EXPECT_EQ(currentCoin.Get(), 0u);
    EXPECT_FALSE(Driver::Shows("btn_Buy")) << "page 1 has nothing left to buy";
}

TEST_F(SkinShop, AnAdvertClosedDuringTheRouletteLeavesBuyLocked) {
    OpenShop(1000);
    game.Click("btn_Buy");
    // The mode has to be set before the reward button is pressed, because the advert that press
    // opens is the one meant to close early.
    ads::SetPlaceholderMode(ads::PlaceholderMode::Skip);
    game.Click("btn_Reward");
    game.Wait(0.2);
    // The advert card must be gone first. Otherwise it could be the card, and not the roulette,
    // that keeps the buy button from being tapped.
    ASSERT_FALSE(Driver::Shows("AdvertCard/Dialog"));
    EXPECT_FALSE(Driver::CanTap("btn_Buy"));
    Press("btn_Buy");
    game.Wait(kRoulette);
    // The 500 left after the first buy would cover the old price again, so a second buy would show
    // as 0 coins.
    EXPECT_EQ(currentCoin.Get(), 500u) << "one price";
    EXPECT_EQ(Owned(2, 20).size(), 1u) << "one skin";
    EXPECT_EQ(Driver::TextOf("btn_Buy/Face/Label/Value"), "750");
}

TEST_F(SkinShop, TheLeftArrowStaysOffOnPageOneAfterABuy) {
    OpenShop(500);
    game.Click("btn_Buy");
    game.Wait(kRoulette);
    EXPECT_FALSE(Driver::CanTap("btn_left"));
    // The tap on the disabled arrow must have no effect, neither on the page nor on the controls
    // that are used after it.
    Press("btn_left");
    game.Wait(1);
    NextPage();
    EXPECT_TRUE(Driver::CanTap("btn_left")) << "no blocker was left up";
    EXPECT_TRUE(Driver::CanTap("btn_Close"));
}

TEST_F(SkinShop, ACardDressesTheCrowdInAnOwnedSkin) {
    Skin(3).isCheckLockPlayer.Set(false);
    Skin(17).isCheckLockPlayer.Set(false);
    // No coins are needed, since wearing an owned skin is free.
    OpenShop(0);
    EXPECT_FALSE(Driver::CanTap("Card2")) << "locked";
    game.Click("Card3");
    EXPECT_EQ(IDCurrentSkin.Get(), 3);
    EXPECT_EQ(Worn(), "3");
    // The card list counts from 0, so page1[2] is card 3 and page1[0] is card 1.
    const CardList& page1 = PopupShop::instance->lst_ChooseCharacter1;
    EXPECT_TRUE(page1[2]->chosenMark->IsActive());
    EXPECT_FALSE(page1[0]->chosenMark->IsActive());
    EXPECT_TRUE(page1[0]->ownedLook->IsActive());

    NextPage();
    NextPage();
    EXPECT_FALSE(Driver::Shows("btn_Buy"));
    game.Click("Card17");
    EXPECT_EQ(IDCurrentSkin.Get(), 17);
    // Skin 17 is stored as 15 in both of these saves, two less than its id, while IDCurrentSkin
    // keeps the id itself.
    EXPECT_EQ(IDItemShopFakeTab3.Get(), 15);
    EXPECT_EQ(IDItemShopPvP.Get(), 15);
    EXPECT_FALSE(Skin(3).isCheckClickChoose.Get());
}

TEST_F(SkinShop, ShortOfCoinsBuyOffersAdvertCoinsAndTheOfferHasAWayOut) {
    OpenShop(300);
    Press("btn_Buy");
    game.Wait(0.1);
    ASSERT_TRUE(Driver::Shows("NotEnoughCoins/.../Title"));
    EXPECT_FALSE(Driver::CanTap("NotEnoughCoins/.../btn_nothank")) << "for 0.4 s";
    // 0.6 s have now passed since the tap, which is beyond the 0.4 s for which the way out stays
    // locked.
    game.Wait(0.5);
    game.Click("NotEnoughCoins/.../btn_nothank");
    game.Wait(0.2);
    EXPECT_FALSE(Driver::Shows("NotEnoughCoins/.../Title"));

    ads::SetPlaceholderMode(ads::PlaceholderMode::Earn);
    Press("btn_Buy");
    game.Wait(0.5);
    game.Click("NotEnoughCoins/.../btn_Reward");
    game.Wait(ads::AdvertCard::kCountdown + 0.5);
    // The advert adds 500 to the 300 already held.
    EXPECT_EQ(currentCoin.Get(), 800u);
    EXPECT_FALSE(Driver::CanTap("NotEnoughCoins/.../btn_Reward")) << "it pays once";
    game.Wait(1.5);
    EXPECT_FALSE(Driver::Shows("NotEnoughCoins/.../Title"));
    EXPECT_TRUE(Driver::CanTap("btn_Buy")) << "800 covers 500";
}

}  // namespace
}  // namespace throng
