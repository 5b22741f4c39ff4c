// The enemies that stand on the road in groups, and the archers on a tower. Each is a red flip-book unit from the pool;
// its group decides the fight, and the unit only reports the contacts that make it.
#pragma once

#include "runner/flow/game_state.h"
#include "runner/units/unit_base.h"
#include "runner/units/unit_templates.h"

namespace throng {

class EnemyGroup;

class EnemyUnitBase : public UnitBase {
public:
    bool isTriggered = false;     ///< It has fought; a second contact is ignored.
    bool shouldReinform = false;  ///< Pulled toward its group's centre while true.
    float centripetalSpeed = 30;

    void FixedUpdateMe(EventName key, const std::any& payload) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    /// The idle state, and its flip-book.
    virtual void BeIdle() = 0;
    /// Whether a change of the game's state stops it where it stands.
    virtual bool StopsOn(GameState state) const = 0;

private:
    void StopWhenPlayerLose(EventName key, const std::any& payload);
};

class MeleeEnemy : public EnemyUnitBase {
public:
    enum class EnemyState { Idle, Run };

    const MeleeEnemyScriptTableObject* meleeEnemyScriptTableObject = &MeleeEnemyTemplate();
    EnemyState enemyState = EnemyState::Idle;

    void OnEnemyStateChange(EnemyState newState);
    void HandleIdleState();
    void HandleRunState();

protected:
    void BeIdle() override { OnEnemyStateChange(EnemyState::Idle); }
    bool StopsOn(GameState state) const override;
};

class RangedEnemy : public EnemyUnitBase {
public:
    enum class EnemyState { Idle, Fight, Run };

    const RangedEnemyScriptTableObject* rangedEnemyScriptTableObject = &RangedEnemyTemplate();
    EnemyState enemyState = EnemyState::Idle;

    void OnEnemyStateChange(EnemyState newState);
    void HandleIdleState();
    void HandleFightState();
    /// Draws and looses once, if it is only standing; any change of state cuts the shot short.
    void PlayShot();

protected:
    void BeIdle() override { OnEnemyStateChange(EnemyState::Idle); }
    bool StopsOn(GameState state) const override { return state == GameState::Lose; }
};

/// An archer on a tower's top: it only plays its flip-book.
class EnemyRangedTower : public UnitBase {
public:
    void OnStart() override;
};

}  // namespace throng
