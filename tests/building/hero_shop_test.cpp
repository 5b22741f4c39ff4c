// The hero shop's rules that a player cannot easily watch: prices, skills and the order of purchase.
#include "building/build/core/build_values.h"
#include "building/build/heroes/shop_hero.h"
#include "building/build/hud/ui_build_manager.h"
#include "engine/storage/prefs.h"
#include "framework/saves/variable_system.h"
#include "support/engine_test.h"

namespace throng {
namespace {

// Each test gets a hero manager and a shop under one root, switched on only once both are
// attached, with one frame run before the test body starts.
class HeroShop : public EngineTest {
protected:
    HeroShop() {
        auto& root = Draft();
        AddHeroesBuildManager(root);
        shop = root.AddChild("ShopHero").Add<ShopHero>();
        root.SetActive(true);
        Frames(1);
    }
    // Hands back the manager's own entry, so a setter called on it changes what the shop reads
    // next. The index is not checked.
    static DataHeroesBuildObject& Hero(int index) { return HeroesBuildManager::Instance()->lst_HeroesScrObject[index]; }

    Handle<ShopHero> shop;
};

TEST_F(HeroShop, UpgradePricesGrowByOnePointSevenRoundedUpWhetherPaidOrWatched) {
    EXPECT_EQ(NextUpgradePrice(100), 170);
    EXPECT_EQ(NextUpgradePrice(170), 289);
    EXPECT_EQ(NextUpgradePrice(289), 492);
    float price = 100;
    // Each rounded price feeds the next: 492, 837, 1423, 2420, 4114, 6994. Rounding only once at
    // the end would give 6976.
    for (int i = 0; i < 8; ++i) price = NextUpgradePrice(price);
    EXPECT_EQ(price, 6994);

    Hero(kHeroKnight).isUnLock(true);
    Hero(kHeroKnight).isBuy(true);
    VariableSystem::currentGem.Set(1000);
    shop->_OnclickUpgradeGem();
    EXPECT_EQ(Hero(kHeroKnight).levelHero(), 2);
    EXPECT_EQ(VariableSystem::currentGem.Get(), 900u);
    EXPECT_FALSE(Hero(kHeroKnight).isUpgradeGem()) << "the next upgrade is watched";
    shop->CallbackUpgrade(true);
    EXPECT_EQ(Hero(kHeroKnight).levelHero(), 3);
    // The watched upgrade takes no gems but still moves the price on: 100, 170 after the paid one,
    // 289 now.
    EXPECT_EQ(Hero(kHeroKnight).ValueGemUpgradeHero(), 289);
    EXPECT_TRUE(Hero(kHeroKnight).isUpgradeGem());
}

TEST_F(HeroShop, VadersSkillRisesOnlyWithHisCannonsAndTheCapHolds) {
    // The callback upgrades whichever hero this index names, so it is set before the first call.
    Variabletest::indexChooseHerosShop.Set(kHeroVader);
    Hero(kHeroVader).isUnLock(true);
    Hero(kHeroVader).isBuy(true);
    const float start = Hero(kHeroVader).ValueSkill();
    std::vector<float> skills;
    for (int level = 2; level <= 10; ++level) {
        shop->CallbackUpgrade(true);
        skills.push_back(Hero(kHeroVader).ValueSkill());
    }
    const float step = static_cast<float>(Hero(kHeroVader).indexUpgradeSkill);
    // The list starts at level 2, so entry i belongs to level i + 2. The skill holds between steps
    // and rises at levels 5 and 10.
    EXPECT_EQ(skills[2], start) << "level 4";
    EXPECT_EQ(skills[3], start + step) << "level 5";
    EXPECT_EQ(skills[7], start + step) << "level 9";
    EXPECT_EQ(skills[8], start + 2 * step) << "level 10";
    EXPECT_EQ(Hero(kHeroVader).NumberindexUpgrade(), 10);
    shop->CallbackUpgrade(true);  // An advert that ends after the cap.
    EXPECT_EQ(Hero(kHeroVader).levelHero(), 10);
}

TEST_F(HeroShop, HeroesAreBoughtInOrderAndTheLastLeavesNothingOnOffer) {
    // Only the first hero is unlocked by hand; the purchases themselves must carry the loop
    // through the others.
    Hero(kHeroKnight).isUnLock(true);
    VariableSystem::currentGem.Set(5000);
    for (int hero = 0; hero < kHeroCount; ++hero) {
        EXPECT_EQ(Variabletest::indexUnlockHero.Get(), hero);
        shop->_OnclickUnlockGem();
        EXPECT_TRUE(Hero(hero).isBuy()) << hero;
    }
    // The index stays on the last of the four heroes instead of moving past the list. The first is
    // free, so the total spent is 150 + 300 + 500 = 950.
    EXPECT_EQ(Variabletest::indexUnlockHero.Get(), 3);
    EXPECT_EQ(VariableSystem::currentGem.Get(), 5000u - 150 - 300 - 500);
    shop->CallbackUnlock(true);  // A late advert buys nothing twice.
    EXPECT_EQ(VariableSystem::currentGem.Get(), 5000u - 950);
}

TEST_F(HeroShop, APriceThePlayerCannotPayOpensAnOfferOfHalfOfIt) {
    auto& ui = Draft("Ui").AddChild("UIBuildManager").Add<UIBuildManager>();
    ui.node().Parent()->SetActive(true);
    Hero(kHeroKnight).isUnLock(true);
    Hero(kHeroKnight).isBuy(true);
    Hero(kHeroKnight).ValueGemUpgradeHero(15);
    VariableSystem::currentGem.Set(3);
    shop->_OnclickUpgradeGem();
    // Half of 15 is 7.5, and the fraction is dropped.
    EXPECT_EQ(ui.ValueGemRewardHeroes, 7);
    EXPECT_EQ(Hero(kHeroKnight).levelHero(), 1);
}

}  // namespace
}  // namespace throng
