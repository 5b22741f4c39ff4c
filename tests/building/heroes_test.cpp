/*
 * Checks the saved state behind heroes and building plots: defaults on an empty save, the keys
 * that progress is written under, and the fallback when a stored value is out of range. Hero
 * getters go back to the preferences, so a test can write a key directly and see the result
 * through an entry it already holds. Plot assets are shared by the whole process, which is why the
 * last test restarts the engine to see that a run's changes to them do not carry over.
 */
#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/core/data_build_object.h"
#include "building/build/heroes/heroes_build_manager.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

#include <limits>

namespace throng {
namespace {

using BuildData = EngineTest;

TEST_F(BuildData, AFreshInstallReadsEveryDefault) {
    auto& root = Draft();
    AddHeroesBuildManager(root);
    root.SetActive(true);
    auto manager = HeroesBuildManager::Instance();
    ASSERT_TRUE(manager);
    // Stops the test here on a wrong size, before the list is indexed below.
    ASSERT_EQ(manager->lst_HeroesScrObject.size(), 4u);
    for (const auto& hero : manager->lst_HeroesScrObject) {
        EXPECT_EQ(hero.levelHero(), 1) << hero.heroesName;
        EXPECT_EQ(hero.NumberindexUpgrade(), 1);
        EXPECT_TRUE(hero.isUpgradeGem());
        EXPECT_FALSE(hero.isBuy() || hero.isUnLock() || hero.isChoose());
        EXPECT_EQ(hero.heroesAtk(), hero.heroesAtkDefault);
        EXPECT_EQ(hero.ValueGemUpgradeHero(), hero.ValueGemUpgradeHeroDefault);
        EXPECT_EQ(hero.ValueSkill(), hero.ValueSkillDefault);
    }
    EXPECT_EQ(manager->lst_HeroesScrObject[kHeroKnight].ValueGemUnlockHero(), 0);

    const auto& plots = BuildPlotAssets();
    ASSERT_EQ(plots.size(), 12u);
    EXPECT_TRUE(plots[0].Status());
    for (size_t i = 1; i < plots.size(); ++i) {
        EXPECT_FALSE(plots[i].Status()) << plots[i].Name;
        // The plots form a chain: each one requires the plot just before it, and only the first
        // starts out built.
        EXPECT_EQ(plots[i].requirement.Name, plots[i - 1].Name);
    }
    EXPECT_EQ(plots[11].Name, "11");
    // Plot names count from 00 but these keys count from 1, so plot 11 pairs with number 12.
    EXPECT_EQ(plots[11].CoolDown, COOL_DOWN_KEY::Increase_Unit_12);
    EXPECT_EQ(Variabletest::indexTutorial.Get(), 0);
    EXPECT_EQ(Variabletest::indexOpenHome.Get(), 0);
}

TEST_F(BuildData, HeroProgressIsKeyedByNameAndSurvivesScenes) {
    auto& root = Draft();
    AddHeroesBuildManager(root);
    root.SetActive(true);
    HeroesBuildManager::Instance()->lst_HeroesScrObject[kHeroVader].levelHero(5);
    // The key is the field's name followed by the hero's, so renaming either would orphan existing
    // saves.
    EXPECT_EQ(prefs::GetInt("levelHeroVader"), 5);
    BuildPlotAssets()[3].SetStatus(true);
    EXPECT_EQ(prefs::GetInt("Status03"), 1);

    // A second holder, as the next scene brings, gives way to the first.
    auto& next = Draft("Next");
    next.AddChild("HeroesBuildManager").Add<HeroesBuildManager>();
    next.SetActive(true);
    // Gives the surplus holder time to be gone before the count.
    Frames(2);
    EXPECT_EQ(scenes::FindAll<HeroesBuildManager>().size(), 1u);
    EXPECT_EQ(HeroesBuildManager::Instance()->lst_HeroesScrObject[kHeroVader].levelHero(), 5);
}

TEST_F(BuildData, ADamagedHeroReadsItsDefaults) {
    auto& root = Draft();
    AddHeroesBuildManager(root);
    root.SetActive(true);
    const auto& captain = HeroesBuildManager::Instance()->lst_HeroesScrObject[kHeroCaptain];
    // The ship's target and the shop's prices are cast to whole numbers: none of these may reach them.
    for (const float damaged : {-1.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                std::numeric_limits<float>::infinity()}) {
        for (const char* key : {"ValueSkillCaptain", "ValueGemUpgradeHeroCaptain", "ValueGemUnlockHeroCaptain",
                                "heroesHpCaptain", "NumberindexUpgradeCaptain"}) {
            prefs::SetFloat(key, damaged);
        }
        // Levels are damaged at both ends: negative rounds store the smallest int, the others
        // store 11, one above the cap of 10.
        prefs::SetInt("levelHeroCaptain", damaged < 0 ? std::numeric_limits<int>::min() : 11);
        EXPECT_EQ(captain.ValueSkill(), captain.ValueSkillDefault) << damaged;
        EXPECT_EQ(captain.ValueGemUpgradeHero(), captain.ValueGemUpgradeHeroDefault) << damaged;
        EXPECT_EQ(captain.ValueGemUnlockHero(), captain.ValueGemUnlockHeroDefault) << damaged;
        EXPECT_EQ(captain.heroesHp(), captain.heroesHpDefault) << damaged;
        EXPECT_EQ(captain.NumberindexUpgrade(), 1) << damaged;
        EXPECT_EQ(captain.levelHero(), 1) << damaged;
    }
    // A whole percentage would leave no one on the ship; a value that play can reach is read as it stands.
    prefs::SetFloat("ValueSkillCaptain", 100);
    EXPECT_EQ(captain.ValueSkill(), captain.ValueSkillDefault);
    // 41 is what the Captain reaches at level 10, up from 5 at level 1, so the range check must
    // let it through.
    prefs::SetFloat("ValueSkillCaptain", 41);
    EXPECT_EQ(captain.ValueSkill(), 41);
}

TEST_F(BuildData, TheWarriorsQuickHandsLastOnlyForTheRunWhoseSaveHoldsThem) {
    // Copied before any manager exists, so it holds the uncut time and outlives the engine restart
    // below.
    const float fresh = BuildPlotAssets()[1].MaxTime;
    // Stored before the root is switched on, because the cut is worked out from the saved skill as
    // the scene starts: 40 percent off leaves 0.6 of the time.
    prefs::SetFloat("ValueSkillWarrior", 40);
    auto& root = Draft();
    AddHeroesBuildManager(root);
    auto& build = root.Add<BuildManager>();
    // The manager gets pointers to the shared assets, not copies, so its cut shows up in
    // BuildPlotAssets() itself.
    for (DataBuildObject& plot : BuildPlotAssets()) build.lst_databuild.push_back(&plot);
    root.SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(BuildPlotAssets()[1].MaxTime, fresh * 0.6f);

    // The next run of the process starts from a fresh save, with no hero bought.
    engine.reset();
    // The old engine is torn down before the new one is made; root and build must not be used from
    // here on.
    engine.emplace();
    EXPECT_FLOAT_EQ(BuildPlotAssets()[1].MaxTime, fresh);
    // Speed is load divided by filling time, so a leftover cut to 0.6 would show here as a rate
    // about 1.67 times too high.
    EXPECT_FLOAT_EQ(BuildPlotAssets()[1].ProductionSpeed(), BuildPlotAssets()[1].MaxLoad / fresh);
}

}  // namespace
}  // namespace throng
