// Fights with enemy groups and towers, played on an empty road from the start of a level.
#include "enemy_stage.h"
#include "playtest/probe.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/enemies/enemy_units.h"
#include "runner/enemies/fire_zone.h"
#include "runner/gates/choice_claim_obstacle.h"
#include "runner/road/obstacle.h"
#include "runner/road/road_manager.h"
#include "runner/units/unit_prefab.h"

namespace throng {
namespace {

// Puts enemy pieces on a road in front of a crowd of known size and checks who is left, how long
// it took and which game state follows. A fight goes through Enter, which sets the crowd, Place,
// which sets the piece with its distance and population, then Run and usually UntilFought; Race
// comes after Enter when the opponent's count matters. Other tests call the groups' own methods
// directly, with the piece set too far ahead to be met. This distance is the one used for pieces
// the crowd is meant to reach.
constexpr float kAhead = 30;

class EnemyFight : public EnemyStage {
protected:
    // Fetches a component from a named child of a placed piece. The path is relative to the piece
    // and must exist, since the found node is used at once.
    template <class T>
    static T& Part(Node& obstacle, std::string_view path) {
        return obstacle.Find(path)->Get<T>();
    }
    /// Into a race, with the opponent's count and losses fixed.
    static void Race(int opponent, float lossRatio = 1) {
        auto& race = *MultiplayerManager::Instance();
        race.isOnMultiMode = true;
        race.opponentData->SetStartUnitOpp(opponent);
        // With both ends of the range equal, the ratio cannot vary between runs. At 1 the opponent
        // loses a unit for each one killed: 50 less 4 is 46.
        race.opponentData->lostUnitTrapRatioMin = race.opponentData->lostUnitTrapRatioMax = lossRatio;
    }
};

TEST_F(EnemyFight, AMeleeGroupAndTheCrowdFallOneForOne) {
    struct Case {
        int crowd, enemies;
        GameState result;
        int left;
    };
    // Equal numbers count as a loss on the road, because no unit is left to run on. Otherwise the
    // difference survives: 30 against 12 leaves 18.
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
        // Whatever the crowd could not match is still standing: 4 against 9 leaves 5 enemies.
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
        // The clock and the oldest unit are read only once the tower has been triggered, so the
        // run up to it is not part of the measured time.
        ASSERT_TRUE(game.RunUntil([&] { return Part<Tower>(tower, "Tower").isTriggered; }, 15));
        // The first child is the unit that has been in the crowd longest, and the tower should
        // take it first.
        const Node* oldest = &Crowd().node().Child(0);
        const double began = clock::Now();
        UntilFought();
        EXPECT_EQ(State(), c.result);
        EXPECT_EQ(Crowd().Count(), c.left);
        EXPECT_TRUE(oldest->Parent() != &Crowd().node());
        // Each tick costs both sides one, so the smaller side sets the number of ticks. With 4
        // against a garrison of 6 there are 4 ticks: 1.5 * 4 / 6 = 1 second, 2 defenders left, and
        // the tower sunk by 4 * 4 / 6, about 2.67.
        const int ticks = std::min(c.crowd, c.garrison);
        EXPECT_NEAR(clock::Now() - began, 1.5 * ticks / c.garrison, 0.05);
        EXPECT_EQ(tower.TryGet<TrapTower>()->numberEnemy, c.garrison - ticks);
        EXPECT_NEAR(tower.Find("Tower")->LocalPosition().y, -4.0f * ticks / c.garrison, 1e-4);
        // A beaten tower is switched off, while one that wins stays in view.
        EXPECT_EQ(tower.IsActiveSelf(), c.result != GameState::Run);
    }
}

// Time and sinking are shares of the garrison, so a garrison of zero needs its own check: the
// tower must fall without costing a unit or stalling the run.
TEST_F(EnemyFight, ATowerWithNoGarrisonFallsAtOnce) {
    Enter(5);
    Node& tower = Place("tower", kAhead, 0);
    Run();
    UntilFought();
    EXPECT_EQ(State(), GameState::Run);
    EXPECT_EQ(Crowd().Count(), 5);
    EXPECT_FALSE(tower.IsActiveSelf());
}

TEST_F(EnemyFight, ABeatenTowerKeepsItsPlaceAmongTheObstacles) {
    Enter(30);
    Node& tower = Place("tower", kAhead, 3);
    Node& next = Place("melee", kAhead + 2 * kSlotLength, 2);
    game.Frames(2);  // Each has moved its gate in behind it.
    // The order is tower, its gate, melee group, its gate, which puts the group at index 2.
    ASSERT_EQ(next.SiblingIndex(), 2);
    Run();
    UntilFought();
    ASSERT_EQ(State(), GameState::Run);
    EXPECT_FALSE(tower.IsActiveSelf());
    // The tower is deactivated but stays a child of the road. Were it taken out, every later piece
    // would move down one index and the gate would no longer be at 1.
    EXPECT_EQ(tower.SiblingIndex(), 0);
    EXPECT_EQ(next.SiblingIndex(), 2);
    EXPECT_TRUE(road->Child(1).TryGet<ChoiceClaimObstacle>());
}

TEST_F(EnemyFight, ArchersLooseTheirArrowsInVolleysAtTheFrontOfTheCrowd) {
    struct Case {
        int crowd, archers;
        // The number of new arrows seen at each step that had any. For 40 against 10 archers, 3 +
        // 3 + 4 means one arrow from each.
        std::vector<int> volleys;
    };
    // Against 2, the second volley aims again at the two whose arrows are still in flight, and the third finds none.
    for (const auto& c : {Case{40, 10, {3, 3, 4}}, {2, 10, {2, 2}}}) {
        SCOPED_TRACE(c.crowd);
        Enter(c.crowd);
        Place("ranged", kAhead, c.archers);
        Run();
        std::vector<int> volleys;
        // Arrow nodes are pooled, so a node alone does not identify a shot; the generation tells a
        // reused node from the arrow it carried before.
        std::set<std::pair<const Node*, unsigned>> seen;
        game.RunUntil(
            [&] {
                int shot = 0;
                // An arrow stays in flight over many frames, but emplace reports true only the
                // first time it is seen, so it is counted once.
                for (const Arrow* arrow : scenes::FindAll<Arrow>())
                    shot += seen.emplace(&arrow->node(), arrow->node().Generation()).second;
                if (shot > 0) volleys.push_back(shot);
                // Stops as soon as the crowd meets the archers or is lost. The result of RunUntil
                // is not checked, because the list of volleys decides the test.
                return State() != GameState::Run;
            },
            15);
        EXPECT_EQ(volleys, c.volleys);
    }
}

TEST_F(EnemyFight, ArchersFallToTheCrowdsTouchAloneAndTheCrowdStopsWhereItWon) {
    Enter(30);
    auto& group = Part<RangedEnemyGroup>(Place("ranged", kAhead, 6), "Group");
    Run();
    UntilFought();
    EXPECT_EQ(State(), GameState::Run);
    EXPECT_EQ(group.Count(), 0);
    // The lower bound is 30 less one unit for each of the 6 archers.
    EXPECT_GE(Crowd().Count(), 24);  // Only arrows took units.
    EXPECT_LT(Crowd().Count(), 30);
    // A movement still running on either node would carry the crowd or the group on after the
    // fight is over.
    EXPECT_FALSE(tween::IsTweening(Crowd().node()));
    EXPECT_FALSE(tween::IsTweening(group.node()));
}

TEST_F(EnemyFight, AnArchersShotIsCutShortByAnyChangeOfState) {
    Enter(1);
    auto& group = Part<RangedEnemyGroup>(Place("ranged", 60, 2), "Group");
    // The units are spawned by hand, because the crowd is never set running towards this group.
    group.SpawnEnemyInGroup(2);
    auto& shooting = static_cast<RangedEnemy&>(*group.rangedEnemies[0]);
    auto& charging = static_cast<RangedEnemy&>(*group.rangedEnemies[1]);
    for (RangedEnemy* archer : {&shooting, &charging}) {
        archer->PlayShot();
        // Compares addresses: an archer points at one of the shared mesh lists and does not own a
        // list of its own.
        EXPECT_EQ(archer->currentMeshList, &archer->rangedEnemyScriptTableObject->attackMeshList);
    }
    // One archer is interrupted by its own change of state, the other by the game's, so both ways
    // out of a shot are covered.
    charging.OnEnemyStateChange(RangedEnemy::EnemyState::Fight);
    EXPECT_EQ(charging.currentMeshList, &charging.rangedEnemyScriptTableObject->runMeshList);
    EXPECT_TRUE(charging.isLoopingMesh);
    GameManager::Instance()->ChangeState(GameState::Lose);
    EXPECT_EQ(shooting.currentMeshList, &shooting.rangedEnemyScriptTableObject->idleMeshList);
    // Gives anything left over from the interrupted shot a second in which to swap the meshes
    // wrongly.
    game.Wait(1);
    EXPECT_EQ(charging.currentMeshList, &charging.rangedEnemyScriptTableObject->idleMeshList);
}

TEST_F(EnemyFight, AnArrowSparesAUnitThatHasLeftTheCrowd) {
    Enter(10);
    Node& archers = Place("ranged", 60, 3);
    const Prefab arrows = Part<FireZone>(archers, "FireZone").arrowPrefab;
    // Starts the arrow close to the unit, 4 ahead and 0.7 up, so that it can land well within the
    // one-second wait.
    const auto shoot = [&](Node& unit) {
        pool::Spawn(arrows, nullptr, unit.Position() + Vec3(0, 0.7f, 4)).Get<Arrow>().Aim(unit);
    };

    Node& fled = Crowd().node().Child(0);
    shoot(fled);
    pool::Recycle(fled);
    // This unit is recycled and then handed out again while the arrow is in flight, so the arrow
    // must tell the new unit from the one it was aimed at, though the node is the same.
    Node& reborn = Crowd().node().Child(1);
    shoot(reborn);
    pool::Recycle(reborn);
    Crowd().SpawnReinforcement(1);  // The same node, handed out again.
    shoot(Crowd().node().Child(2));
    game.Wait(1);
    EXPECT_TRUE(scenes::FindAll<Arrow>().empty());
    // Of 10 units two are recycled, one is added back and only the third arrow hits: 10 - 2 + 1 -
    // 1 = 8. All three arrows are gone, with or without a target.
    EXPECT_EQ(Crowd().Count(), 8);
}

TEST_F(EnemyFight, ALevelIsLostOnceWhateverArrowsAreStillFlying) {
    Enter(4);
    // Watching starts before Run, so every entry into the lost state during the fight is counted.
    probe::Watch();
    Place("ranged", kAhead, 12);
    Run();
    ASSERT_TRUE(game.RunUntil([] { return !scenes::FindAll<Arrow>().empty(); }, 10));
    // Empties the crowd by hand while arrows are in the air; CheckLose then declares the loss, and
    // the arrows that land afterwards must not declare it again.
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
        // The one entry is the start of the run. The end of a won fight normally returns the game
        // to Run, which would make it two and wipe out the race's result.
        EXPECT_EQ(probe::TimesEntered("Run"), 1);
    }
}

TEST_F(EnemyFight, TheRacesBattleIsWonDrawnOrLost) {
    struct Case {
        int crowd, enemies;
        GameState result;
    };
    // Unlike on the road, equal numbers here are a draw: 5 against 5 loses a road fight but draws
    // the battle.
    for (auto c : {Case{5, 5, GameState::DrawMulti}, {6, 5, GameState::WinMulti}, {4, 5, GameState::LoseMulti}}) {
        SCOPED_TRACE(c.crowd);
        Enter(c.crowd);
        Race(c.enemies);
        Node& battle = Place("melee", kAhead, c.enemies);
        // Fills the group before the battle state is set by hand, so the enemies are already
        // standing when the crowd engages.
        Part<MeleeEnemyGroup>(battle, "Group").SpawnEnemyInGroup(c.enemies);
        Run();
        GameManager::Instance()->ChangeState(GameState::EngageBattlefield);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::FightOpponent; }, 15));
        const double began = clock::Now();
        ASSERT_TRUE(game.RunUntil([] { return State() != GameState::FightOpponent; }, 15));
        EXPECT_EQ(State(), c.result);
        // The result must come from a fight that takes time, not from comparing the two counts on
        // the first frame.
        EXPECT_GT(clock::Now() - began, 0.5);
    }
}

TEST_F(EnemyFight, InARaceTheEnemiesKillsCostTheOpponent) {
    struct Case {
        const char* piece;
        int population;
        // Seconds between the zone being triggered and the kills being recorded; zero means that
        // no delay is checked.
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
            // Looks just before the report is due, at 7.9 seconds for the melee group. The 0.7
            // seconds that follow then carry the test past 8.
            game.Wait(c.reportedAfter - 0.1);
            EXPECT_EQ(record.killedHeroes, 0);
        }
        game.Wait(0.7);
        EXPECT_GE(record.killedHeroes, c.population);
        // The opponent is charged the population, 50 - 4 = 46, because Race fixed the loss ratio
        // at 1.
        EXPECT_EQ(MultiplayerManager::Instance()->opponentData->StartUnitOpp(), 50 - c.population);
    }
}

// ---- Sizing and layout.

TEST_F(EnemyFight, AGroupFillsTheLatticeRingByRingFromItsCentre) {
    Enter(1);
    auto& group = Part<MeleeEnemyGroup>(Place("melee", 60, 1), "Group");
    // Calls the layout directly with 8 units: one in the centre, six in the first ring, and one
    // that opens the second.
    group.CreatHex(group.enemyUnitBase, group.meleeEnemies, 8);
    ASSERT_EQ(group.Count(), 8);
    const float side = group.HexSideMultiplier;
    // Positions in units of the hexagon's side, the second number being z. The first ring lies at
    // the square root of 3, about 1.732, from the centre; the eighth unit lies at 3.
    const std::vector<Vec2> expected{{0, 0},       {0, 1.732f},      {1.5f, 0.866f},  {1.5f, -0.866f},
                                     {0, -1.732f}, {-1.5f, -0.866f}, {-1.5f, 0.866f}, {-1.5f, 2.598f}};
    for (int i = 0; i < 8; ++i) {
        const Vec3 offset = (group.meleeEnemies[i]->node().Position() - group.node().Position()) / side;
        EXPECT_NEAR(offset.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(offset.z, expected[i].y, 1e-3) << i;
    }
    const float front = group.node().Position().z - 1.732f * side;
    // The crowd comes from lower z, so the trigger must end before the nearest row, less a unit's
    // radius, to start the fight before anyone touches. It is also wider than the road, so no unit
    // can pass beside it.
    EXPECT_LT(group.trigger->WorldBounds().max.z, front - kUnitRadius);
    EXPECT_GT(group.trigger->WorldBounds().Size().x, kRoadWidth);
}

TEST_F(EnemyFight, AGroupRefusesAUnitOfUnevenScaleAndKeepsItsPlaceholder) {
    Enter(1);
    auto& group = Part<MeleeEnemyGroup>(Place("melee", 60, 1), "Group");
    const Prefab stretched{"StretchedEnemy", [](Node& root) {
                               // Only z differs, which is enough to make the side of the hexagon
                               // ambiguous.
                               root.SetLocalScale({1, 1, 1.2f});
                               AddUnitBody(root.Add<MeleeEnemy>(), {}, {});
                           }};
    // Takes out the earlier log lines, so the message found below can only come from this call.
    game.TakeLog();
    group.CreatHex(stretched, group.meleeEnemies, 7);
    EXPECT_THAT(
        game.TakeLog(),
        testing::Contains(testing::HasSubstr("_unit has not uniform scale: cannot determine its side. Aborting")));
    // The refusal comes before anything is changed: the placeholder still counts as one, and no
    // spawned units are listed.
    EXPECT_EQ(group.Count(), 1);
    EXPECT_TRUE(group.meleeEnemies.empty());
}

TEST_F(EnemyFight, OnAGeneratedRoadTheBlockBeforeSizesTheEnemyAndItsGate) {
    struct Case {
        RoadType before;
        int crowd, least, most;
    };
    for (auto c : {Case{RoadType::TypePlus, 15, 12, 21}, {RoadType::Type150, 1, 1, 1}, {RoadType::Type70, 30, 5, 20}}) {
        SCOPED_TRACE(NameOf(c.before));
        Enter(c.crowd);
        RoadManager& blocks = *RoadManager::Instance();
        Node& obstacles = TrapManager::Instance()->node();
        switch (c.before) {
            case RoadType::TypePlus: blocks.SpawnTypePlusRoad(0); break;
            case RoadType::Type150: blocks.SpawnType150(0); break;
            default: blocks.SpawnType70(0); break;
        }
        game.Frames(2);
        if (c.before == RoadType::TypePlus) {
            for (auto* gate : obstacles.FindAll<ChoiceClaimObstacle>()) {
                gate->Option1Choice = gate->Option2Choice = ChoiceClaimObstacle::KindOfChoice::plus;
                // Every gate is first made to add nothing, so that only the first one, set below,
                // can change the expected crowd.
                gate->option1Value = gate->option2Value = 0;
            }
            auto& first = obstacles.Child(0).Get<ChoiceClaimObstacle>();
            // With a crowd of 15 the two choices give 15 + 10 = 25 or 15 * 2 = 30, and the enemy's
            // size has to suit either.
            first.option1Value = 10;
            first.Option2Choice = ChoiceClaimObstacle::KindOfChoice::multi;
            first.option2Value = 2;
        }
        Node& enemy = Instantiate(PieceNamed("melee").AsPrefab(), &obstacles, {0, 0, 25});
        enemy.Get<Obstacle>().isTutorial = false;
        game.Frames(2);
        // The block before must have supplied exactly two obstacles, at 0 and 1; the enemy's own
        // gate follows it at 3.
        ASSERT_EQ(enemy.SiblingIndex(), 2);
        auto& zone = Part<UpdateZone>(enemy, "UpdateZone");
        auto& gate = *zone.nextChoiceClaimObstacle;
        ASSERT_EQ(gate.node().SiblingIndex(), 3);

        game.TakeLog();
        int population = 0;
        // The population comes back through the second argument, which starts at zero.
        zone.UpdateVariable(zone.node().Get<Collider>(), population);
        // The log names the block used for the sizing, so picking the wrong block shows even when
        // the size happens to fit.
        EXPECT_THAT(game.TakeLog(), testing::Contains(testing::HasSubstr(fmt::format("{}0", NameOf(c.before)))));
        EXPECT_GE(population, c.least);
        EXPECT_LE(population, c.most);
        EXPECT_EQ(gate.Option1Choice, ChoiceClaimObstacle::KindOfChoice::plus);
        EXPECT_EQ(gate.Option2Choice, ChoiceClaimObstacle::KindOfChoice::plus);
        EXPECT_NE(gate.option1Value, gate.option2Value);
        if (population == 1) {
            // A single enemy has fixed gate values, since 60 to 80 percent of 1 would round down
            // to nothing.
            EXPECT_EQ(gate.option1Value, 2);
            EXPECT_EQ(gate.option2Value, 3);
        } else {
            for (int value : {gate.option1Value, gate.option2Value}) {
                // Whole-number division: a population of 12 allows values from 12 * 6 / 10 = 7 to
                // 12 * 8 / 10 + 1 = 10.
                EXPECT_GE(value, population * 6 / 10);
                EXPECT_LE(value, population * 8 / 10 + 1);
            }
        }
        EXPECT_EQ(gate.option1Text->Shown(), "+" + std::to_string(gate.option1Value));
    }
}

TEST_F(EnemyFight, OnALossTheEnemiesStandStill) {
    for (const GameState loss : {GameState::Lose, GameState::LoseMulti}) {
        SCOPED_TRACE(NameOf(loss));
        Enter(1);
        auto& melee = Part<MeleeEnemyGroup>(Place("melee", 60, 3), "Group");
        auto& ranged = Part<RangedEnemyGroup>(Place("ranged", 90, 3), "Group");
        melee.SpawnEnemyInGroup(3);
        ranged.SpawnEnemyInGroup(3);
        // Both groups are first put into a moving state, so that standing still afterwards is a
        // real change.
        for (auto& unit : melee.meleeEnemies)
            static_cast<MeleeEnemy&>(*unit).OnEnemyStateChange(MeleeEnemy::EnemyState::Run);
        for (auto& unit : ranged.rangedEnemies)
            static_cast<RangedEnemy&>(*unit).OnEnemyStateChange(RangedEnemy::EnemyState::Fight);
        GameManager::Instance()->ChangeState(loss);
        for (auto& unit : melee.meleeEnemies)
            EXPECT_EQ(static_cast<MeleeEnemy&>(*unit).enemyState, MeleeEnemy::EnemyState::Idle);
        // Melee units go idle on either loss, but archers do so only on Lose; after LoseMulti they
        // keep their Fight state.
        const auto rangedNow = loss == GameState::Lose ? RangedEnemy::EnemyState::Idle : RangedEnemy::EnemyState::Fight;
        for (auto& unit : ranged.rangedEnemies) {
            auto& archer = static_cast<RangedEnemy&>(*unit);
            EXPECT_EQ(archer.enemyState, rangedNow);
            // The flag has to be cleared only for archers that went idle; after LoseMulti either
            // value passes.
            EXPECT_FALSE(archer.shouldReinform && rangedNow == RangedEnemy::EnemyState::Idle);
        }
    }
}

}  // namespace
}  // namespace throng
