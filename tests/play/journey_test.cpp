// The main loop as a new player meets it, by touch alone: levels through every end-game and both kinds of loss,
// rewards flying home, both upgrades, the colour wheel, a skin earned by progress and one bought and worn, and the
// same balances after a restart.
#include <gmock/gmock.h>

#include <set>

#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "playtest/probe.h"
#include "screens/skins/so_player.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

constexpr double kLongestLevel = 150;

bool IsResult(std::string_view state) {
    for (const char* result : {"WinGame1MineShaft", "WinGame2Stair", "WinGame2Tresure", "WinGame3Boss",
                               "WinGame4Pinball", "LoseGame4Pinball", "Lose"}) {
        if (state == result) return true;
    }
    return false;
}

class Journey : public PlayTest {
protected:
    Journey() { ads::SetPlaceholderMode(ads::PlaceholderMode::Earn); }
    ~Journey() override { ads::SetPlaceholderMode(ads::PlaceholderMode::Manual); }

    /// Takes the plain way out of every popup in turn until the home screen's play control can be tapped. What opens
    /// over a result comes first: a skin offer open beside a claim that can still be tapped is found, not skipped.
    bool ToHome() {
        return game.RunUntil(
            [&] {
                for (const char* wayOut :
                     {"btn_Gotit", "btn_nothanks", "CongratulationSkin/.../btnClose", "PopupRate/.../btnLater",
                      "PopupPushGame/.../btnClose", "btn_nothank", "btn_NextLevel", "btn_rewardFirst", "btn_Tryagin",
                      "btn_Next", "Box0/GiftBox"}) {
                    if (Driver::CanTap(wayOut)) {
                        game.Click(wayOut);
                        return false;
                    }
                }
                return Driver::CanTap("Play");
            },
            20);
    }

    /// Plays the level on the home screen with the bot, then goes home again. The result it came to.
    std::string PlayOneLevel(Steering steering = Steering::Knowing) {
        EXPECT_TRUE(ToHome()) << "no way home before the level; tappable: " << Tappable();
        game.ClickWhenReady("Play");
        game.SetBot(true, steering);
        EXPECT_TRUE(game.RunUntil([] { return IsResult(probe::State().value_or("")) || BossLost(); }, kLongestLevel))
            << "no result; the state is " << probe::State().value_or("none");
        std::string result = BossLost() ? "BossLose" : probe::State().value_or("");
        game.SetBot(false);
        EXPECT_TRUE(ToHome()) << "stuck after " << result << "; tappable: " << Tappable();
        return result;
    }

    static std::string Tappable() {
        std::string paths;
        for (const auto& widget : ui::VisibleWidgets()) {
            if (widget.tappable) paths += widget.path + " ";
        }
        return paths;
    }

    static bool BossLost() { return Driver::Shows("PopupBossLose/.../btn_Tryagin"); }
};

TEST_F(Journey, FromAFreshSaveThroughEveryEndGameToAWornSkin) {
    GoHome();
    std::vector<std::string> results;
    // Levels 1 to 6 end in the stairs, the mine, the boss, the treasure's stairs, the pinball stage and the boss.
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        const uint64_t coins = saved::currentCoin.Get(), gems = saved::currentGem.Get();
        results.push_back(PlayOneLevel());
        EXPECT_EQ(saved::currentLevel.Get(), level + 1);
        EXPECT_GT(saved::currentCoin.Get() + saved::currentGem.Get(), coins + gems) << "the reward flew home";

        // Both upgrades, paid in coins, whenever the player can afford them.
        struct Upgrade {
            const char* button;
            const SavedNumber<int>& price;
        };
        for (const auto& [button, price] : {Upgrade{"btn_UpdatePlayer", saved::ValueCoinUpdatePlayer},
                                            Upgrade{"btn_UpdateBonusCoin", saved::ValueCoinUpdateCoin}}) {
            if (Driver::CanTap(button) && saved::currentCoin.Get() >= static_cast<uint64_t>(price.Get())) {
                game.Click(button);
            }
        }
        game.Wait(0.6);
    }
    EXPECT_THAT(results,
                testing::IsSupersetOf({"WinGame2Stair", "WinGame1MineShaft", "WinGame3Boss", "WinGame4Pinball"}));
    EXPECT_GT(saved::LevelBonusPlayer.Get() + saved::LevelBonusCoin.Get(), 2);

    SCOPED_TRACE("the loss");
    // A level lost on the road, and a boss that wins: no steering, and a crowd of one.
    saved::currentLevel.Set(3);
    game.Restart();
    game.UntilScene(1);
    game.Wait(1.2);
    const std::string lost = PlayOneLevel(Steering::None);
    EXPECT_THAT(lost, testing::AnyOf("Lose", "BossLose"));
    EXPECT_EQ(saved::currentLevel.Get(), 3) << "a loss passes nothing";

    SCOPED_TRACE("the wheel");
    // The colour wheel, by an advert.
    saved::currentLevel.Set(8);
    game.Restart();
    game.UntilScene(1);
    game.Wait(1.2);
    const int colour = saved::CurrentColor.Get();
    game.Click("btn_Color");
    game.Wait(8);
    EXPECT_NE(saved::CurrentColor.Get(), colour);

    SCOPED_TRACE("the shop");
    // A skin earned by the level progress, its offer taken.
    std::set<int> owned;
    for (const SOPlayer& skin : SkinRecords()) {
        if (skin.IsOwned()) owned.insert(skin.ID);
    }
    EXPECT_GE(owned.size(), 2u) << "a skin came with the passes";

    // A skin bought in the shop, and worn.
    saved::PlusCoin(1000);
    game.ClickWhenReady("btn_Skin");
    game.Wait(1);
    game.Click("btn_Buy");
    game.Wait(6);
    int bought = 0;
    for (const SOPlayer& skin : SkinRecords()) {
        if (skin.IsOwned() && !owned.contains(skin.ID)) bought = skin.ID;
    }
    ASSERT_GT(bought, 0);
    game.Click("Card" + std::to_string(bought));
    game.Wait(0.5);
    EXPECT_EQ(saved::IDCurrentSkin.Get(), bought);
    game.Click("btn_Close");
    game.Wait(1);

    // The same balances after a restart.
    const uint64_t coins = saved::currentCoin.Get(), gems = saved::currentGem.Get();
    const int level = saved::currentLevel.Get();
    game.Restart(60);
    game.UntilScene(1);
    game.Wait(1.2);
    EXPECT_EQ(saved::currentCoin.Get(), coins);
    EXPECT_EQ(saved::currentGem.Get(), gems);
    EXPECT_EQ(saved::currentLevel.Get(), level);
    EXPECT_EQ(saved::IDCurrentSkin.Get(), bought);
}

}  // namespace
}  // namespace throng
