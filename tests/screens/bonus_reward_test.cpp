// The gift-box popup by touch.
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "playtest/probe.h"
#include "screens/bonus/popup_bonus_reward.h"
#include "screens/skins/so_player.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

using ads::PlaceholderMode;

class BonusReward : public PlayTest {
protected:
    // The advert mode is set through a free function and outlives the fixture, so it is put back
    // for the next test.
    ~BonusReward() override { ads::SetPlaceholderMode(PlaceholderMode::Manual); }

    void Open(PlaceholderMode adverts) {
        ads::SetPlaceholderMode(adverts);
        VariableSystem::currentGem.Set(0);
        GoHome();
        probe::Watch();
        // The baseline is read before the popup opens, so Leave can tell how many times "Starting"
        // was entered since.
        startings = probe::TimesEntered("Starting");
        UiManager::Instance()->ShowBonusReward();
        game.UntilTappable("Box0/GiftBox", 2);
    }
    void OpenBox(int box) { game.Click(fmt::format("Box{}/GiftBox", box)); }
    // Expects exactly one new entry to "Starting" since Open, so it fits one call per Open.
    void Leave() {
        game.UntilTappable("btn_Next", PopupBonusReward::kNextDelay + 1);
        game.Click("btn_Next");
        game.Wait(PopupBonusReward::kCloseDelay + 0.2);
        EXPECT_FALSE(Driver::Shows("btn_Next"));
        EXPECT_EQ(probe::TimesEntered("Starting"), startings + 1);
    }

    int startings = 0;
};

TEST_F(BonusReward, TheFreeBoxPaysOnceAndNextLeaves) {
    Open(PlaceholderMode::Earn);
    OpenBox(1);
    EXPECT_FALSE(Driver::CanTap("btn_Next"));  // Not before the coins have flown.
    EXPECT_FALSE(Driver::CanTap("Box1/GiftBox"));
    Leave();
    EXPECT_EQ(VariableSystem::currentCoin.Get(), PopupBonusReward::kFreeCoins);
    EXPECT_EQ(VariableSystem::currentGem.Get(), 0u);
}

TEST_F(BonusReward, AdvertsOpenTheOtherBoxesOneEachTheLastWithTheBestGift) {
    Open(PlaceholderMode::Earn);
    OpenBox(0);
    // Gifts follow the order of opening and not the box number: box 0 is free here, box 2 then
    // pays gems and box 1, the last, gives the skin.
    for (int box : {2, 2, 1}) {  // A second tap on a box that its advert opened does nothing.
        if (Driver::CanTap(fmt::format("Box{}/GiftBox", box))) OpenBox(box);
        game.Wait(ads::AdvertCard::kCountdown + 0.5);
    }
    EXPECT_EQ(VariableSystem::currentGem.Get(), PopupBonusReward::kGems);
    const int skin = VariableSystem::IDCurrentSkin.Get();
    EXPECT_NE(skin, 1);
    int chosen = 0;
    for (const SOPlayer* record : UiManager::Instance()->lst_SoPlayer) {
        // Adds up the flags over all records, so the final count of 1 proves that the old skin was
        // deselected when the new one was chosen.
        chosen += record->isCheckClickChoose.Get();
        if (record->ID == skin) {
            EXPECT_TRUE(record->IsOwned());
        }
    }
    EXPECT_EQ(chosen, 1);
    Leave();
    EXPECT_EQ(VariableSystem::currentCoin.Get(), PopupBonusReward::kFreeCoins);
}

TEST_F(BonusReward, WithEverySkinWonTheBestGiftIsGems) {
    Open(PlaceholderMode::Earn);
    UiManager::Instance()->HideBonusReward();
    // The popup is hidden while the skins are unlocked and then shown again, so that the new
    // showing finds no skin left to give.
    for (const SOPlayer& skin : SkinRecords()) skin.isCheckLockPlayer.Set(false);
    game.Frames(2);
    UiManager::Instance()->ShowBonusReward();
    game.UntilTappable("Box0/GiftBox", 2);
    EXPECT_EQ(PopupBonusReward::Instance->img_best->sprite, PopupBonusReward::Instance->Gem);
    for (int box : {0, 1, 2}) {
        OpenBox(box);
        game.Wait(ads::AdvertCard::kCountdown + 0.5);
    }
    // The second box pays kGems as usual and the third pays kGems in place of the skin, hence
    // twice.
    EXPECT_EQ(VariableSystem::currentGem.Get(), 2 * PopupBonusReward::kGems);
    EXPECT_EQ(VariableSystem::IDCurrentSkin.Get(), 1);
    // The baseline still dates from Open, so hiding the popup above must not have entered
    // "Starting" itself.
    Leave();
}

TEST_F(BonusReward, WithNoAdvertReadyNextStillLeaves) {
    Open(PlaceholderMode::None);
    OpenBox(0);
    // Waits until Next is due before asking for an advert that cannot come, so the check below
    // shows that the failed request does not take the button away.
    game.Wait(PopupBonusReward::kNextDelay + 0.2);
    OpenBox(1);
    game.Wait(1);
    EXPECT_TRUE(Driver::CanTap("btn_Next"));
    Leave();
    EXPECT_EQ(VariableSystem::currentGem.Get(), 0u);
}

}  // namespace
}  // namespace throng
