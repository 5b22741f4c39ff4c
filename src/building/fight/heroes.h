// The bought heroes of the castle fight and Vader's cannons. Fighters run with the crowd, stop at the first enemy they
// touch and sweep enemies away with blows timed by their attack clip; with the enemy gone they go for the castle.
// Cannons stop as soon as an enemy or the castle enters their fire zone and shoot homing shells. Enemies that press
// on a fighter are used up and wound it; the castle's arrows wound it in the castle phase.
#pragma once

#include <any>
#include <vector>

#include "building/fight/fight_types.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"
#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/events/event_name.h"
#include "runner/endgames/boss/boss.h"

namespace throng::fight {

class EnemyUnit;

class HeroHealthCanvas : public Component {
public:
    Handle<ui::Slider> healthSlider;

    void SetMaxValueHealthSlider(float value);
    void UpdateSider(float health);
    void OnLateFrame() override;
};

class Hero : public Component, public IDamageable {
public:
    int damage = 1;
    float health = 20;
    float centripetalSpeed = 150;
    bool isAllowToMove = false;
    Handle<Node> targetToMove;
    Handle<Node> targetToKill;
    bool isAllowToBeDamaged = true;
    std::vector<Handle<EnemyUnit>> targetedEnemies;
    float rotationSpeed = 8;
    Vec3 spawnPos{0};
    int level = 1;
    float healthPerlevel = 4;
    Handle<BossAnamationControl> heroAnimationControl;
    Handle<RigidBody> heroRigidbody;
    Handle<Collider> heroCollider;
    Handle<AudioSource> heroAudiosource;
    AudioClip fightAudiolcip{"hero_attack"}, dieAudiolcip{"hero_die"}, winAudiolcip{"hero_laugh"};
    Handle<Node> fightFx;
    Prefab spawnFX;
    Handle<HeroHealthCanvas> heroHealthCanvas;

    virtual void SetupHero(int _level);
    void TakeDamage(int dmg) override;
    /// From the attack clip, at the moment of the blow.
    virtual void AreaDamage();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

protected:
    virtual void ChangeState(EventName key, const std::any& payload);
    virtual void OnTouch(Collider& other);
    void FixedUpdateMe(EventName key, const std::any& payload);
    void MoveToTarget(const Node& target, float speed);
    /// Stops, braces against the crowds and faces what it hits.
    void Engage(Handle<Node> foe);
    FightState State() const;

private:
    Routine IEDelayRun();
    Routine IEDelayLaugh();

    float _timer = 0;
    Vec3 _direct{0};
};

class Cannon : public Hero {
public:
    Prefab projectile;
    Handle<Node> firePos;
    Handle<SphereCollider> fireZone;
    Handle<Node> dieFx;
    float range = 4;
    float rangePerLevel = 0.3f;

    void SetupHero(int _level) override;
    void TakeDamage(int dmg) override;
    void AreaDamage() override;
    void FireZoneOnTriggerEnter(Collider& other);

protected:
    void ChangeState(EventName key, const std::any& payload) override;
    void OnTouch(Collider& other) override;

private:
    void AlignSpeed();
};

/// The cannon's fire zone, a trigger sphere on a child of its own.
class FireZone : public Component {
public:
    Handle<Cannon> cannon;
    Handle<SphereCollider> sphereCollider;

    void SetFireRange(float radius) { sphereCollider->radius = radius; }
    void OnTriggerEnter(Collider& other) override;
};

/// A homing shell or arrow.
class Projectile : public Component {
public:
    Handle<Node> target;
    float speed = 10;
    Vec3 lastDestPos{0};
    Prefab destroyFX;

    virtual void DestroyProjectile();
    void OnEnable() override;
    void OnFrame() override;

private:
    bool hasAim = false;
    unsigned aimedLife = 0;
};

class HeroesManager : public Singleton<HeroesManager> {
public:
    Prefab heroKnight, heroVader, heroCannon;
    std::vector<Handle<Hero>> aliveHeroes;

    void SpawnHero();
    void SpawnCannon(const Hero& heroVader);
    bool IsThereAnyHeroLeft() const { return !aliveHeroes.empty(); }
    Hero* GetRandomHero(EnemyUnit& enemy);
    Hero* GetHeroWithIndex(int index) const;
    void KillHero(Hero& hero);
    /// Cannons that a Vader of this level brings.
    static int CannonsFor(int level);

private:
    Routine IEDelayRestart();
};

}  // namespace throng::fight
