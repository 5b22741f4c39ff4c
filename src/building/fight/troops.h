// The two crowds of the castle fight. Neither is steered unit by unit: each side has an invisible target that tweens
// through the fight, and every unit is pushed toward its side's target at each physics step. A crowd's units are
// exactly the children of its group, so a group's child count is the living count.
#pragma once

#include <any>
#include <vector>

#include "building/fight/fight_types.h"
#include "engine/physics/physics.h"
#include "engine/render/visuals.h"
#include "engine/scene/prefab.h"
#include "engine/time/tween.h"
#include "framework/events/event_name.h"

namespace throng::fight {

class FriendlyInforCanvas;
class MathNode;

/// A fight unit: a small body with a flip-book look, pushed toward `target` while it may move.
class UnitBase : public Component {
public:
    Handle<Node> target;
    float centripetalSpeed = 50;  ///< 200 once the unit has been disabled.
    bool isAllowToMove = false;
    bool isPreparetoDie = false;  ///< Already in a deadly contact.
    Handle<RigidBody> rigidBody;
    Prefab FXDiePrefab;
    Handle<MeshRenderer> look;
    const MeshList* idleBook = nullptr;
    const MeshList* runBook = nullptr;

    void MoveToTarget(const Node& _target, float _centripetalSpeed);
    void ResetUnit();
    virtual void FixedUpdateMe(EventName key, const std::any& payload);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate();

    int frame = 0;
    int stepsToNextFrame = 0;
};

class FriendlyUnit : public UnitBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// After a melee kill: go on, attack the castle, let the heroes fight alone, or end the attempt.
    static void CheckLoseWin();

private:
    void OnFightState(EventName key, const std::any& payload);
};

class EnemyUnit : public UnitBase, public IDamageable {
public:
    void TakeDamage(int dmg) override;
    void ChooseNewTarget();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFightState(EventName key, const std::any& payload);
    void OnMoveEnemy(EventName key, const std::any& payload);
};

class GroupUnit : public Component {
public:
    Prefab unit;
    int unitNumber = 30;

    virtual void SpawnInGroup(int population, Vec3 position);
    /// A point in the unit sphere, its x and z times 1.3, on the ground.
    static Vec3 CharacterPosition();
};

class GroupFriendlyUnit : public GroupUnit {
public:
    Handle<FriendlyInforCanvas> friendlyInforCanvas;

    void OnStart() override;
    void SpawnInGroup(int population, Vec3 position) override;

    void PlusUnit(int number, const Node* near = nullptr);
    void MinusUnit(int number);
    void MultiUnit(int number, const Node* near = nullptr);
    void DivideUnit(int number);
    void ChangeUnitNumber(KindOfMath kind, int number, const Node* near);
    void ChangeUnitNumberByNode(const MathNode& node);

private:
    Routine IEDelayPlus(int number, Handle<Node> near, bool hasNear);
};

class GroupEnemyUnit : public GroupUnit {
public:
    struct EnemyNumberRange {
        int min = 1;
        int max = 2;  ///< Exclusive.
    };
    std::vector<EnemyNumberRange> fist10LevelEnemyNumber;

    void OnStart() override;
    int CalculateEnemy(int _level) const;
};

/// Where a side's units are pushed; moved by tweens through the fight.
class TargetOfFriendly : public Component {
public:
    float groupFriendlyMoveDuration = 6;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFightState(EventName key, const std::any& payload);
    void Waypoint(int index);
    void GoToCastle();

    Tween path;
};

class TargetOfEnemy : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFightState(EventName key, const std::any& payload);
};

}  // namespace throng::fight
