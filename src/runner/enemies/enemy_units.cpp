/*
 * Moves pooled enemies between states, where a state picks the flip-book and decides whether the
 * unit is pulled to its parent's centre. The shared base resets a unit when it is enabled or
 * disabled and listens for changes of the game's state in between; the melee and ranged classes
 * supply the idle state and the game states that force it. A contact with a hero is handed to the
 * EnemyGroup on the parent node.
 */
#include "runner/enemies/enemy_units.h"

#include "runner/crowd/hero_sensor.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/enemies/enemy_group.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

constexpr Color kPureRed{1, 0, 0, 1};

}  // namespace

// ---- What both kinds share.

void EnemyUnitBase::OnEnable() {
    // A unit can come back from the pool with the flags and flip-book of its last use, so they are
    // reset here.
    UnitBase::OnEnable();
    isTriggered = false;
    shouldReinform = false;
    BeIdle();
    EventDispatcher::Instance().AddListener(EventName::OnAfterStateChanged, *this, &EnemyUnitBase::StopWhenPlayerLose);
}

void EnemyUnitBase::OnDisable() {
    UnitBase::OnDisable();
    BeIdle();
    // Pairs with the registration in OnEnable, so a disabled unit is no longer told of state
    // changes.
    EventDispatcher::Instance().RemoveListener(EventName::OnAfterStateChanged, *this,
                                               &EnemyUnitBase::StopWhenPlayerLose);
}

void EnemyUnitBase::FixedUpdateMe(EventName key, const std::any& payload) {
    UnitBase::FixedUpdateMe(key, payload);
    if (shouldReinform && node().Parent()) MoveToTarget(*node().Parent(), centripetalSpeed);
}

void EnemyUnitBase::OnCollisionEnter(const Collision& collision) {
    if (!IsHeroInPlay(collision.other)) return;
    auto* hero = collision.other.node().TryGet<HeroUnitBase>();
    auto* group = node().Parent() ? node().Parent()->TryGet<EnemyGroup>() : nullptr;
    if (hero && group) group->Meet(*this, *hero);
}

void EnemyUnitBase::StopWhenPlayerLose(EventName, const std::any& payload) {
    // The payload must hold a GameState, since any_cast throws on another type.
    if (node().IsActive() && StopsOn(std::any_cast<GameState>(payload))) BeIdle();
}

// ---- Melee.

void MeleeEnemy::OnEnemyStateChange(EnemyState newState) {
    enemyState = newState;
    switch (enemyState) {
        case EnemyState::Idle: return HandleIdleState();
        case EnemyState::Run: return HandleRunState();
    }
}

void MeleeEnemy::HandleIdleState() {
    currentMeshList = &meleeEnemyScriptTableObject->idleMeshList;
    shouldReinform = false;
}

void MeleeEnemy::HandleRunState() {
    currentMeshList = &meleeEnemyScriptTableObject->runMeshList;
    shouldReinform = true;
}

bool MeleeEnemy::StopsOn(GameState state) const {
    return state == GameState::Lose || state == GameState::LoseMulti;
}

// ---- Ranged.

void RangedEnemy::OnEnemyStateChange(EnemyState newState) {
    enemyState = newState;
    // PlayShot turns looping off; without this the next flip-book would play once and stop.
    isLoopingMesh = true;
    switch (enemyState) {
        case EnemyState::Idle: return HandleIdleState();
        case EnemyState::Fight:
        case EnemyState::Run: return HandleFightState();
    }
}

void RangedEnemy::HandleIdleState() {
    currentMeshList = &rangedEnemyScriptTableObject->idleMeshList;
    shouldReinform = false;
}

void RangedEnemy::HandleFightState() {
    currentMeshList = &rangedEnemyScriptTableObject->runMeshList;
    shouldReinform = true;
}

void RangedEnemy::PlayShot() {
    if (enemyState != EnemyState::Idle || !node().IsActive()) return;
    currentMeshList = &rangedEnemyScriptTableObject->attackMeshList;
    currentFrame = 0;
    isLoopingMesh = false;
    // The length of one pass: 12 meshes at 24 frames a second take half a second.
    const float seconds = static_cast<float>(currentMeshList->size()) / static_cast<float>(fps);
    After(seconds, [this] {
        // A run begun during the wait has put another list in place, and going idle now would
        // cancel it.
        if (enemyState == EnemyState::Idle && currentMeshList == &rangedEnemyScriptTableObject->attackMeshList) {
            OnEnemyStateChange(EnemyState::Idle);
        }
    });
}

// ---- On a tower.

void EnemyRangedTower::OnStart() {
    UnitBase::OnStart();
    // One material, made on the first call and shared by the archers after it.
    static const MaterialRef kRed = NewMaterial({.color = kPureRed, .gloss = 0.3f});
    rendererUnit->material = kRed;
}

}  // namespace throng
