/*
 * Decides how many enemies stand at an obstacle and what the gate behind it offers, at the moment
 * the first hero arrives, so that both follow the crowd's size. On start the gate is moved into
 * the slot after its obstacle. Later Population either returns the preset or rolls a number by the
 * type of road, and that number in turn sizes the gate's two options. The group's zone spawns that
 * many units; the tower's zone sets its garrison and sinking step.
 */
#include "runner/enemies/update_zone.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "runner/crowd/player_manager.h"
#include "runner/enemies/enemy_group.h"
#include "runner/enemies/tower.h"
#include "runner/gates/choice_claim_obstacle.h"
#include "runner/road/obstacle.h"
#include "runner/road/road_manager.h"

namespace throng {
namespace {

using KindOfChoice = ChoiceClaimObstacle::KindOfChoice;

constexpr float kReportAfter = 8;  ///< Seconds.

// Rounds down, so a share of 0.5 of 9 is 4 and a small number can give 0.
int Share(float least, float most, int of) {
    return static_cast<int>(std::floor(rng::Float(least, most) * static_cast<float>(of)));
}

ChoiceClaimObstacle* GateAt(const Node& obstacles, int index) {
    return index < obstacles.ChildCount() ? obstacles.Child(index).TryGet<ChoiceClaimObstacle>() : nullptr;
}

}  // namespace

void UpdateZone::OnStart() {
    if (!nextChoiceClaimObstacle) return;
    // Hand-made or not, the gate is rolled here and never by its own zone.
    nextChoiceClaimObstacle->obstacleComponent->isTutorial = true;
    Node& gate = nextChoiceClaimObstacle->node();
    Node& obstacle = thisObstacle->node();
    // The new parent comes first, because the sibling index counts among that parent's children.
    gate.SetParent(obstacle.Parent());
    gate.SetSiblingIndex(obstacle.SiblingIndex() + 1);
}

int UpdateZone::Population(Collider& other) {
    // A preset obstacle skips UpdateVariable and with it the roll of the gate, whose own values
    // stand.
    if (thisObstacle->isTutorial) return populationInTutorial;
    int population = 0;
    UpdateVariable(other, population);
    return population;
}

void UpdateZone::UpdateVariable(Collider&, int& variable) {
    variable = 0;
    const Node& obstacles = *thisObstacle->node().Parent();
    const Node& blocks = RoadManager::Instance()->node();
    // Two obstacles go to a block: numbers 2 and 3 give block 0, 4 and 5 give block 1. Below 2 the
    // result is negative, and the function leaves with a population of 0 and the gate unrolled.
    const int block = thisObstacle->numberOfObstaceInRoad() / 2 - 1;
    if (block < 0 || block >= blocks.ChildCount()) return;
    const Road* road = blocks.Child(block).TryGet<Road>();
    if (!road) return;
    log::Info("{}{}", NameOf(road->type), block);

    const int crowd = PlayerManager::Instance()->heroGroup->Count();
    switch (road->type) {
        case RoadType::Type70: variable = rng::Int(population.fixedLeast, population.fixedMost + 1); break;
        case RoadType::TypePlus: {
            int predicted = crowd;
            // The block's own two slots, 2 and 3 for block 1. Each gate found there predicts from
            // the result of the one before, so their order matters; a slot without a gate is
            // passed over.
            for (int index : {2 * block, 2 * block + 1}) {
                if (const ChoiceClaimObstacle* gate = GateAt(obstacles, index))
                    predicted = gate->GetBiggerPredictHeroNumber(predicted);
            }
            variable = Share(population.shareLeast, population.shareMost, predicted);
            break;
        }
        case RoadType::Type70150:
        case RoadType::Type150: variable = Share(population.shareLeast, population.shareMost, crowd); break;
    }
    // A share can round down to nothing, as 0.3 of a crowd of 3 does, and one enemy then stands
    // there.
    if (variable == 0) variable = 1;
    RandomNextChoiceClaim(variable);
}

void UpdateZone::RandomNextChoiceClaim(int _randomValue) {
    ChoiceClaimObstacle& gate = *nextChoiceClaimObstacle;
    gate.Option1Choice = gate.Option2Choice = KindOfChoice::plus;
    gate.option1Value = Share(population.gateLeast, population.gateMost, _randomValue);
    gate.option2Value = Share(population.gateLeast, population.gateMost, _randomValue);
    // Shares of a single enemy would mostly round down to nothing, so this case has fixed values.
    if (_randomValue == 1) {
        gate.option1Value = 2;
        gate.option2Value = 3;
    }
    // The two options must differ: 12 and 12 become 13 and 12.
    if (gate.option1Value == gate.option2Value) ++gate.option1Value;
    gate.DisplayInformation();
}

// ---- Groups.

void EnemyGroupUpdateZone::OnFirstHero(Collider& hero) {
    const int population = Population(hero);
    group->SpawnEnemyInGroup(population);
    StartRoutine(DelayUpdateKilledHero(population));
}

Routine EnemyGroupUpdateZone::DelayUpdateKilledHero(int _index) {
    // The report carries the number spawned, held by the routine through the wait, and not a count
    // of who is left.
    co_await Seconds(kReportAfter);
    trapBase->UpdateKilledHero(_index);
}

// ---- Towers.

void TowerUpdateZone::OnFirstHero(Collider& hero) {
    trapTower->numberEnemy = Population(hero);
    trapTower->UpdateNumber();
    // Ten enemies and a height of 4 give 0.4 for each loss. The garrison must be set before the
    // crowd touches the tower, whose exchange fixes its number of ticks at the start.
    tower->downIndex = trapTower->numberEnemy > 0 ? tower->towerHeigt / static_cast<float>(trapTower->numberEnemy) : 0;
    trapTower->UpdateKilledHero(trapTower->numberEnemy);
}

}  // namespace throng
