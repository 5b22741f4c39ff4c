// The home screen by touch: the level starts from it, and its two upgrades sell for coins, then for an advert.
#include "art/ui/kit.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "screens/home/popup_home.h"
#include "screens/home/race_iocn.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;
using testing::Contains;
using testing::HasSubstr;

class Home : public PlayTest {
protected:
    // Counts the child nodes of the hero group, so it measures the crowd standing in the scene and
    // not a saved number. Tests compare it with an earlier reading instead of a fixed size.
    int CrowdSize() { return PlayerManager::Instance()->heroGroup->node().ChildCount(); }
    void Settle() { game.Wait(0.5); }
};

TEST_F(Home, AFreshPlayerSeesOnlyPlayAndSettingsAndStartsTheLevel) {
    GoHome();
    EXPECT_EQ(game.TextOf("txt_CurLevel"), "LEVEL 1");
    EXPECT_TRUE(UiManager::Instance()->isPopupHome);
    // All of these stay hidden on a fresh save. Tests that need the upgrade cards therefore set
    // currentLevel to 2 or more before GoHome.
    for (const char* hidden : {"btn_Skin", "btn_UpdatePlayer", "btn_UpdateBonusCoin", "btn_build", "btn_Color",
                               "btn_MoreGame", "btn_ShopGems"}) {
        EXPECT_FALSE(game.Shows(hidden)) << hidden;
    }
    EXPECT_TRUE(game.CanTap("btn_Setting"));
    EXPECT_FALSE(game.CanTap("pvpButton"));

    game.ClickWhenReady("Play");
    // The state and the flags are read with no further wait after the tap, while the Play button
    // itself gets a second to leave.
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Run);
    EXPECT_FALSE(UiManager::Instance()->isPopupHome);
    EXPECT_TRUE(UiManager::Instance()->isTime);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Play"));
    EXPECT_TRUE(game.Shows("RaceIocn/.../txt_textlevel"));
    // One second has been waited, so 0.9 leaves a tenth of a second for frame rounding.
    EXPECT_GT(UiManager::Instance()->TimeLogLine, 0.9f);
    EXPECT_GT(UiManager::Instance()->SliderRace->slider->Value(), 0) << "the level bar follows the crowd";
}

TEST_F(Home, SettingsHideHomeAndTheirBackButtonBringsItBack) {
    saved::currentLevel.Set(2);
    GoHome();
    game.ClickWhenReady("btn_Setting");
    game.ClickWhenReady("btnBack");
    game.UntilTappable("Play");
    EXPECT_TRUE(UiManager::Instance()->isPopupHome);
    EXPECT_FALSE(UiManager::Instance()->isUi);
}

TEST_F(Home, UpgradesSellForCoinsThenAskForAnAdvert) {
    saved::currentLevel.Set(2);
    // 300 coins pay for exactly two levels: the balance ends at 0 and the third level is priced at
    // 300.
    saved::currentCoin.Set(300);
    GoHome();
    for (const char* level : {"btn_UpdatePlayer/.../Level", "btn_UpdateBonusCoin/.../Level"}) {
        EXPECT_EQ(game.TextOf(level), "1") << level;
    }

    // Read before the first purchase, because the later checks are differences: crowd + 2 after
    // two levels bought with coins, crowd + 3 after the advert's.
    const int crowd = CrowdSize();
    game.ClickWhenReady("btn_UpdatePlayer");
    game.ClickWhenReady("btn_UpdatePlayer");
    Settle();
    EXPECT_EQ(saved::currentCoin.Get(), 0u);
    EXPECT_EQ(game.TextOf("img_Coin/Value"), "0");  // Spending redraws the bar.
    EXPECT_EQ(game.TextOf("btn_UpdatePlayer/.../Level"), "3");
    EXPECT_EQ(saved::index_Start_Player.Get(), 3);
    EXPECT_EQ(CrowdSize(), crowd + 2);
    EXPECT_EQ(saved::ValueCoinUpdatePlayer.Get(), 300);

    // The third level is an advert's: the price gives way to the free label. An advert closed early grants
    // nothing; one watched to its end grants the level at the same price and starts the count again.
    EXPECT_TRUE(game.Shows("btn_UpdatePlayer/.../Free"));
    EXPECT_FALSE(game.Shows("btn_UpdatePlayer/.../Value"));
    struct Case {
        ads::PlaceholderMode mode;
        int level;
        int purchases;
    };
    // Both cases run on the same saves, so their order matters. Skip must leave level 3 and count
    // 3 as they were, and Earn then builds on that: level 4, count 0.
    for (const Case& c : {Case{ads::PlaceholderMode::Skip, 3, 3}, Case{ads::PlaceholderMode::Earn, 4, 0}}) {
        ads::SetPlaceholderMode(c.mode);
        game.ClickWhenReady("btn_UpdatePlayer");
        // The wait outlasts the card's countdown, so a watched advert has paid before the saves
        // are read.
        game.Wait(ads::AdvertCard::kCountdown + 1.5);
        EXPECT_EQ(saved::LevelBonusPlayer.Get(), c.level);
        EXPECT_EQ(saved::indexUpdateAdsPlayer.Get(), c.purchases);
    }
    EXPECT_EQ(saved::ValueCoinUpdatePlayer.Get(), 300);
    // Two adverts were opened, but only the one watched to its end counts.
    EXPECT_EQ(saved::IndexOpenRewardTrue.Get(), 1);
    EXPECT_EQ(CrowdSize(), crowd + 3);
    EXPECT_EQ(game.TextOf("btn_UpdatePlayer/.../Level"), "4");
    EXPECT_TRUE(game.Shows("btn_UpdatePlayer/.../Value"));
}

TEST_F(Home, WithNoAdvertTheAdvertLevelStaysPending) {
    saved::currentLevel.Set(2);
    // Sets the count straight to 3, where the player upgrade stands when it asks for an advert, so
    // the first tap here asks for one with no purchase before it.
    saved::indexUpdateAdsCoin.Set(3);
    ads::SetPlaceholderMode(ads::PlaceholderMode::None);
    GoHome();
    game.ClickWhenReady("btn_UpdateBonusCoin");
    game.Wait(5);
    EXPECT_EQ(saved::LevelBonusCoin.Get(), 1);
    EXPECT_TRUE(game.CanTap("btn_UpdateBonusCoin"));
    // The log proves that the tap did ask for an advert. Without this check, an unchanged level
    // could also mean that the tap never landed.
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("Show Reward Ads : False")));
}

TEST_F(Home, AnUpgradeTheCoinsCannotPayChargesNothing) {
    saved::currentLevel.Set(4);
    // One coin short: the first bonus level costs 100, as the purchase from 5'000'000'000 down to
    // 4'999'999'900 further down shows.
    saved::currentCoin.Set(99);
    GoHome();
    EXPECT_EQ(kit::Face(*Driver::Find("btn_UpdateBonusCoin").front().node).sprite, kit::FaceSprite(Tone::Grey));
    // A grey card still shows what it sells: its picture is dimmed with it, never see-through.
    const auto& home = *UiManager::Instance()->Home_Pu;
    // The two pictures have different owners: the player's belongs to startUnits, the coin's to
    // the home popup itself.
    for (const auto& face : {home.startUnits->img_FacePlayer, home.img_FaceCoin}) {
        // An assertion, not an expectation, because the next lines dereference the handle.
        ASSERT_TRUE(face);
        EXPECT_TRUE(face->node().IsActive());
        EXPECT_EQ(face->color, palette::kGrey);
    }
    for (const char* button : {"btn_UpdatePlayer", "btn_UpdateBonusCoin"}) {
        // Each round has to close the shortage popup again, so that the next button is tapped from
        // home.
        game.ClickWhenReady(button);
        Settle();
        game.ClickWhenReady("NotCoinUpdateHome/.../btn_nothank");  // It offers coins instead.
        Settle();
    }
    EXPECT_EQ(saved::currentCoin.Get(), 99u);
    EXPECT_EQ(saved::LevelBonusPlayer.Get(), 1);
    EXPECT_EQ(saved::LevelBonusCoin.Get(), 1);
    // 28 is the bonus before any upgrade; one purchase would have made it 30.
    EXPECT_FLOAT_EQ(saved::ValueBonusCoin.Get(), 28);
}

// Coins that arrive while home is shown, here what a result closed without a claim left, light the cards they pay for.
TEST_F(Home, CoinsPaidOnArrivalLightTheUpgradesTheyPayFor) {
    saved::currentLevel.Set(4);
    saved::currentCoin.Set(50);
    // 50 coins alone pay for neither card, so both light up only if the 250 are added and home
    // then redraws them: 50 + 250 = 300.
    saved::unclaimedCoins.Set(250);
    GoHome();
    game.Wait(2);
    // Stops here if the coins have not arrived, since the sprite checks below would then say
    // nothing about the redraw.
    ASSERT_EQ(saved::currentCoin.Get(), 300u);
    const auto& home = *UiManager::Instance()->Home_Pu;
    EXPECT_EQ(kit::Face(home.btn_UpdateBonusCoin->node()).sprite, home.spr_btnUpdateCoinOn);
    EXPECT_EQ(kit::Face(home.startUnits->btn_UpdatePlayer->node()).sprite, home.startUnits->spr_btnUpdatePlayerOn);
    EXPECT_EQ(home.img_FaceCoin->color, kWhite);
}

TEST_F(Home, ACoinBoughtBonusWaitsForTheNextLevel) {
    saved::currentLevel.Set(3);
    // Cut to 32 bits this would be 705'032'704, which still pays the price, so it is the exact
    // remainder checked at the end that proves the full width.
    saved::currentCoin.Set(5'000'000'000);  // Beyond a 32-bit number: still enough.
    GoHome();
    game.ClickWhenReady("btn_UpdateBonusCoin");
    Settle();
    EXPECT_FLOAT_EQ(saved::ValueBonusCoin.Get(), 30);
    // The purchase raises the saved bonus to 30, while the value already taken for the current
    // level stays at 28.
    EXPECT_FLOAT_EQ(UiManager::Instance()->Coinbonus, 28);
    EXPECT_EQ(saved::currentCoin.Get(), 4'999'999'900u);
}

TEST_F(Home, LevelSevenGivesItsGemsOnce) {
    saved::currentLevel.Set(7);
    GoHome();
    EXPECT_EQ(saved::currentGem.Get(), 60u);
    // Showing home again at the same level is the moment when the gems could be paid twice, so the
    // total has to stay at 60.
    UiManager::Instance()->HideHome();
    game.Wait(1);
    UiManager::Instance()->ShowHome();
    game.Wait(1);
    EXPECT_EQ(saved::currentGem.Get(), 60u);
}

TEST_F(Home, TheCycleDotsFollowTheLevel) {
    saved::currentLevel.Set(6);
    GoHome();
    // Level 6 gives (6 - 1) % 6 = 5, the last dot. Level 7 wraps to dot 0 with nothing passed, and
    // level 9 gives dot 2 with dots 0 and 1 passed.
    for (int level : {6, 7, 9}) {
        saved::currentLevel.Set(level);
        // Only the save has changed, so home is hidden and shown again to draw the dots for the
        // new level.
        UiManager::Instance()->HideHome();
        game.Wait(1);
        UiManager::Instance()->ShowHome();
        game.Wait(1);
        const int current = (level - 1) % 6;
        const auto& dots = PopupHome::instance->lst_progressImgRoot;
        for (int dot = 0; dot < 6; ++dot) {
            // Children: ahead, passed, current.
            const int look = dot == current ? 2 : dot < current ? 1 : 0;
            // Checks all three looks of a dot, so exactly one may be active: a leftover look fails
            // as surely as a missing one.
            for (int child = 0; child < 3; ++child) {
                EXPECT_EQ(dots[dot]->Child(child).IsActive(), child == look) << level << " " << dot;
            }
        }
    }
}

}  // namespace
}  // namespace throng
