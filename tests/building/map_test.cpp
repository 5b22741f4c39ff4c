// The nations map by touch: browsing the nations, attacking the waiting region, the rewards of a finished nation and
// the presents. Scenes 2 and 4 stand in as empty scenes, so only the map's own requests are seen.
#include "building/map/map_tuning.h"
#include "building/map/nation_browsing.h"
#include "building/map/nation_map.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "support/play_test.h"

namespace throng::ChooseMap {
namespace {

using Status = Region::RegionStatus;
using testing::Each;

// Tests write the save first, with Progress or a direct preference, and only then call Open, so
// the map is built from that save. The small readers below look the scene up afresh on each call,
// so the same reader works before and after the pager has moved.
class NationsMap : public PlayTest {
protected:
    /// Boots, then opens the map with the tutorial already seen unless `tutorial`.
    void Open(bool attackAllowed = true, bool tutorial = false) {
        // 1 marks the tutorial as seen. Leaving it at 0 puts the popup over the map, where it has
        // to be closed with btnOk first.
        prefs::SetInt(StringSafeAccess::PP_CHOSE_MAP_TUTORIAL, tutorial ? 0 : 1);
        // This flag is the permission to attack: starting a fight spends it, so a test that needs
        // a second fight must set it again.
        VariableSystem::isClickAttack.Set(attackAllowed);
        GoHome();
        // These registrations come after GoHome, so the way home does not run on the empty scenes;
        // from here on, a load of either index builds nothing.
        for (int index : {kBuildScene, kFightScene}) scenes::Register(index, [](Node&) {});
        Visit();
    }
    // Load only asks for the scene, so the frames must run until it is current, and one more
    // second lets the map settle. Called again by itself, it re-enters the map without resetting
    // what Open wrote.
    void Visit() {
        scenes::Load(kMapScene);
        game.UntilScene(kMapScene);
        game.Wait(1);
    }
    // The nation is saved by name and the region as a count from 0. A region of 10 means the
    // nation is finished: its regions all show as UNLOCKED and its reward is due.
    static void Progress(std::string_view nation, int region) {
        prefs::SetString(StringSafeAccess::PP_CURRENT_NATION, nation);
        prefs::SetInt(StringSafeAccess::PP_NATION_PROGESS, region);
    }

    static Nation& Shown() {
        const auto nations = scenes::FindAll<Nation>();
        // Exactly one nation may exist at a time, so a page that the pager failed to clear away is
        // reported by any test that reads the statuses.
        EXPECT_EQ(nations.size(), 1u);
        return *nations.front();
    }
    static std::vector<Status> Statuses() {
        std::vector<Status> all;
        for (const auto& region : Shown().regions) all.push_back(region->Status());
        return all;
    }
    // The icons come in the order of the nations, whichever one is on show: index 0 is CHINA and
    // index 1 is EGYPT.
    static std::vector<NationIcon::IconState> Icons() {
        std::vector<NationIcon::IconState> all;
        for (NationIcon* icon : scenes::FindAll<NationIcon>(true)) all.push_back(icon->State());
        return all;
    }
    static float Slider() { return scenes::Find<ProgessSlider>()->slider->Value(); }
    static std::string Zone() { return scenes::Find<TextZone>()->text->Shown(); }
    static bool GuideHand() { return scenes::Find<ButtonPresent>()->guideHand->IsActive(); }
    // Tests compare this with a value read just after Open, so they do not depend on how many gems
    // a save starts with.
    static uint64_t Gems() { return VariableSystem::currentGem.Get(); }
};

TEST_F(NationsMap, AFreshSaveShowsChinaWaitingAtItsFirstRegionAndTheTutorialOnce) {
    Open(true, true);
    EXPECT_TRUE(game.Shows("UITutotial/.../btnOk"));
    game.ClickWhenReady("btnOk");
    EXPECT_EQ(Shown().nationName, NationName::CHINA);
    const std::vector<Status> statuses = Statuses();
    EXPECT_EQ(statuses.front(), Status::WAITING);
    // The first region is left out because it is WAITING; every other one has to be LOCKED.
    EXPECT_THAT(std::vector(statuses.begin() + 1, statuses.end()), Each(Status::LOCKED));
    EXPECT_EQ(Zone(), "ZONE 1");
    // The pointing hand appears only after a delay, so the check waits it out. The test without
    // the ship waits equally long to show that the hand stays away.
    game.Wait(2.5);
    EXPECT_TRUE(Shown().regions[0]->handImage->IsActive());
    EXPECT_TRUE(game.CanTap("Region0/.../attackImage"));

    // Visit and not Open: Open would write the tutorial flag itself, and this has to show that the
    // first visit saved it.
    Visit();
    EXPECT_FALSE(game.Shows("UITutotial/.../btnOk"));
}

TEST_F(NationsMap, TheWaitingRegionsAttackSpendsTheShipsPermissionOnce) {
    // Any value but 0 would do; it makes the reset to 0 after the attack visible.
    VariableSystem::LastindexBattleShip.Set(12);
    Open();
    game.UntilTappable("Region0/.../attackImage");
    game.Wait(1);
    // The point is worked out once, so the second tap lands on the same spot even if the button no
    // longer takes touches by then.
    const Vec2 attack = game.Flip(game.Find("Region0/.../attackImage").front().area.Center());
    game.Tap(attack);
    EXPECT_FALSE(VariableSystem::isClickAttack.Get());
    EXPECT_EQ(VariableSystem::LastindexBattleShip.Get(), 0);
    // The permission is already spent while the fight is still loading. This tap must not be
    // treated as a refused attack, which the search for menu_error in the log would reveal.
    game.Tap(attack);
    game.UntilScene(kFightScene);
    EXPECT_THAT(game.TakeLog(), testing::Not(testing::Contains(testing::HasSubstr("menu_error"))));
}

TEST_F(NationsMap, WithoutTheShipAnAttackOnlyShowsItsNoticeForASecond) {
    Open(false);
    game.UntilTappable("Region0/.../attackImage");
    game.Wait(2.5);
    EXPECT_FALSE(Shown().regions[0]->handImage->IsActive());
    game.Click("Region0/.../attackImage");
    EXPECT_TRUE(game.Shows("img_Notifical/Text/Value"));
    game.Wait(1.2);
    EXPECT_FALSE(game.Shows("img_Notifical/Text/Value"));
    EXPECT_EQ(scenes::Current(), kMapScene);
    // During a load the current scene is still the map, so the check above would pass even if a
    // fight had been requested. This one rules that out.
    EXPECT_FALSE(scenes::IsLoading());
}

TEST_F(NationsMap, BrowsingShowsEachNationsProgressAndGreysOnlyTheOuterArrows) {
    Progress("EGYPT", 4);
    Open();
    EXPECT_EQ(Zone(), "ZONE 2");
    EXPECT_FLOAT_EQ(Slider(), 4);
    // With EGYPT at region 4, its icon is in progress, the nation before it counts as complete and
    // the one after it as locked, which the two pages below confirm.
    EXPECT_EQ(Icons()[1], NationIcon::IconState::ON_PROGESS);

    game.Click("btnLeft");
    game.Wait(1);
    EXPECT_EQ(Zone(), "ZONE 1");
    EXPECT_EQ(Shown().nationName, NationName::CHINA);
    EXPECT_THAT(Statuses(), Each(Status::UNLOCKED));
    // CHINA has no saved number of its own: it lies before the current nation, so the slider shows
    // the full 10.
    EXPECT_FLOAT_EQ(Slider(), 10);
    EXPECT_EQ(Icons()[0], NationIcon::IconState::COMPLETE);
    EXPECT_FALSE(game.Shows("ButtonPresent"));
    const auto& scroll = *scenes::Find<ChooseNationScroll>();
    // At the first nation, the greyed arrow is the one held in the field rightArrow.
    EXPECT_EQ(scroll.rightArrow->color, ChooseNationScroll::kArrowOff);

    const Vec2 middle = game.Flip(game.Find("pageView").front().area.Center());
    // Each drag of 260 to the left turns one page, so two of them lead from ZONE 1 past ZONE 2 to
    // ZONE 3.
    game.Drag(middle, middle - Vec2(260, 0));
    game.Drag(middle, middle - Vec2(260, 0));
    game.Wait(1);
    EXPECT_EQ(Zone(), "ZONE 3");
    EXPECT_THAT(Statuses(), Each(Status::LOCKED));
    EXPECT_FLOAT_EQ(Slider(), 0);
    EXPECT_EQ(Icons()[2], NationIcon::IconState::LOCKED);
    EXPECT_TRUE(game.Shows("ButtonPresent"));
    EXPECT_EQ(scroll.leftArrow->color, ChooseNationScroll::kArrowOn);
    EXPECT_EQ(scroll.rightArrow->color, ChooseNationScroll::kArrowOn);
}

TEST_F(NationsMap, AFinishedNationPaysItsRewardOnceAndOpensTheNext) {
    Progress("CHINA", 10);
    Open();
    const uint64_t before = Gems();
    const int reward = Tuning().rewards[0];
    game.UntilTappable("getButton");
    EXPECT_EQ(scenes::Find<UIGetReward>()->rewardValueText->Shown(), fmt::format("+{}", reward));
    const Vec2 button = game.Flip(game.Find("getButton").front().area.Center());
    game.Tap(button);
    // The second tap on the same point stands for an impatient player: it must neither pay again
    // nor skip a nation.
    game.Tap(button);
    EXPECT_EQ(Gems(), before + reward);
    // The save moves on with the tap itself, before btnContinue is pressed, so leaving the map at
    // this moment loses nothing.
    EXPECT_EQ(NationManager::Instance()->CurrentNationName(), NationName::EGYPT);
    EXPECT_EQ(NationManager::Instance()->CurrentRegion(), 0);

    scenes::Find<UIGetReward>()->GetReward();  // However the popup is reached again, EGYPT is not complete.
    EXPECT_EQ(Gems(), before + reward);
    EXPECT_EQ(NationManager::Instance()->CurrentNationName(), NationName::EGYPT);

    game.ClickWhenReady("btnContinue");
    game.Wait(1.5);
    EXPECT_EQ(Zone(), "ZONE 2");
    EXPECT_EQ(Shown().nationName, NationName::EGYPT);
    EXPECT_EQ(Statuses().front(), Status::WAITING);
    EXPECT_EQ(Icons()[0], NationIcon::IconState::COMPLETE);
    EXPECT_EQ(Icons()[1], NationIcon::IconState::ON_PROGESS);
}

TEST_F(NationsMap, AfterTheLastNationEveryVisitStartsTheFightByItself) {
    // USA is the seventh and last nation, hence rewards[6]; there is no next nation to move to, so
    // its regions stay UNLOCKED.
    Progress("USA", 10);
    Open();
    const uint64_t before = Gems();
    game.ClickWhenReady("getButton");
    EXPECT_EQ(Gems(), before + Tuning().rewards[6]);
    EXPECT_TRUE(UIGetReward::IsGetMaxReward());
    EXPECT_THAT(Statuses(), Each(Status::UNLOCKED));
    // Nothing is tapped before this wait: the map starts the fight and spends the permission by
    // itself.
    game.UntilScene(kFightScene, 4);
    EXPECT_FALSE(VariableSystem::isClickAttack.Get());

    // The first fight used the permission up, so the second visit needs a new one. The reward must
    // not come back with it, which the unchanged gems confirm.
    VariableSystem::isClickAttack.Set(true);
    Visit();
    EXPECT_FALSE(game.Shows("getButton"));
    game.UntilScene(kFightScene, 4);
    EXPECT_EQ(Gems(), before + Tuning().rewards[6]);
}

TEST_F(NationsMap, EachFinishedNationEarnsOnePresentAndAnEighthGivesNothing) {
    Progress("GERMANY", 0);
    Open();
    const uint64_t before = Gems();
    game.UntilTappable("ButtonPresent");
    // The hand points at the very first present only; after one has been taken it stays hidden.
    EXPECT_TRUE(GuideHand());
    game.Click("ButtonPresent");
    EXPECT_EQ(Gems(), before + 1);
    EXPECT_FALSE(game.Shows("ButtonPresent"));

    game.Click("btnRight");  // The present comes back when the pager shows a nation not yet complete.
    game.Wait(1);
    ASSERT_TRUE(game.Shows("ButtonPresent"));
    EXPECT_FALSE(GuideHand());
    game.Click("ButtonPresent");
    // The first present gave 1 gem and the second gives 2, so both together make 3.
    EXPECT_EQ(Gems(), before + 3);
    game.Click("btnRight");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("ButtonPresent"));
    EXPECT_FALSE(game.CanTap("ButtonPresent"));  // Two nations done, two presents taken.

    // Seven presents taken is the full count for seven nations. GetReward is called directly, past
    // the button, to show that the limit holds there too: neither the gems nor the count may move.
    prefs::SetInt(StringSafeAccess::PP_NATION_UNLOCK_PROGESS, 7);
    scenes::Find<ButtonPresent>(true)->GetReward();
    EXPECT_EQ(Gems(), before + 3);
    EXPECT_EQ(prefs::GetInt(StringSafeAccess::PP_NATION_UNLOCK_PROGESS), 7);
}

TEST_F(NationsMap, TheBackButtonReturnsToTheIsland) {
    Open();
    game.ClickWhenReady("btnBack");
    game.UntilScene(kBuildScene);
}

}  // namespace
}  // namespace throng::ChooseMap
