// A group of enemies on the road, laid out on a hexagonal lattice once the crowd comes near. Its trigger starts the
// fight: both sides slide together and fall to contacts until one side is empty.
//
// Melee and ranged groups are twins; what tells them apart is the small table of FightRules.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"
#include "engine/time/tween.h"
#include "runner/traps/trap_base.h"
#include "runner/units/unit_group_base.h"

namespace throng {

class AllUnitsCanvas;
class EnemyUnitBase;
class HeroUnitBase;

/// Shrinks its node away, or tips it over, when its group is beaten.
class DisposeTween : public Component {
public:
    Vec3 tipDegrees{0};  ///< None: it shrinks to nothing.
    float seconds = 0.5f;

    void Play();
};

class EnemyGroup : public UnitGroupBase {
public:
    static constexpr float sq3 = 1.7320508f;

    struct FightRules {
        bool bothFall;             ///< A contact also takes the crowd unit, and the race's battle is fought this way.
        bool stopsSlideOnVictory;  ///< The crowd stops where it is once the last enemy falls.
    };

    Prefab enemyUnitBase;  ///< Its scale along x and z must agree.
    float HexSideMultiplier = 1;
    std::vector<Handle<DisposeTween>> disposeEffect;
    Handle<BoxCollider> trigger;  ///< Spans the road in front of the units; set again by each layout.
    Handle<AllUnitsCanvas> countCanvas;
    Prefab clashEffect;    ///< Where a unit of each side meets, now and then: a fight of hundreds would be all sparks.
    Vec3 countInFight{0};  ///< Where the count goes when the fight starts, clear of the crowd's.

    /// Lays `population` copies of `unit` on a spiral of the lattice, from the group's position, and appends them to
    /// `listUnit`. None changes nothing.
    void CreatHex(const Prefab& unit, std::vector<Handle<EnemyUnitBase>>& listUnit, int population);
    void SpawnEnemyInGroup(int population);
    void PlayDisposeEffect();

    /// A contact of one of its units with a crowd unit.
    void Meet(EnemyUnitBase& enemy, HeroUnitBase& hero);

    virtual const FightRules& Rules() const = 0;
    virtual std::vector<Handle<EnemyUnitBase>>& Placed() = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// The state its units take when the fight starts.
    virtual void Charge(EnemyUnitBase& unit) = 0;

private:
    void StartFight();
    void Judge();
    void PlaceTrigger();
    Routine delayVibra();

    Tween slideMover, slideCrowd, slideGroup;
    double lastClash = -1;
};

class MeleeEnemyGroup : public EnemyGroup {
public:
    std::vector<Handle<EnemyUnitBase>> meleeEnemies;

    const FightRules& Rules() const override;
    std::vector<Handle<EnemyUnitBase>>& Placed() override { return meleeEnemies; }

protected:
    void Charge(EnemyUnitBase& unit) override;
};

class RangedEnemyGroup : public EnemyGroup {
public:
    std::vector<Handle<EnemyUnitBase>> rangedEnemies;

    const FightRules& Rules() const override;
    std::vector<Handle<EnemyUnitBase>>& Placed() override { return rangedEnemies; }

protected:
    void Charge(EnemyUnitBase& unit) override;
};

/// The obstacles' own records of kills.
class TrapMeleeEnemy : public TrapBase {};
class TrapRangedEnemy : public TrapBase {};

}  // namespace throng
