// The stretch of road before an enemy obstacle. When the crowd enters it, the obstacle is sized from what the crowd
// could be by then, and the gate behind the obstacle is given numbers that win back part of the cost.
#pragma once

#include "runner/crowd/hero_sensor.h"

namespace throng {

class ChoiceClaimObstacle;
class EnemyGroup;
class Obstacle;
class Tower;
class TrapBase;
class TrapTower;

/// How an enemy on a generated road is sized, by the block before it.
struct EnemyPopulation {
    int fixedLeast = 0, fixedMost = 0;    ///< Units, both ends drawn: after an enemy.
    float shareLeast = 0, shareMost = 0;  ///< Of what the crowd could be by the obstacle: after gates or traps.
    float gateLeast = 0, gateMost = 0;    ///< Of the enemy: each addition of the gate behind it.
};

class UpdateZone : public HeroSensor {
public:
    EnemyPopulation population;
    Handle<Obstacle> thisObstacle;
    /// Built with the obstacle, and moved in behind it at start, so that each block keeps two obstacles.
    Handle<ChoiceClaimObstacle> nextChoiceClaimObstacle;
    int populationInTutorial = 1;  ///< The fixed size on a hand-made road.

    /// The size for a generated road, from the block before the obstacle's; 0 if there is none. Also sets the gate.
    void UpdateVariable(Collider& other, int& variable);
    /// Two additions, each a share of `_randomValue` (60 to 80 %), that never show the same number.
    void RandomNextChoiceClaim(int _randomValue);

    void OnStart() override;

protected:
    /// On a hand-made road the size is preset and the gate keeps its numbers.
    int Population(Collider& other);
};

/// Melee and ranged groups size themselves alike.
class EnemyGroupUpdateZone : public UpdateZone {
public:
    Handle<EnemyGroup> group;
    Handle<TrapBase> trapBase;

    /// Reports the population as kills after a while, whatever the fight did.
    Routine DelayUpdateKilledHero(int _index);

private:
    void OnFirstHero(Collider& hero) override;
};

class MeleeEnemyUpdateZone : public EnemyGroupUpdateZone {};
class RangedEnemyUpdateZone : public EnemyGroupUpdateZone {};

class TowerUpdateZone : public UpdateZone {
public:
    Handle<TrapTower> trapTower;
    Handle<Tower> tower;

private:
    void OnFirstHero(Collider& hero) override;
};

}  // namespace throng
