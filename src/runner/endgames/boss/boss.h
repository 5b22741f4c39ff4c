// The boss: the end-game of levels 3 and 6 of every six. The crowd halts before the arena while the bonus meter runs;
// then the boss walks at it, and while any unit touches it its health drains. Each blow of its attack kills the
// units nearest to it. At no health it falls and the level is won; a crowd too small to take a blow is wiped out.
//
// The state machine drives the fight's start; the boss's attack clip drives its blows through an event.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/prefab.h"
#include "engine/time/animator.h"
#include "engine/time/routine.h"
#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "runner/crowd/hero_sensor.h"

namespace throng {

class GameManager;
class Music;
class PlayerManager;
class Vibration;

/// Sends the triggers of a boss's, a hero's or a cannon's clips, and remembers the last.
class BossAnamationControl : public Component {
public:
    enum class AnimationStatus { isRunning, isAttacking, isDying, isDancing, isIdling };

    Handle<Animator> bossAnimator;
    AnimationStatus status = AnimationStatus::isIdling;

    void TriggerRun() { Send("TriggerRun", AnimationStatus::isRunning); }
    void TriggerAttack() { Send("TriggerAttack", AnimationStatus::isAttacking); }
    void TriggerDie() { Send("TriggerDie", AnimationStatus::isDying); }
    void TriggerDance() { Send("TriggerDance", AnimationStatus::isDancing); }
    void TriggerIdle() { Send("TriggerIdle", AnimationStatus::isIdling); }
    void AnimatorSpeedAlign(float speed) { bossAnimator->speed = speed; }

private:
    void Send(std::string_view trigger, AnimationStatus newStatus);
};

/// A set of armour: each piece is optional.
struct BossItemScriptTableObject {
    Prefab chestItem, helmetItem, shoulderLeftItem, shoulderRightItem, weaponLeftItem, weaponRightItem;
};

class Boss : public Component {
public:
    bool isTriggered = false;  ///< The crowd has reached it.
    bool isDeath = false;
    int isSurroundedBy = 0;       ///< Crowd units touching it now.
    float health = 100;           ///< Also the bar's maximum.
    float healthSpeedDrain = 10;  ///< Per second while at least one unit touches it, however many.
    int damagePerHit = 5;         ///< Units killed by one blow.
    float walkSeconds = 12;       ///< To where the crowd stood when the fight began.

    Handle<BossAnamationControl> bossAnamationControl;
    BossItemScriptTableObject bossItemScriptTableObject;  ///< Worn in this level.
    std::vector<BossItemScriptTableObject> bossItemList;
    Handle<Node> chestSlot, helmetSlot, shoulderLeftSlot, shoulderRightSlot, weaponLeftSlot, weaponRightSlot;
    Handle<ui::Slider> sliderBoss;
    Handle<Node> fxFight;
    Handle<AudioSource> audioSource;
    AudioClip bossAtkSound{"boss_attack"}, bossDieSound{"boss_die"}, fightMusic{"music_boss"};

    /// From the state machine, 0.7 s after the bonus meter.
    void StartBossFight();
    /// From the attack clip, at the moment of each blow.
    void AreaDamage();
    /// Dresses it in a set drawn from the list.
    void LoadBossItem();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void Die();
    /// The crowd is wiped out: the advert, then the boss-lose popup. No state changes.
    Routine DelayTime();

    Handle<GameManager> gameManager;
    Handle<Music> music;
    Handle<PlayerManager> playerManager;
    Handle<Vibration> vibration;
};

/// On a weapon: a unit that it strikes dies.
class WeaponCollision : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

class BossZone : public Singleton<BossZone> {
public:
    Handle<Boss> boss;
    bool isTriggered = false;
    Handle<Node> gate;  ///< Before the arena; it goes when the fight starts.
    std::vector<Prefab> castleList;
    Handle<Node> castlePos;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace throng
