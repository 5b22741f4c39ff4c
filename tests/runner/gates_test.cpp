// The math gate, the core of the game, on a hand-made road: each option on either side, with its rounding, a gate
// that empties the crowd, a gate of one option, and the race opponent's pass with its chance forced either way. And
// how a generated road's gates are rolled: the first row of the roll table that fits the gate deals its numbers.
#include "engine/scene/scenes.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/gates/choice_claim_obstacle.h"
#include "runner/gates/gate_rolls.h"
#include "runner/road/catalogue.h"
#include "runner/road/level_manager.h"
#include "runner/road/obstacle.h"
#include "support/play_test.h"

namespace throng {
namespace {

using Kind = ChoiceClaimObstacle::KindOfChoice;

constexpr float kGateZ = 15;
constexpr float kLeft = -1.5f, kRight = 1.5f;

struct Option {
    Kind kind;
    int value;
};

class Gates : public PlayTest {
protected:
    Gates() { GoHome(); }

    /// A fresh crowd of `crowd` at the start, and nothing on the road but this gate, with the numbers given.
    ChoiceClaimObstacle& OnlyGate(int crowd, Option left, Option right, bool oneOption = false) {
        VariableSystem::index_Start_Player.Set(crowd);
        GameManager::Instance()->ChangeState(GameState::Starting);
        game.Frames(2);
        Helpers::DestroyChildren(LevelManager::Instance()->node());
        Node& root = Instantiate(PieceNamed("gate").AsPrefab(), &TrapManager::Instance()->node(), {0, 0, kGateZ});
        root.Get<Obstacle>().isTutorial = true;  // it keeps these numbers
        auto& gate = root.Get<ChoiceClaimObstacle>();
        std::tie(gate.Option1Choice, gate.option1Value) = std::pair(left.kind, left.value);
        std::tie(gate.Option2Choice, gate.option2Value) = std::pair(right.kind, right.value);
        gate.isOneOptionOnly = oneOption;
        game.Frames(2);
        return gate;
    }
    /// Runs through the gate on that side of the road, and lets the crowd settle.
    void PassAt(float x) {
        Crowd().node().SetLocalPosition({x, 0, 0});
        GameManager::Instance()->ChangeState(GameState::Run);
        ASSERT_TRUE(game.RunUntil([] { return Crowd().node().Position().z > kGateZ + 2 || IsLost(); }, 10));
        game.Wait(1);
    }

    static HeroGroup& Crowd() { return *PlayerManager::Instance()->heroGroup; }
    static bool IsLost() { return GameManager::Instance()->State() == GameState::Lose; }
};

TEST_F(Gates, EachOptionChangesTheCrowdOnItsSideWithItsRounding) {
    struct Case {
        Option option;
        int crowd, expected;
    };
    const Option other{Kind::plus, 100};  // on the side not taken
    for (const Case c : {Case{{Kind::plus, 10}, 5, 15},
                         {{Kind::multi, 3}, 5, 15},
                         {{Kind::minus, 3}, 5, 2},
                         {{Kind::divine, 2}, 5, 2},  // the whole part of the quotient
                         {{Kind::divine, 3}, 8, 2},
                         {{Kind::divine, 1}, 5, 5}}) {
        for (const bool left : {true, false}) {
            SCOPED_TRACE(fmt::format("{}{} on {} at the {}",
                                     ChoiceClaimObstacle::kSigns[static_cast<size_t>(c.option.kind)], c.option.value,
                                     c.crowd, left ? "left" : "right"));
            OnlyGate(c.crowd, left ? c.option : other, left ? other : c.option);
            PassAt(left ? kLeft : kRight);
            EXPECT_EQ(Crowd().Count(), c.expected);
            EXPECT_EQ(GameManager::Instance()->State(), GameState::Run);
        }
    }
}

TEST_F(Gates, AGateThatEmptiesTheCrowdLosesTheLevelOnce) {
    for (const Option emptying : {Option{Kind::minus, 9}, Option{Kind::divine, 0}}) {
        OnlyGate(5, emptying, {Kind::plus, 100});
        PassAt(kLeft);
        EXPECT_EQ(Crowd().Count(), 0);
        EXPECT_TRUE(IsLost());
        game.Wait(6);  // to the fail popup: nothing ends the level again
        EXPECT_TRUE(IsLost());
    }
}

// Its one portal stands on the left half; a crowd at the middle, which a gate of two would count on the right, takes
// it.
TEST_F(Gates, AGateOfOneOptionAppliesItWhereverItIsMet) {
    for (const float x : {kLeft, 0.0f}) {
        OnlyGate(4, {Kind::multi, 2}, {Kind::minus, 3}, true);
        PassAt(x);
        EXPECT_EQ(Crowd().Count(), 8);
    }
}

TEST_F(Gates, TheRaceOpponentTakesTheBetterOptionByItsChance) {
    struct Case {
        float chance;  ///< Percent, both ends of its range.
        Option left, right;
        int opponent, expected;
    };
    for (const Case c : {Case{100, {Kind::plus, 10}, {Kind::multi, 2}, 5, 15},
                         {0, {Kind::plus, 10}, {Kind::multi, 2}, 5, 10},
                         {100, {Kind::minus, 2}, {Kind::divine, 2}, 8, 6},
                         {0, {Kind::minus, 2}, {Kind::divine, 2}, 8, 4},
                         {100, {Kind::plus, 5}, {Kind::multi, 2}, 5, 10},  // equal results take the right
                         {0, {Kind::plus, 5}, {Kind::multi, 2}, 5, 10}}) {
        SCOPED_TRACE(fmt::format("chance {}, opponent {}, expected {}", c.chance, c.opponent, c.expected));
        OnlyGate(3, c.left, c.right);
        OpponentData& opponent = scenes::NewRoot("Opponent").Add<OpponentData>();
        opponent.probBetterPlusGateMin = opponent.probBetterPlusGateMax = c.chance;
        opponent.SetStartUnitOpp(c.opponent);
        MultiplayerManager& race = *MultiplayerManager::Instance();
        race.opponentData = opponent;
        race.isOnMultiMode = true;
        PassAt(kLeft);
        EXPECT_EQ(opponent.StartUnitOpp(), c.expected);
        race.isOnMultiMode = false;
    }
}

TEST(GateRolls, TheFirstFittingRowDealsTheNumbers) {
    struct Case {
        gates::Situation gate;
        gates::Range plus;
        std::optional<gates::Range> multi;
    };
    const Case cases[] = {
        {{.first = true, .race = true, .place = 0, .crowd = 200}, {40, 50}, {}},
        {{.first = true, .race = true, .place = 2, .crowd = 10}, {40, 50}, {}},
        {{.race = true, .place = 2, .crowd = 200}, {20, 50}, {}},
        {{.secondOfBlock = true, .place = 3, .crowd = 10}, {20, 50}, {}},
        {{.first = true, .place = 4, .crowd = 51}, {20, 50}, gates::Range{2, 2}},
        {{.first = true, .secondOfBlock = true, .place = 5, .crowd = 51}, {20, 50}, gates::Range{2, 2}},
        {{.first = true, .secondOfBlock = true, .place = 5, .crowd = 50}, {20, 60}, gates::Range{2, 3}},
        {{.first = true, .place = 0, .crowd = 50}, {40, 100}, gates::Range{3, 5}},
        {{.race = true, .secondOfBlock = true, .place = 5, .crowd = 10}, {5, 20}, {}},
        {{.place = 4, .crowd = 151}, {5, 20}, {}},
        {{.place = 4, .crowd = 150}, {5, 90}, {}},
        {{.place = 4, .crowd = 100}, {20, 100}, gates::Range{2, 2}},
        {{.place = 4, .crowd = 50}, {50, 150}, gates::Range{2, 4}},
        {{.place = 0, .crowd = 0}, {50, 150}, gates::Range{2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.gate.first << " race " << c.gate.race << " second "
                                        << c.gate.secondOfBlock << " place " << c.gate.place << " crowd "
                                        << c.gate.crowd);
        const gates::Roll& roll = gates::RollFor(c.gate);
        EXPECT_EQ(roll.plus.least, c.plus.least);
        EXPECT_EQ(roll.plus.most, c.plus.most);
        ASSERT_EQ(roll.multi.has_value(), c.multi.has_value());
        if (c.multi) {
            EXPECT_EQ(roll.multi->least, c.multi->least);
            EXPECT_EQ(roll.multi->most, c.multi->most);
        }
    }
}

}  // namespace
}  // namespace throng
