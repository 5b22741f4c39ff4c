// The road's traps, played: each kills a unit that stands in its deadly part, and spares one that the bot steers
// round it. And what a trap's kills cost the opponent of a race, and the lighter forms their models are drawn in far
// off.
#include <set>

#include "engine/audio/audio.h"
#include "framework/util/helpers.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/catalogue.h"
#include "runner/road/level_manager.h"
#include "runner/road/obstacle.h"
#include "runner/traps/road_traps.h"
#include "runner/traps/trap_models.h"
#include "support/mesh_checks.h"
#include "support/play_test.h"

namespace throng {
namespace {

/// Every model of a trap that has a lighter form.
std::vector<std::pair<const char*, MeshRef>> LighteningModels() {
    using namespace trap_art;
    return {
        {"saw", SawBlade(0.8f)},
        {"saw housing", SawHousing(2.1f)},
        {"saw rail", SawRail(5)},
        {"disk", SpinDisk()},
        {"disk footing", DiskFooting()},
        {"thorn plate", ThornPlate()},
        {"thorns", ThornCluster()},
        {"wall", WallBlock(3)},
        {"wall spikes", WallSpikes(3)},
        {"spike row", SpikeRow(1.6f)},
        {"grinder", Grinder(kRoadWidth - 0.3f)},
        {"button ring", ButtonRing()},
        {"button knob", ButtonKnob()},
        {"button halo", ButtonHalo()},
        {"gantry", Gantry(3.2f)},
        {"pendulum", Pendulum(3)},
        {"hammer", HammerShape(3)},
        {"hammer mount", HammerMount()},
        {"club post", ClubPost(1.2f)},
        {"club arm", ClubArm(2, 1)},
        {"club bar", ClubBar(3)},
        {"spiked ball", SpikedBall(0.7f)},
        {"impact plate", ImpactPlate(1)},
        {"warning ring", WarningRing(2.2f)},
    };
}

TEST(TrapModels, EachHasALighterFormOfTheSameSizeAndPaintDrawnFarOffOnly) {
    using namespace trap_art;
    const auto models = LighteningModels();
    const auto paints = [](const Mesh& mesh) {
        std::set<std::array<uint8_t, 4>> found;
        for (const Vertex& vertex : mesh.vertices) found.insert(vertex.paint);
        return found;
    };
    for (const auto& [name, mesh] : models) {
        ASSERT_TRUE(mesh->lighter) << name;
        EXPECT_EQ(mesh->lighten, Lighten::Far) << name;
        EXPECT_FALSE(mesh->lighter->lighter) << name;
        EXPECT_LT(mesh->lighter->indices.size(), mesh->indices.size()) << name;
        EXPECT_EQ(paints(*mesh->lighter), paints(*mesh)) << name;
        // A round part of fewer sides is a little narrower across its flats.
        const float size = glm::length(mesh->bounds.Size());
        EXPECT_LT(glm::distance(mesh->lighter->bounds.min, mesh->bounds.min), 0.08f * size) << name;
        EXPECT_LT(glm::distance(mesh->lighter->bounds.max, mesh->bounds.max), 0.08f * size) << name;
    }
    // The far form is cached with its near one, apart from other sizes of the same model.
    EXPECT_EQ(SawBlade(0.8f), SawBlade(0.8f));
    EXPECT_NE(SawBlade(0.8f)->lighter, SawBlade(0.6f)->lighter);
}

TEST(TrapModels, NoFaceLiesOverAnotherOfAnotherPaint) {
    auto models = LighteningModels();
    models.emplace_back("ramp", trap_art::Ramp({1.9f, 0.55f, 2}));
    for (const auto& [name, mesh] : models) {
        for (const Mesh* form : {mesh.get(), mesh->lighter.get()}) {
            if (!form) continue;
            const std::vector<std::string> faces = test::FacesLaidOverOthers(*form);
            EXPECT_THAT(faces, testing::IsEmpty()) << name << (form == mesh.get() ? "" : ", its lighter form");
        }
    }
}

constexpr float kTrapZ = 15;
constexpr float kReachedFloor = 0.4f;  ///< A part whose lowest point is below this can meet a unit.

class Traps : public PlayTest {
protected:
    Traps() { GoHome(); }

    /// A fresh crowd of one at the start, and nothing on the road but this trap, laid out as a generated road would.
    Node& OnlyTrap(std::string_view name) {
        GameManager::Instance()->ChangeState(GameState::Starting);
        game.Frames(2);
        Helpers::DestroyChildren(LevelManager::Instance()->node());
        Node& trap = Instantiate(PieceNamed(name).AsPrefab(), &TrapManager::Instance()->node(), {0, 0, kTrapZ});
        trap.Get<Obstacle>().isTutorial = false;
        if (auto* sized = trap.TryGet<IRandomable>()) sized->RandomDifficult(Difficult::medium);
        game.Frames(2);
        return trap;
    }

    /// The crowd stands still on the road, where the traps act on it; nothing acts on it at the start line.
    static void StandOnTheRoad() { GameManager::Instance()->ChangeState(GameState::FightEnemy); }
    static Node& Crowd() { return PlayerManager::Instance()->heroGroup->node(); }
    static int Kills(const Node& trap) {
        int kills = 0;
        for (const TrapBase* part : trap.FindAll<TrapBase>()) kills += part->killedHeroes;
        return kills;
    }

    /// Waits for a deadly part to come down to the road, then puts the unit there, standing.
    bool StandInDeadlyPart(const Node& trap) {
        return game.RunUntil(
            [&] {
                for (const TrapSensor* sensor : trap.FindAll<TrapSensor>()) {
                    const Bounds part = sensor->node().Get<Collider>().WorldBounds();
                    const Vec3 middle = part.Center();
                    if (part.min.y > kReachedFloor || std::abs(middle.x) > 4.5f) continue;
                    Crowd().SetPosition({middle.x, 0, middle.z});
                    return true;
                }
                return false;
            },
            4);
    }
};

TEST_F(Traps, EachKillsWhereItLooksDeadlyAndCanBeSteeredRound) {
    for (const char* name : {"blade", "bridge", "hammer", "pit", "saw", "spike", "clubRotate", "wall", "thorn", "disk",
                             "pingPong", "ramp", "sawRun", "clubHorizontal", "clubVertical"}) {
        SCOPED_TRACE(name);
        const Node& stoodIn = OnlyTrap(name);
        StandOnTheRoad();
        ASSERT_TRUE(StandInDeadlyPart(stoodIn));
        EXPECT_TRUE(game.RunUntil([] { return Crowd().ChildCount() == 0; }, 4));
        EXPECT_EQ(Kills(stoodIn), 1);
        // The lost level ends in its fail popup, which would lie over the next run: try again, as a player does.
        game.UntilTappable("btn_Tryagin", 6);
        game.Click("btn_Tryagin");

        const Node& steeredRound = OnlyTrap(name);
        game.SetBot(true);
        game.ClickWhenReady("Play");
        game.RunUntil([] { return Crowd().Position().z > kTrapZ + kSlotLength || Crowd().ChildCount() == 0; }, 12);
        game.SetBot(false);
        EXPECT_EQ(Crowd().ChildCount(), 1);
        EXPECT_EQ(Kills(steeredRound), 0);
    }
}

TEST_F(Traps, ACrowdThatMeetsAPartAtOnceDiesWholeWithOneCue) {
    const Node& trap = OnlyTrap("wall");
    StandOnTheRoad();
    PlayerManager::Instance()->heroGroup->SpawnReinforcement(9);
    game.Frames(30);
    ASSERT_EQ(Crowd().ChildCount(), 10);
    const Bounds wall = trap.FindAll<TrapNormalCollision>().at(0)->node().Get<Collider>().WorldBounds();
    audio::TakePlayed();
    Crowd().SetPosition({wall.Center().x, 0, wall.Center().z});
    game.Frames(2);
    EXPECT_EQ(Crowd().ChildCount(), 0);
    EXPECT_EQ(Kills(trap), 10);
    EXPECT_EQ(std::ranges::count(audio::TakePlayed(), "die_pop"), 1);
}

TEST_F(Traps, AUnitInAPitLeavesTheCrowdAtOnceAndThePoolTakesItAfterItsFall) {
    const Node& trap = OnlyTrap("pit");
    StandOnTheRoad();
    const TrapPitCollision& pit = *trap.FindAll<TrapPitCollision>().at(0);
    Node& unit = Crowd().Child(0);
    const Bounds hole = pit.node().Get<Collider>().WorldBounds();
    Crowd().SetPosition({hole.Center().x, 0, hole.Center().z});
    game.Frames(2);
    EXPECT_EQ(Crowd().ChildCount(), 0);
    EXPECT_EQ(unit.Parent(), nullptr);
    EXPECT_TRUE(unit.IsActive());
    game.Wait(pit.downTime);
    EXPECT_FALSE(unit.IsActive());
    EXPECT_NEAR(unit.Position().y, pit.downHeigt, 0.01f);
}

class RaceTraps : public Traps {
protected:
    RaceTraps() {
        Node& root = scenes::NewRoot("Opponent");
        opponent = root.Add<OpponentData>();
        MultiplayerManager& race = *MultiplayerManager::Instance();
        race.opponentData = opponent;
        race.isOnMultiMode = true;
        Helpers::DestroyChildren(LevelManager::Instance()->node());  // Its gates would change the opponent too.
    }
    ~RaceTraps() override { MultiplayerManager::Instance()->isOnMultiMode = false; }

    void Ratio(float least, float most) {
        opponent->lostUnitTrapRatioMin = least;
        opponent->lostUnitTrapRatioMax = most;
    }
    static TrapBase& NewTrap() { return scenes::NewRoot("Trap").Add<TrapBase>(); }

    Handle<OpponentData> opponent;
};

TEST_F(RaceTraps, OnlyTheFirstHalfSecondOfKillsCostsTheOpponent) {
    Ratio(0.8f, 1);
    for (int round = 0; round < 5; ++round) {
        opponent->SetStartUnitOpp(50);
        TrapBase& trap = NewTrap();
        for (int i = 0; i < 12; ++i) trap.UpdateKilledHero(1);
        game.Wait(0.6);
        const int left = opponent->StartUnitOpp();
        EXPECT_GE(left, 50 - 12);
        EXPECT_LE(left, 50 - 9);
        trap.UpdateKilledHero(1);
        game.Wait(1);
        EXPECT_EQ(opponent->StartUnitOpp(), left);
        EXPECT_EQ(trap.killedHeroes, 13);
    }
}

TEST_F(RaceTraps, APassCostsOnlyWhenTheRatioIsAboveOne) {
    struct Case {
        float least, most;
        int fewest, most_lost;
    };
    for (const Case c : {Case{1.05f, 1.15f, 1, 10}, Case{0.8f, 1, 0, 0}}) {
        Ratio(c.least, c.most);
        for (int i = 0; i < 10; ++i) {
            opponent->SetStartUnitOpp(40);
            NewTrap().CheckWhenPlayerPassTrap();
            EXPECT_GE(40 - opponent->StartUnitOpp(), c.fewest);
            EXPECT_LE(40 - opponent->StartUnitOpp(), c.most_lost);
        }
    }
    // A trap that has killed judges no pass.
    Ratio(1.05f, 1.15f);
    opponent->SetStartUnitOpp(40);
    TrapBase& killer = NewTrap();
    killer.UpdateKilledHero(1);
    killer.CheckWhenPlayerPassTrap();
    EXPECT_EQ(opponent->StartUnitOpp(), 40);
}

TEST_F(RaceTraps, AnOpponentEmptiedByAKillLosesTheRaceButNotByAPass) {
    Ratio(1.05f, 1.15f);
    opponent->SetStartUnitOpp(1);
    NewTrap().CheckWhenPlayerPassTrap();
    EXPECT_EQ(opponent->StartUnitOpp(), 0);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::Starting);

    opponent->SetStartUnitOpp(3);
    GameManager::Instance()->ChangeState(GameState::Run);
    TrapBase& trap = NewTrap();
    for (int i = 0; i < 5; ++i) trap.UpdateKilledHero(1);
    game.Wait(0.6);
    EXPECT_EQ(opponent->StartUnitOpp(), 0);
    EXPECT_EQ(GameManager::Instance()->State(), GameState::WinMulti);
}

}  // namespace
}  // namespace throng
