// The island's tutorial as a player meets it at level 7, by touch alone: the home screen's building button, the first
// house bought, its units sent to the ship, the sail, the region attacked on the nations map, the path dragged on the
// board, the castle taken, its gems collected, the island again, and home.
#include "building/build/core/build_values.h"
#include "building/build/core/data_build_object.h"
#include "building/map/nation_manager.h"
#include "engine/scene/scenes.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "player.h"
#include "playtest/probe.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

using BuildingJourney = Player;

// Each stage starts from the state that the one before it left, so the order matters. ASSERT
// guards what later stages cannot do without, such as the price of the house or a won fight;
// EXPECT lets the journey go on.
TEST_F(BuildingJourney, FromLevelSevenTheTutorialTakesACastleAndComesBackToTheIsland) {
    // As the campaign reaches it: level 7 won, the first gems and coins still in hand.
    saved::currentLevel.Set(7);
    GoHome();
    ASSERT_TRUE(ToHome());
    EXPECT_FALSE(Driver::CanTap("pvpButton")) << "the race waits for the first house";
    // Taken before the purchase, as the save and the label are both checked against it: with 120
    // gems and a price of 50, both must come to 70.
    const uint64_t gems = saved::currentGem.Get();
    const float price = BuildPlotAssets()[1].requirement.CostWith;
    ASSERT_GE(gems, static_cast<uint64_t>(price)) << "the first house must be affordable";

    // The traces share one scope and pile up, so a failure in the sail also lists the stages
    // before it; the latest one is where it happened.
    SCOPED_TRACE("the island");
    game.ClickWhenReady("btn_build");
    game.UntilScene(kBuildScene);
    game.Wait(1);
    EXPECT_TRUE(Driver::Shows("txt_Touch/Text")) << "the tutorial asks for a tap on the plot";
    EXPECT_FALSE(Driver::Shows("btn_Build")) << "the first house is bought by a tap on its plot";

    SCOPED_TRACE("the first house");
    game.Click("Plot01");
    game.Wait(0.5);
    EXPECT_TRUE(BuildPlotAssets()[1].Status());
    EXPECT_EQ(saved::currentGem.Get(), gems - static_cast<uint64_t>(price));
    EXPECT_EQ(Driver::TextOf("popup_buildhome/.../Gem/Value"), std::to_string(gems - static_cast<uint64_t>(price)));
    EXPECT_TRUE(Driver::Shows("txt_SpawnUnit/Text")) << "then for a tap that sends its units";
    EXPECT_FALSE(Driver::CanTap("popup_buildhome/btn_Back")) << "the tutorial holds the player on the island";
    EXPECT_EQ(saved::indexFirstBuildHomeStart.Get(), 1);

    SCOPED_TRACE("the send");
    // The same plot answers differently now: the first tap bought the house, this one sends its
    // units.
    game.Click("Plot01");
    EXPECT_EQ(Variabletest::indexTutorial.Get(), 3);
    EXPECT_GT(saved::LastindexBattleShip.Get(), 0);
    // The ship's count has already risen, but the attack button comes only after the units arrive,
    // hence a wait of up to 8 seconds.
    EXPECT_TRUE(game.RunUntil([] { return Driver::CanTap("popup_buildhome/btn_Attack"); }, 8))
        << "the ship fills as the units arrive; tappable: " << Tappable();
    EXPECT_TRUE(Driver::Shows("txt_Attack/Text"));
    EXPECT_TRUE(saved::isClickAttack.Get());

    SCOPED_TRACE("the sail");
    Sail();
    // This flag marks the first attack as made, while the next one must have been cleared again by
    // the end of the sail.
    EXPECT_TRUE(UIBuildFlags::isFirstAttack.Get());
    EXPECT_FALSE(Variabletest::isClickAttackBattle.Get()) << "the sail is over";
    EXPECT_TRUE(Driver::Shows("UITutotial/.../btnOk")) << "the map explains itself the first time";
    EXPECT_EQ(ChooseMap::NationManager::Instance()->CurrentRegion(), 0);

    SCOPED_TRACE("the castle");
    // A fresh starting balance, since the house has been paid for. Reading it before the fight
    // separates winning, which must add nothing, from collecting, which must add the reward.
    const uint64_t before = saved::currentGem.Get();
    ASSERT_EQ(FightRegion(), FightEnd::Won) << "the first castle falls to the best path with no hero";
    EXPECT_EQ(saved::currentGem.Get(), before) << "the gems wait to be collected";
    // Read while the win popup is still up, because LeaveFight() goes back to the island.
    const std::string shown = Driver::TextOf("UIWin/.../Reward/Value");
    LeaveFight(FightEnd::Won);
    EXPECT_EQ(scenes::Current(), kBuildScene) << "collecting leads back to the island";
    EXPECT_EQ(saved::IndexWinFight.Get(), 1);
    EXPECT_EQ(saved::IndexWin.Get(), 1) << "the ship's next target";
    // Compared as text, so the popup must show plain digits: from 70 gems to 95, it must have said
    // "25".
    EXPECT_EQ(std::to_string(saved::currentGem.Get() - before), shown) << "the gems that the popup promised";
    EXPECT_EQ(Driver::TextOf("popup_buildhome/.../Gem/Value"), std::to_string(saved::currentGem.Get()));
    // The region was 0 on arrival at the map, so one castle moves it on by exactly one.
    EXPECT_EQ(ChooseMap::NationManager::Instance()->CurrentRegion(), 1) << "the next region waits";
    EXPECT_FALSE(saved::isClickAttack.Get());
    EXPECT_TRUE(Driver::CanTap("popup_buildhome/btn_Back")) << "the tutorial let go of the island";

    SCOPED_TRACE("home");
    IslandToHome();
    EXPECT_TRUE(ToHome()) << Tappable();
    EXPECT_TRUE(Driver::CanTap("btn_build"));
}

}  // namespace
}  // namespace throng
