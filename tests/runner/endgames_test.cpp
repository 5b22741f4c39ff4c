// The stairs, the boss and the mine shaft, played: reached from the road, won, and the boss also lost.
#include "engine/core/data.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/stage.h"
#include "engine/render/visuals.h"
#include "framework/saves/variable_system.h"
#include "playtest/probe.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/crowd/player_manager.h"
#include "runner/endgames/boss/boss.h"
#include "runner/endgames/mine/mine_shaft.h"
#include "runner/endgames/stairs/end_game_stair.h"
#include "runner/flow/game_manager.h"
#include "runner/road/catalogue.h"
#include "runner/road/obstacle.h"
#include "runner/road/road_manager.h"
#include "runner/traps/trap_base.h"
#include "screens/results/fail_popups.h"
#include "screens/ui_manager.h"
#include "support/mesh_checks.h"
#include "support/play_test.h"

namespace throng {
namespace {

// Generated levels that end in each, by the cycle of six.
constexpr int kStairsLevel = 13, kMineLevel = 14, kBossLevel = 15;

using HeroState = HeroUnitBase::HeroState;

HeroGroup& Crowd() {
    return *PlayerManager::Instance()->heroGroup;
}

GameState State() {
    return GameManager::Instance()->State();
}

class EndGames : public PlayTest {
protected:
    /// A table's later cases start the game afresh.
    void Home(int level, int crowd) {
        VariableSystem::currentLevel.Set(level);
        VariableSystem::index_Start_Player.Set(crowd);
        if (!std::exchange(booted, true)) {
            GoHome();
        } else {
            game.Restart();
            game.UntilScene(1);
            game.Wait(1.2);
        }
        ClearTheRoad();
    }
    /// These tests are about the end-games: the road's traps and enemies, which would thin the crowd, go.
    static void ClearTheRoad() {
        const Node& end = *RoadManager::Instance()->finalDestination;
        for (Node* obstacle : TrapManager::Instance()->node().Children()) {
            if (!end.IsWithin(*obstacle)) DestroyNow(*obstacle);
        }
    }
    /// Runs from the start of the level, steered by the bot.
    void PlayFromTheStart(int level, int crowd) {
        Home(level, crowd);
        game.SetBot(true);
        GameManager::Instance()->ChangeState(GameState::Run);
    }
    /// Sets the crowd just short of the end-game with exactly `crowd` units, and lets it run straight on.
    void RunUpTo(int level, int crowd, float shortBy = 16) {
        Home(level, 1);
        if (crowd > 1) Crowd().SpawnReinforcement(crowd - 1);
        const float end = RoadManager::Instance()->finalDestination->Position().z;
        PlayerManager::Instance()->PlayerMoveForward->node().SetPosition({0, 0, end - shortBy});
        UiManager::Instance()->Coinbonus = 100;
        GameManager::Instance()->ChangeState(GameState::Run);
    }
    void UntilState(GameState state, double seconds) {
        ASSERT_TRUE(game.RunUntil([state] { return State() == state; }, seconds)) << NameOf(State());
    }
    /// What the bonus meter does, with a bonus of our choosing.
    void FightTheBoss(int bonus) {
        UntilState(GameState::EngageBoss, 30);
        Crowd().PlusCharacter(bonus);
        game.Wait(0.5);
        GameManager::Instance()->ChangeState(GameState::FightBoss);
    }
    static bool AnyDead() {
        for (const Node* unit : Crowd().node().Children()) {
            if (unit->Get<HeroUnitBase>().heroState == HeroState::Die) return true;
        }
        return false;
    }

    bool booted = false;
};

TEST_F(EndGames, EachIsReachedFromTheRoadAndWon) {
    struct Case {
        int level;
        GameState engage;
    };
    for (const Case c : {Case{kStairsLevel, GameState::EngageStair},
                         {kMineLevel, GameState::EngageMineShaft},
                         {kBossLevel, GameState::EngageBoss}}) {
        SCOPED_TRACE(c.level);
        PlayFromTheStart(c.level, 40);
        UntilState(c.engage, 120);
        switch (c.engage) {
            case GameState::EngageStair:
                ASSERT_TRUE(game.RunUntil(
                    [] { return State() == GameState::WinGame2Stair || State() == GameState::WinGame2Tresure; }, 40));
                break;
            case GameState::EngageMineShaft:
                // The tap-to-earn popup wins it the moment it opens.
                UntilState(GameState::WinGame1MineShaft, 20);
                break;
            default:  // The bot stops the bonus meter.
                UntilState(GameState::FightBoss, 10);
                UntilState(GameState::WinGame3Boss, 60);
                break;
        }
    }
}

TEST_F(EndGames, TheBossFightFillsATallScreenAsItDoesAShortOne) {
    // Where the crowd stands on the screen, as a share of its height, on a 9:16 screen and on a 9:19.5 one.
    const auto shares = [] {
        const auto shareAt = [](int height) {
            screen::Resize(720, height);
            return Camera::Main()->WorldToScreen(Crowd().node().Position()).y / static_cast<float>(height);
        };
        return std::pair{shareAt(1280), shareAt(1560)};
    };
    RunUpTo(kBossLevel, 30);
    game.Wait(0.5);
    const auto running = shares();
    EXPECT_GT(std::abs(running.first - running.second), 0.02f) << "the road keeps its width, for the gates";

    FightTheBoss(0);
    game.Wait(4);  // Until the camera has its pose.
    const auto fighting = shares();
    EXPECT_NEAR(fighting.first, fighting.second, 0.005f);
    screen::Resize(720, 1280);
}

TEST_F(EndGames, StairsPayTheStepBelowTheLastUnitsStep) {
    struct Case {
        int crowd;
        float factor;  ///< On the coin bonus.
    };
    // A pyramid of n units has as many rows as the steps it climbs; 121 fill the 21 steps, and 122 reach the chest.
    for (const Case c : {Case{1, 0.8f}, {3, 1.2f}, {30, 2.6f}, {121, 4.8f}}) {
        SCOPED_TRACE(c.crowd);
        RunUpTo(kStairsLevel, c.crowd);
        UntilState(GameState::WinGame2Stair, 30);
        EXPECT_NEAR(UiManager::Instance()->Coinbonus, 100 * c.factor, 0.01f);
        EXPECT_EQ(Crowd().Count(), 0);
    }
}

TEST_F(EndGames, TheChestMultipliesByFiveAndPaysTenAUnitAsItOpens) {
    RunUpTo(kStairsLevel, 150);
    const uint64_t before = VariableSystem::currentCoin.Get();
    UntilState(GameState::WinGame2Tresure, 40);
    // 150 stack 24 high: the top three rows, of 2, 1 and 1, pass the last step.
    const int arrived = Crowd().Count();
    EXPECT_EQ(arrived, 4);
    EXPECT_FLOAT_EQ(UiManager::Instance()->Coinbonus, 500);
    game.Wait(1.3);
    EXPECT_EQ(VariableSystem::currentCoin.Get(), before);
    game.Wait(0.4);
    EXPECT_EQ(VariableSystem::currentCoin.Get(), before + 10 * static_cast<uint64_t>(arrived));
}

// The crowd at the top stands in rows across the road, neither heaped on one spot nor past the front row.
TEST(TreasureRoom, SpreadsEveryUnitAcrossTheRoadWithoutHeapingThem) {
    const TreasureRoom room;
    for (const int count : {1, 2, 4, 119, 300, 1260}) {
        const std::vector<Vec3> places = TreasureRoomPlaces(count, room, 21);
        ASSERT_EQ(std::ssize(places), count);
        float closest = std::numeric_limits<float>::max(), deepest = 1;
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].y, 21);
            EXPECT_LE(places[i].z, 1);
            EXPECT_LE(std::abs(places[i].x), room.width / 2) << count;
            deepest = std::min(deepest, places[i].z);
            for (size_t j = 0; j < i; ++j) closest = std::min(closest, glm::distance(places[i], places[j]));
        }
        if (count > 1) {
            EXPECT_GE(closest, 0.6f * room.closest) << count;
        }
        // Until the spacing is at its closest, the crowd keeps within the room's depth.
        if (count <= 300) {
            EXPECT_LE(1 - deepest, room.depth) << count;
        }
    }
    EXPECT_TRUE(TreasureRoomPlaces(0, room, 21).empty());
}

// A trap may still take units while they stack: the pyramid goes on without them.
TEST_F(EndGames, ThePyramidSkipsUnitsTakenWhileItForms) {
    RunUpTo(kStairsLevel, 60);
    UntilState(GameState::EngageStair, 10);
    game.Wait(0.3);
    Crowd().MinusCharacter(25);
    game.Wait(0.6);
    Crowd().MinusCharacter(10);
    UntilState(GameState::WinGame2Stair, 30);
}

TEST_F(EndGames, TheBossFallsToALargeCrowd) {
    RunUpTo(kBossLevel, 60);
    FightTheBoss(80);
    const Boss& boss = *BossZone::Instance()->boss;
    game.Wait(1);
    EXPECT_FLOAT_EQ(boss.health, Data::Load("runner/endgames/boss")["health"].Float());  // Untouched, it loses none.
    UntilState(GameState::WinGame3Boss, 60);
    EXPECT_TRUE(boss.isDeath);
    EXPECT_EQ(boss.bossAnamationControl->status, BossAnamationControl::AnimationStatus::isDying);
    EXPECT_FALSE(BossZone::Instance()->gate->IsActiveSelf());
    game.Wait(2);
    EXPECT_EQ(State(), GameState::WinGame3Boss);  // Dead, it stays dead.
}

// A loss to the boss changes no state; and the units it killed, once pooled, serve the next boss alive.
TEST_F(EndGames, TheBossWipesOutASmallCrowdAndItsDeadComeBackAlive) {
    RunUpTo(kBossLevel, 3);
    FightTheBoss(10);
    ASSERT_TRUE(game.RunUntil([] { return Crowd().Count() == 0; }, 60));
    const Boss& boss = *BossZone::Instance()->boss;
    EXPECT_FALSE(boss.isDeath);
    EXPECT_EQ(boss.bossAnamationControl->status, BossAnamationControl::AnimationStatus::isDancing);
    EXPECT_EQ(boss.isSurroundedBy, 0);  // The dying let go of it, or it would drain on and die too.
    EXPECT_EQ(State(), GameState::FightBoss);

    GameManager::Instance()->ChangeState(GameState::Starting);
    game.Frames(2);
    ClearTheRoad();
    PlayerManager::Instance()->PlayerMoveForward->node().SetPosition(
        {0, 0, RoadManager::Instance()->finalDestination->Position().z - 16});
    GameManager::Instance()->ChangeState(GameState::Run);
    UntilState(GameState::EngageBoss, 30);
    Crowd().PlusCharacter(40);
    game.Wait(0.5);
    EXPECT_GE(Crowd().Count(), 41);
    EXPECT_FALSE(AnyDead());
}

// However its dead fall, a crowd wiped out by the boss has the boss's ending and no other: the level is not lost as
// well, one popup opens, and its try again builds the level once.
TEST_F(EndGames, ACrowdWipedOutByTheBossEndsOnceWhereverItsDeadFall) {
    Home(kBossLevel, 3);
    game.ClickWhenReady("Play");
    UntilState(GameState::EngageBoss, 60);
    game.ClickWhenReady("btnTapBonus");
    UntilState(GameState::FightBoss, 10);
    // A trap of the road's last block, where a body thrown back may land: every body falls into its deadly part.
    const Node& wall = Instantiate(PieceNamed("wall").AsPrefab(), &TrapManager::Instance()->node(),
                                   {0, 0, RoadManager::Instance()->finalDestination->Position().z - 30});
    game.Frames(2);
    const Vec3 deadly = wall.FindAll<TrapNormalCollision>().at(0)->node().Get<Collider>().WorldBounds().Center();
    const auto throwBack = [deadly] {
        for (Node* unit : Crowd().node().Children()) {
            if (unit->Get<HeroUnitBase>().heroState == HeroState::Die) unit->SetPosition(deadly);
        }
    };
    ASSERT_TRUE(game.RunUntil(
        [&] {
            throwBack();
            return GameManager::Instance()->IsDecided();
        },
        60));
    game.TakeLog();
    game.RunUntil([&] { return throwBack(), false; }, 6);
    const UiManager& ui = *UiManager::Instance();
    EXPECT_EQ(State(), GameState::FightBoss);
    EXPECT_TRUE(ui.BossLose->node().IsActive());
    EXPECT_FALSE(ui.LevelFail_Pu->node().IsActive());
    for (const std::string& line : game.TakeLog()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("LevelFail")));

    game.ClickWhenReady("btn_Tryagin");
    game.Wait(3);
    EXPECT_EQ(State(), GameState::Starting);
    EXPECT_FALSE(ui.BossLose->node().IsActive());
    EXPECT_FALSE(ui.LevelFail_Pu->node().IsActive());
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST(MineShaft, EarnsTheUnitsPlusTheBonusTruncated) {
    struct Case {
        int units;
        float bonus;
        uint64_t coins;
    };
    for (const Case c : {Case{40, 25, 65}, {40, 28.7f, 68}, {0, 0.5f, 0}, {1, 0, 1}}) {
        EXPECT_EQ(MineShaft::Earnings(c.units, c.bonus), c.coins) << c.units << " + " << c.bonus;
    }
}

/// The meshes of the scene whose paths hold any of these, as one.
Mesh PartsWithin(std::initializer_list<std::string_view> within) {
    std::vector<const MeshRenderer*> parts;
    PerRun<Stage>().meshes.ForEach([&](const MeshRenderer& part) {
        const std::string path = part.node().Path();
        if (std::ranges::any_of(within, [&](std::string_view w) { return path.find(w) != std::string::npos; }))
            parts.push_back(&part);
    });
    return test::InWorld(parts);
}

TEST_F(EndGames, TheMineShowsNoFaceOfItsInsideThroughItsCliffOrFloor) {
    Home(kMineLevel, 1);
    const Mesh mine = PartsWithin({"/mine/Floor", "/mine/Shaft/Cliff"});
    ASSERT_FALSE(mine.indices.empty());
    EXPECT_THAT(test::FacesLaidOverOthers(mine), testing::IsEmpty());
}

TEST_F(EndGames, TheBossCastleFliesOneFlagFromEachTower) {
    Home(kBossLevel, 1);
    const Mesh castle = PartsWithin({"/CastlePos/"});
    ASSERT_FALSE(castle.indices.empty());
    EXPECT_THAT(test::FacesLaidOverOthers(castle), testing::IsEmpty());
}

TEST_F(EndGames, TheMinePaysACoinAUnitPlusTheBonusThreeSecondsAfterTheWin) {
    VariableSystem::ValueBonusCoin.Set(25);
    RunUpTo(kMineLevel, 40);
    UntilState(GameState::EngageMineShaft, 10);
    EXPECT_EQ(MineShaft::Instance()->indexValuePlayer, 40);
    const uint64_t before = VariableSystem::currentCoin.Get();
    UntilState(GameState::WinGame1MineShaft, 10);  // The tap-to-earn popup wins it as it opens.
    EXPECT_EQ(Crowd().Count(), 0);
    EXPECT_TRUE(UiManager::Instance()->istrueTapToEarn);
    game.Wait(2.9);
    EXPECT_EQ(VariableSystem::currentCoin.Get(), before);
    game.Wait(0.2);
    EXPECT_EQ(VariableSystem::currentCoin.Get(), before + 65);
    EXPECT_EQ(Driver::TextOf("PopupTapToEarn/.../txt_valueCoin"), "65");  // in the compact format, with no sign
}

}  // namespace
}  // namespace throng
