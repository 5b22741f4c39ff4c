// Fights with enemy groups and towers, played on an empty road from the start of a level.
#include "enemy_stage.h"
#include "playtest/probe.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/enemies/enemy_units.h"
#include "runner/enemies/fire_zone.h"
#include "runner/gates/choice_claim_obstacle.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

constexpr float kAhead = 30;

class EnemyFight : public EnemyStage {
protected:
    template <class T>
    static T& Part(Node& obstacle, std::string_view path) {
        return obstacle.Find(path)->Get<T>();
    }
    /// Into a race, with the opponent's count and losses fixed.
    static void Race(int opponent, float lossRatio = 1) {
        auto& race = *MultiplayerManager::Instance();
        race.isOnMultiMode = true;
        race.opponentData->SetStartUnitOpp(opponent);
        race.opponentData->lostUnitTrapRatioMin = race.opponentData->lostUnitTrapRatioMax = lossRatio;
    }
};

TEST_F(EnemyFight, AMeleeGroupAndTheCrowdFallOneForOne) {
    struct Case {
        int crowd, enemies;
        GameState result;
        int left;
    };
    for (auto c : {Case{5, 5, GameState::Lose, 0},
                   {6, 5, GameState::Run, 1},
                   {30, 12, GameState::Run, 18},
                   {4, 9, GameState::Lose, 0}}) {
        SCOPED_TRACE(testing::Message() << c.crowd << " against " << c.enemies);
        Enter(c.crowd);
        Node& enemies = Place("melee", kAhead, c.enemies);
        Run();
        UntilFought();
        EXPECT_EQ(State(), c.result);
        EXPECT_EQ(Crowd().Count(), c.left);
        EXPECT_EQ(Part<MeleeEnemyGroup>(enemies, "Group").Count(),
                  c.result == GameState::Run ? 0 : c.enemies - c.crowd);
    }
}

TEST_F(EnemyFight, ATowerTradesItsGarrisonForTheOldestUnitsAndSinks) {
    struct Case {
        int crowd, garrison;
        GameState result;
        int left;
    };
    for (auto c : {Case{10, 6, GameState::Run, 4}, {4, 6, GameState::Lose, 0}, {3, 1, GameState::Run, 2}}) {
        SCOPED_TRACE(testing::Message() << c.crowd << " against " << c.garrison);
        Enter(c.crowd);
        Node& tower = Place("tower", kAhead, c.garrison);
        Run();
        ASSERT_TRUE(game.RunUntil([&] { return Part<Tower>(tower, "Tower").isTriggered; }, 15));
        const Node* oldest = &Crowd().node().Child(0);
        const double began = clock::Now();
        UntilFought();
        EXPECT_EQ(State(), c.result);
        EXPECT_EQ(Crowd().Count(), c.left);
        EXPECT_TRUE(oldest->Parent() != &Crowd().node());
        const int ticks = std::min(c.crowd, c.garrison);
        EXPECT_NEAR(clock::Now() - began, 1.5 * ticks / c.garrison, 0.05);
        EXPECT_EQ(tower.TryGet<TrapTower>()->numberEnemy, c.garrison - ticks);
        EXPECT_NEAR(tower.Find("Tower")->LocalPosition().y, -4.0f * ticks / c.garrison, 1e-4);
        EXPECT_EQ(tower.IsActiveSelf(), c.result != GameState::Run);
    }
}

TEST_F(EnemyFight, ABeatenTowerKeepsItsPlaceAmongTheObstacles) {
    Enter(30);
    Node& tower = Place("tower", kAhead, 3);
    Node& next = Place("melee", kAhead + 2 * kSlotLength, 2);
    game.Frames(2);  // Each has moved its gate in behind it.
    ASSERT_EQ(next.SiblingIndex(), 2);
    Run();
    UntilFought();
    ASSERT_EQ(State(), GameState::Run);
    EXPECT_FALSE(tower.IsActiveSelf());
    EXPECT_EQ(tower.SiblingIndex(), 0);
    EXPECT_EQ(next.SiblingIndex(), 2);
    EXPECT_TRUE(road->Child(1).TryGet<ChoiceClaimObstacle>());
}

TEST_F(EnemyFight, ArchersLooseTheirArrowsInVolleysAtTheFrontOfTheCrowd) {
    struct Case {
        int crowd, archers;
        std::vector<int> volleys;
    };
    // Against 2, the second volley aims again at the two whose arrows are still in flight, and the third finds none.
    for (const auto& c : {Case{40, 10, {3, 3, 4}}, {2, 10, {2, 2}}}) {
        SCOPED_TRACE(c.crowd);
        Enter(c.crowd);
        Place("ranged", kAhead, c.archers);
        Run();
        std::vector<int> volleys;
        std::set<std::pair<const Node*, unsigned>> seen;
        game.RunUntil(
            [&] {
                int shot = 0;
                for (const Arrow* arrow : scenes::FindAll<Arrow>())
                    shot += seen.emplace(&arrow->node(), arrow->node().Generation()).second;
                if (shot > 0) volleys.push_back(shot);
                return State() != GameState::Run;
            },
            15);
        EXPECT_EQ(volleys, c.volleys);
    }
}

TEST_F(EnemyFight, AnArrowSparesAUnitThatHasLeftTheCrowd) {
    Enter(10);
    Node& archers = Place("ranged", 60, 3);
    const Prefab arrows = Part<FireZone>(archers, "FireZone").arrowPrefab;
    const auto shoot = [&](Node& unit) {
        pool::Spawn(arrows, nullptr, unit.Position() + Vec3(0, 0.7f, 4)).Get<Arrow>().Aim(unit);
    };

    Node& fled = Crowd().node().Child(0);
    shoot(fled);
    pool::Recycle(fled);
    Node& reborn = Crowd().node().Child(1);
    shoot(reborn);
    pool::Recycle(reborn);
    Crowd().SpawnReinforcement(1);  // The same node, handed out again.
    shoot(Crowd().node().Child(2));
    game.Wait(1);
    EXPECT_TRUE(scenes::FindAll<Arrow>().empty());
    EXPECT_EQ(Crowd().Count(), 8);
}

TEST_F(EnemyFight, ALevelIsLostOnceWhateverArrowsAreStillFlying) {
    Enter(4);
    probe::Watch();
    Place("ranged", kAhead, 12);
    Run();
    ASSERT_TRUE(game.RunUntil([] { return !scenes::FindAll<Arrow>().empty(); }, 10));
    for (Node* unit : Crowd().node().Children()) pool::Recycle(*unit);
    PlayerManager::Instance()->CheckLose();
    game.Wait(4);
    EXPECT_EQ(State(), GameState::Lose);
    EXPECT_EQ(probe::TimesEntered("Lose"), 1);
}

TEST_F(EnemyFight, AfterARaceHasItsResultAFightsEndChangesNothing) {
    for (const char* piece : {"melee", "ranged", "tower"}) {
        SCOPED_TRACE(piece);
        Enter(20);
        probe::Watch();
        Race(50);
        Place(piece, kAhead, 3);
        Run();
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::FightEnemy; }, 15));
        GameManager::Instance()->ChangeState(GameState::WinMulti);  // As the opponent's last loss to a trap would.
        game.Wait(4);
        EXPECT_EQ(State(), GameState::WinMulti);
        EXPECT_EQ(probe::TimesEntered("WinMulti"), 1);
        EXPECT_EQ(probe::TimesEntered("Run"), 1);
    }
}

TEST_F(EnemyFight, TheRacesBattleIsWonDrawnOrLost) {
    struct Case {
        int crowd, enemies;
        GameState result;
    };
    for (auto c : {Case{5, 5, GameState::DrawMulti}, {6, 5, GameState::WinMulti}, {4, 5, GameState::LoseMulti}}) {
        SCOPED_TRACE(c.crowd);
        Enter(c.crowd);
        Race(c.enemies);
        Node& battle = Place("melee", kAhead, c.enemies);
        Part<MeleeEnemyGroup>(battle, "Group").SpawnEnemyInGroup(c.enemies);
        Run();
        GameManager::Instance()->ChangeState(GameState::EngageBattlefield);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::FightOpponent; }, 15));
        const double began = clock::Now();
        ASSERT_TRUE(game.RunUntil([] { return State() != GameState::FightOpponent; }, 15));
        EXPECT_EQ(State(), c.result);
        EXPECT_GT(clock::Now() - began, 0.5);
    }
}

TEST_F(EnemyFight, InARaceTheEnemiesKillsCostTheOpponent) {
    struct Case {
        const char* piece;
        int population;
        double reportedAfter;
    };
    for (auto c : {Case{"melee", 4, 8}, {"tower", 4, 0}}) {
        SCOPED_TRACE(c.piece);
        Enter(20);
        Race(50);
        Node& enemies = Place(c.piece, kAhead, c.population, false);
        const TrapBase& record = enemies.Get<TrapBase>();
        Run();
        auto& zone = Part<UpdateZone>(enemies, "UpdateZone");
        ASSERT_TRUE(game.RunUntil([&] { return zone.isTriggered; }, 10));
        if (c.reportedAfter > 0) {
            game.Wait(c.reportedAfter - 0.1);
            EXPECT_EQ(record.killedHeroes, 0);
        }
        game.Wait(0.7);
        EXPECT_GE(record.killedHeroes, c.population);
        EXPECT_EQ(MultiplayerManager::Instance()->opponentData->StartUnitOpp(), 50 - c.population);
    }
}

}  // namespace
}  // namespace throng
