// The currency bar's texts and poses, and the effects that fly a grant into it.
#include "engine/audio/audio.h"
#include "framework/saves/variable_system.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/record/power_restorer.h"
#include "screens/currency/popup_ingame.h"
#include "screens/effects/move_coin.h"
#include "screens/home/popup_home.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;
using testing::Contains;
using testing::Not;

class Currency : public PlayTest {
protected:
    PopupIngame& Bar() { return *PopupIngame::instance; }
    Vec2 Pose() { return Bar().gridRectTransform->AnchoredPosition(); }
    // Poses are stored with a z that the anchored position lacks, so it is dropped before
    // comparing.
    static Vec2 Flat(Vec3 pose) { return {pose.x, pose.y}; }
};

TEST_F(Currency, ShowsCompactBalancesAndRedrawsOnlyOnSpending) {
    // Both balances are saved before the home screen opens, so its first drawing already shows
    // them.
    saved::currentCoin.Set(999);
    saved::currentGem.Set(1'234'567);
    GoHome();
    EXPECT_EQ(game.TextOf("img_Coin/Value"), "999");
    EXPECT_EQ(game.TextOf("img_Gem/Value"), "1.23M");
    EXPECT_FALSE(game.Shows("img_Energy/Value"));

    saved::PlusCoin(1001);
    game.Frames(2);
    EXPECT_EQ(game.TextOf("img_Coin/Value"), "999") << "a grant is shown by its effect, not at once";
    saved::MinusCoin(700);
    // The redraw takes the saved balance, so the hidden grant appears too: 999 + 1001 - 700 =
    // 1300.
    EXPECT_EQ(game.TextOf("img_Coin/Value"), "1.3K");
    saved::MinusGem(1'234'567);
    EXPECT_EQ(game.TextOf("img_Gem/Value"), "0");
}

TEST_F(Currency, KeepsEachPoseUntilTheNext) {
    GoHome();
    PopupIngame& bar = Bar();
    EXPECT_EQ(Pose(), Flat(bar.runGridPos));
    bar.ChangeIngameToPvpLosePos();
    EXPECT_EQ(Pose(), Vec2(-40.5f, -287));
    // A second passes to show that nothing moves the bar back by itself.
    game.Wait(1);
    EXPECT_EQ(Pose(), Vec2(-40.5f, -287));
    bar.ChangeIngameBonusReward();
    EXPECT_EQ(Pose(), Flat(bar.bonusPos));
    bar.ChangeIngameNotEnoughPos();
    EXPECT_EQ(Pose(), Flat(bar.notEnoughPos));

    // This flag makes the default pose use pvpGridPos, which is given a value here that the check
    // can recognise.
    MultiplayerManager::Instance()->isOnMultiMode = true;
    bar.pvpGridPos = {-30, -60, 0};
    bar.ChangeIngameDefaultPose();
    EXPECT_EQ(Pose(), Vec2(-30, -60));
    bar.LoadImageInGamePvP();
    game.Frames(1);
    EXPECT_TRUE(game.Shows("img_Energy/Value"));
    EXPECT_TRUE(game.Shows("img_CoinPvP/Value"));
    EXPECT_FALSE(game.Shows("img_Gem/Value"));
    // The right edge stays where it was: the coins end the row in either set.
    const auto coin = Driver::Find("img_Coin/Value").front().area;
    // Works out to 720 - 30 - 14 = 676, give or take 2.
    EXPECT_NEAR(coin.max.x, 720 + bar.pvpGridPos.x - 14, 2);
}

TEST_F(Currency, AGrantCountsUpFromTheOldBalanceAndEndsOnTheSavedOne) {
    saved::currentLevel.Set(2);
    saved::currentCoin.Set(1200);
    GoHome();
    MoveCoin& fly = *MoveCoin::Instance();
    // The count starts from this value, so it is copied before PlusCoin. Taken afterwards, it
    // would be 1700 and there would be nothing to count up.
    fly.ValueCoinFake = saved::currentCoin.Get();
    fly.parent = PopupHome::instance->startUnits->btn_UpdatePlayer->node();
    fly._amountCoin = 500;
    saved::PlusCoin(500);
    // Empties the list of played sounds, so that what is taken next comes from the effect alone.
    audio::TakePlayed();
    fly.Onclcick();
    EXPECT_THAT(audio::TakePlayed(), Contains("coin"));

    std::vector<std::string> shown;
    // The condition never holds, so this runs for the full two seconds and serves to sample the
    // text, keeping a value when it differs from the last one.
    game.RunUntil(
        [&] {
            const std::string text = game.TextOf("img_Coin/Value");
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            return false;
        },
        2);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "1.2K");
    EXPECT_EQ(shown.back(), "1.7K");
    std::vector<float> thousands;
    thousands.reserve(shown.size());
    for (const std::string& text : shown) thousands.push_back(std::stof(text));  // "1.25K" reads as 1.25.
    // The texts may pause but never step back on the way from 1.2K to 1.7K.
    EXPECT_TRUE(std::is_sorted(thousands.begin(), thousands.end()));
    EXPECT_EQ(fly.node().LocalScale(), Vec3(1)) << "the pulse has ended";
    EXPECT_TRUE(fly.parent->FindAll<ui::Image>().size() ==
                PopupHome::instance->startUnits->btn_UpdatePlayer->node().FindAll<ui::Image>().size())
        << "every icon has landed";
}

TEST_F(Currency, EffectsWithoutATargetOrATimeDoNothingOrFinishAtOnce) {
    saved::currentCoin.Set(10);
    GoHome();
    PowerRestorer::SetPower(3);
    MoveCoin& coins = *MoveCoin::Instance();
    // With nowhere to spawn its icons, the effect must stay silent and leave the bar alone: it
    // still reads 10 although 100 is saved.
    coins.parentSpawn = nullptr;
    coins._amountCoin = 90;
    saved::PlusCoin(90);
    audio::TakePlayed();
    coins.Onclcick();
    game.Wait(2);
    EXPECT_THAT(audio::TakePlayed(), Not(Contains("coin")));
    EXPECT_EQ(game.TextOf("img_Coin/Value"), "10");

    PopupIngame::instance->LoadImageInGamePvP();
    MoveEnergy& energy = *MoveEnergy::Instance();
    // No start time and no icons: the effect has nothing to stagger, and must still finish within
    // _timeMoveCoin without spoiling the text.
    energy.timeInit = 0;
    energy._amountCoinSpawn = 0;
    energy.ValueCoinFake = 3;
    energy._amountCoin = 2;
    PowerRestorer::IncreasePower(2);
    saved::PlusEnergy(2);
    // Unlike coins, energy is redrawn by the grant itself, here 3 + 2 = 5, before any effect runs.
    EXPECT_EQ(game.TextOf("img_Energy/Value"), "5/10");
    energy.Onclcick();
    game.Wait(energy._timeMoveCoin);
    EXPECT_EQ(game.TextOf("img_Energy/Value"), "5/10") << "the effect writes the energy as the bar does";
}

}  // namespace
}  // namespace throng
