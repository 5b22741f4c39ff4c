/*
 * Drives the player's bought fighters through the castle fight by reacting to fight state changes,
 * physics contacts and blows. HeroesManager builds the fighters and registers them in aliveHeroes;
 * while enabled they listen on the event bus, run under physics forces and stop to attack on
 * contact. A blow recycles enemy nodes into their pool or hurts the castle, and a hit that leaves
 * no enemy moves the shared fight state on to the castle phase. A fallen fighter leaves the
 * roster, and emptying the roster starts the delayed reset of the round. SetupHero belongs right
 * after instantiation, before health and level are read.
 */
#include "building/fight/heroes.h"

#include <algorithm>

#include "building/fight/castle.h"
#include "building/fight/fight_manager.h"
#include "building/fight/troops.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/player_prefs.h"

namespace throng::fight {
namespace {

using Status = BossAnamationControl::AnimationStatus;

constexpr float kDamageWindow = 0.2f;  ///< Seconds between two accepted hits.
constexpr float kHeavy = 10000;        ///< Crowds cannot push a fighter that fights.
constexpr float kRunDelay = 1;
constexpr float kLaughDelay = 1;
constexpr float kRestartDelay = 4;   ///< From the last fighter's fall to the end of the attempt.
constexpr float kCastleReach2 = 16;  ///< Squared: a blow reaches the castle from 4 units.
constexpr float kBarSeconds = 0.3f;
constexpr int kShotDamage = 5;
constexpr Vec3 kAimRise{0, 1, 0};
constexpr Vec3 kRunAhead{0, 0, 2};

EventDispatcher& Bus() {
    return EventDispatcher::Instance();
}

// Reads as Starting while there is no manager, so callers can compare states without a null check.
FightState CurrentState() {
    auto manager = FightManager::Instance();
    return manager ? manager->State() : FightState::Starting;
}

void SetState(FightState state) {
    FightManager::Instance()->SetState(state);
}

int EnemiesLeft() {
    auto enemies = EnemyManager::Instance();
    return enemies ? enemies->NumberEnemy() : 0;
}

int FriendliesLeft() {
    auto player = PlayerManager::Instance();
    return player ? player->numberFrienly() : 0;
}

Node* RandomEnemy() {
    auto enemies = EnemyManager::Instance();
    if (!enemies || !enemies->groupEnemyUnit) return nullptr;
    Node& group = enemies->groupEnemyUnit->node();
    if (group.ChildCount() == 0) return nullptr;
    // The upper bound is exclusive: with 3 children the index is 0, 1 or 2.
    return &group.Child(rng::Int(0, group.ChildCount()));
}

void PlayOn(const Handle<AudioSource>& source, const AudioClip& clip) {
    auto music = Music::Instance();
    if (music && source) music->PlaySound(*source, clip);
}

/// The cleared enemy sends everyone standing to the castle, unless the fight is already decided.
void GoForCastleIfCleared() {
    const FightState now = CurrentState();
    // Several hits can find the field empty in one fight, so the state is compared first;
    // otherwise the castle phase would be entered again or a decided fight reopened.
    if (EnemiesLeft() == 0 && now != FightState::UnitAttackCastle && now != FightState::Lose &&
        now != FightState::Win) {
        SetState(FightState::UnitAttackCastle);
    }
}

}  // namespace

// ---- The health bar.

void HeroHealthCanvas::SetMaxValueHealthSlider(float value) {
    healthSlider->maxValue = value;
    healthSlider->SetValue(value);
}

void HeroHealthCanvas::UpdateSider(float health) {
    // The tween starts from what the bar shows, so a hit during a running tween continues from the
    // visible spot. The lambda holds its own handle and tests it, because the slider may be gone
    // before the tween ends.
    tween::Value(*this, healthSlider->Value(), health, kBarSeconds, [slider = healthSlider](float value) {
        if (slider) slider->SetValue(value);
    }).SetEase(Ease::Linear);
}

void HeroHealthCanvas::OnLateFrame() {
    node().SetRotation(Euler({45, 0, 0}));
}

// ---- A fighter.

void Hero::SetupHero(int _level) {
    // Each level is worth one point of damage, which is also the number of enemies a fighter's
    // blow sweeps away.
    level = damage = _level;
    // Adds to the value already in the field: with the defaults, level 3 gives 20 + 4 * 2 = 28. A
    // second call on the same hero would add the bonus again.
    health += healthPerlevel * static_cast<float>(_level - 1);
    if (heroHealthCanvas) heroHealthCanvas->SetMaxValueHealthSlider(health);
}

void Hero::OnStart() {
    node().SetPosition(spawnPos);
    targetToMove = PlayerManager::Instance()->targetOfFriendlyUnit;
    // The flag is stored by node name, so fighters with the same name share it. A missing key
    // counts as true, and the flag is cleared only once the effect has been spawned.
    const std::string key = node().name + "isfirsttimeunlock";
    if (spawnFX && JRPlayerPrefs::GetBool(key, true)) {
        Instantiate(spawnFX, &node());
        JRPlayerPrefs::SetBool(key, false);
    }
}

void Hero::OnEnable() {
    // ChangeState is virtual, so on a cannon this registration reaches Cannon's override.
    // OnDisable has to remove the same pairs.
    Bus().AddListener(EventName::OnBeforeFightStateChange, *this, &Hero::ChangeState);
    Bus().AddListener(EventName::OnFixedUpdate, *this, &Hero::FixedUpdateMe);
}

void Hero::OnDisable() {
    Bus().RemoveListener(EventName::OnBeforeFightStateChange, *this, &Hero::ChangeState);
    Bus().RemoveListener(EventName::OnFixedUpdate, *this, &Hero::FixedUpdateMe);
}

FightState Hero::State() const {
    return CurrentState();
}

void Hero::FixedUpdateMe(EventName, const std::any&) {
    if (targetToKill && targetToKill->IsActive()) {
        Vec3 toward = targetToKill->Position() - node().Position();
        // Height is dropped so that the fighter turns about the vertical and does not lean toward
        // its target.
        toward.y = 0;
        if (glm::dot(toward, toward) > 0.0001f) {
            // The share of the remaining turn made in this step: at rotationSpeed 8, a step of
            // 0.02 s would give 0.16. The cap at 1 prevents turning past the target.
            const float share = std::min(clock::kStep * rotationSpeed, 1.0f);
            node().SetRotation(glm::slerp(node().Rotation(), LookRotation(toward), share));
        }
    }
    // The timer keeps its own beat and is not restarted by a hit: one accepted at 0.15 s closes
    // the window only until the beat at 0.2 s.
    _timer += clock::kStep;
    if (_timer >= kDamageWindow) {
        isAllowToBeDamaged = true;
        _timer = 0;
    }
    if (targetToMove && isAllowToMove) MoveToTarget(*targetToMove, centripetalSpeed);
}

void Hero::MoveToTarget(const Node& target, float speed) {
    const Vec3 gap = target.Position() + kRunAhead - node().Position();
    const float distance = glm::length(gap);
    // Normalised so that the push is equally strong at any distance; the test avoids dividing by
    // zero at the aim point.
    const Vec3 direction = distance > 0.00001f ? gap / distance : Vec3(0);
    _direct = direction;
    heroRigidbody->AddForce(direction * speed);
    // With something to kill, FixedUpdateMe owns the rotation. Very close to the aim point the
    // direction is too unsteady to face.
    if (!targetToKill && distance > 0.1f) node().SetRotation(LookRotation(Vec3(direction.x, 0, direction.z)));
}

Routine Hero::IEDelayRun() {
    co_await Seconds(kRunDelay);
    // The state may have moved on during the wait, and a late start would set a fighter running in
    // the wrong phase.
    if (State() != FightState::Run) co_return;
    heroAnimationControl->TriggerRun();
    isAllowToMove = true;
}

Routine Hero::IEDelayLaugh() {
    co_await Seconds(kLaughDelay);
    PlayOn(heroAudiosource, winAudiolcip);
}

void Hero::ChangeState(EventName, const std::any& payload) {
    switch (std::any_cast<FightState>(payload)) {
        case FightState::Run: StartRoutine(IEDelayRun()); break;
        case FightState::UnitAttackCastle:
            // A fallen fighter can still be listening; without this check it would get up and run.
            if (health <= 0) break;
            isAllowToMove = true;
            if (fightFx) fightFx->SetActive(false);
            heroAnimationControl->TriggerRun();
            // Undoes the weight set by Engage, under which the running force would hardly move the
            // body.
            heroRigidbody->mass = 1;
            // Makes the fighter face the common goal, and replaces the last enemy it aimed at.
            targetToKill = PlayerManager::Instance()->targetOfFriendlyUnit;
            break;
        case FightState::Win:
            isAllowToMove = false;
            if (health > 0) heroAnimationControl->TriggerDance();
            StartRoutine(IEDelayLaugh());
            break;
        default: break;
    }
}

void Hero::Engage(Handle<Node> foe) {
    isAllowToMove = false;
    heroAnimationControl->TriggerAttack();
    heroRigidbody->mass = kHeavy;
    // Ending the push leaves the speed already gained, so it is cleared by hand.
    heroRigidbody->velocity = Vec3(0);
    targetToKill = foe;
}

void Hero::OnTriggerEnter(Collider& other) {
    // Tested ahead of the virtual OnTouch, so the check covers the cannon's override too.
    if (health <= 0) return;
    OnTouch(other);
}

void Hero::OnTouch(Collider& other) {
    if (other.HasTag(kTagCastle)) {
        if (State() == FightState::Win) return;
        Engage(other.node());
    } else if (other.HasTag(kTagEnemy)) {
        // Opens the damage window at once, so the first enemy to press on the fighter need not
        // wait for the timer.
        isAllowToBeDamaged = true;
        // The foe to face is drawn from the whole group and need not be the one touched. With none
        // left the handle is empty and the fighter keeps its rotation.
        Node* foe = RandomEnemy();
        Engage(foe ? Handle<Node>(*foe) : Handle<Node>());
        if (fightFx) fightFx->SetActive(true);
        // From now on enemy units bump into it, and are used up against it.
        if (heroCollider) heroCollider->isTrigger = false;
    }
}

void Hero::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag(kTagEnemy)) return;
    if (State() != FightState::HeroFight && FriendliesLeft() == 0) SetState(FightState::HeroFight);
}

void Hero::OnCollisionStay(const Collision& collision) {
    if (!collision.other.HasTag(kTagEnemy) || !isAllowToBeDamaged) return;
    Node& enemy = collision.other.node();
    // An enemy already recycled may still be reported in a contact; skipping it prevents a second
    // recycle.
    if (!enemy.IsActive()) return;
    // The enemy is used up before TakeDamage decides, so it goes even when the current state makes
    // the fighter immune.
    pool::Recycle(enemy);
    TakeDamage(1);
    GoForCastleIfCleared();
}

void Hero::TakeDamage(int dmg) {
    const FightState now = State();
    if (now == FightState::Win || now == FightState::Lose) return;
    // While the crowd still stands in the unit fight, fighters lose no health, and the damage
    // window stays open.
    if (FriendliesLeft() > 0 && now == FightState::UnitFight) return;
    // A fallen fighter is not felled again.
    if (!isAllowToBeDamaged || health <= 0) return;
    health -= static_cast<float>(dmg);
    if (heroHealthCanvas) heroHealthCanvas->UpdateSider(health);
    isAllowToBeDamaged = false;
    if (health > 0) return;
    if (heroCollider) heroCollider->SetEnabled(false);
    isAllowToMove = false;
    heroAnimationControl->TriggerDie();
    // The fallen fighter must leave the roster before its pursuers choose again, or GetRandomHero
    // could hand it out once more.
    HeroesManager::Instance()->KillHero(*this);
    // The list is moved out of the member first, so the loop is unaffected if choosing a target
    // adds entries to it.
    for (auto& enemy : std::exchange(targetedEnemies, {})) {
        if (enemy && enemy->node().IsActive()) enemy->ChooseNewTarget();
    }
    PlayOn(heroAudiosource, dieAudiolcip);
    if (fightFx) fightFx->SetActive(false);
}

void Hero::AreaDamage() {
    if (health <= 0) return;
    const FightState now = State();
    if (now == FightState::UnitAttackCastle) {
        auto castle = Castle::Instance();
        if (!castle) return;
        const Vec3 gap = castle->node().Position() - node().Position();
        // Out of reach, the blow has no effect and no sound: a gap of 5 units gives 25, which is
        // above 16.
        if (glm::dot(gap, gap) > kCastleReach2) return;
        castle->TakeDamage(damage);
    } else if (now == FightState::UnitFight || now == FightState::HeroFight) {
        Node* chosen = RandomEnemy();
        if (!chosen) return;
        targetToKill = *chosen;
        std::vector<Node*> enemies = EnemyManager::Instance()->ListEnemy();
        const Vec3 at = chosen->Position();
        // Orders the enemies by squared distance from the chosen one, so the blow clears a cluster
        // around it and not scattered single units.
        std::ranges::stable_sort(enemies, {}, [at](const Node* enemy) {
            const Vec3 gap = enemy->Position() - at;
            return glm::dot(gap, gap);
        });
        // Limited by the enemies present: damage 3 against 2 enemies recycles 2.
        const int hits = std::min(damage, static_cast<int>(enemies.size()));
        for (int i = 0; i < hits; ++i) pool::Recycle(*enemies[static_cast<size_t>(i)]);
        GoForCastleIfCleared();
    } else {
        return;
    }
    PlayOn(heroAudiosource, fightAudiolcip);
}

// ---- A cannon.

void Cannon::SetupHero(int _level) {
    Hero::SetupHero(_level);
    // With the defaults, level 3 gives 4 + 0.3 * 2 = 4.6 units, which becomes the radius of the
    // trigger sphere.
    range += rangePerLevel * static_cast<float>(_level - 1);
    if (fireZone) fireZone->radius = range;
}

void Cannon::AlignSpeed() {
    const bool attacking = heroAnimationControl->status == Status::isAttacking;
    // Shots are timed by the attack clip, so playing it at the level's speed makes a level 3
    // cannon fire three times as fast. Callers align after triggering an animation, since this
    // reads the resulting status.
    heroAnimationControl->AnimatorSpeedAlign(attacking ? static_cast<float>(level) : 1);
}

void Cannon::ChangeState(EventName key, const std::any& payload) {
    Hero::ChangeState(key, payload);
    AlignSpeed();
}

void Cannon::OnTouch(Collider& other) {
    Hero::OnTouch(other);
    AlignSpeed();
}

void Cannon::TakeDamage(int dmg) {
    // The base may ignore the hit, so health is compared before and after; the effect starts on
    // the hit that fells the cannon.
    const bool wasStanding = health > 0;
    Hero::TakeDamage(dmg);
    if (wasStanding && health <= 0 && dieFx) dieFx->SetActive(true);
}

void Cannon::AreaDamage() {
    if (health <= 0) return;
    // Enemies come first; the castle is shot at only when none is left and the attack animation is
    // on.
    if (Node* enemy = RandomEnemy()) {
        targetToKill = *enemy;
    } else if (heroAnimationControl->status == Status::isAttacking && Castle::Instance()) {
        targetToKill = Castle::Instance()->node();
    } else {
        return;
    }
    if (!projectile || !firePos) return;
    Node& shell = pool::Spawn(projectile, nullptr, firePos->Position());
    shell.Get<Projectile>().target = targetToKill;
    PlayOn(heroAudiosource, fightAudiolcip);
}

void Cannon::FireZoneOnTriggerEnter(Collider& other) {
    if (health <= 0 || !(other.HasTag(kTagEnemy) || other.HasTag(kTagCastle))) return;
    // A cannon already attacking ignores further arrivals, so a crowd entering the zone does not
    // restart its clip.
    if (State() == FightState::Win || heroAnimationControl->status == Status::isAttacking) return;
    heroAnimationControl->TriggerAttack();
    isAllowToMove = false;
    heroRigidbody->mass = kHeavy;
    heroRigidbody->velocity = Vec3(0);
    AlignSpeed();
}

void FireZone::OnTriggerEnter(Collider& other) {
    if (cannon) cannon->FireZoneOnTriggerEnter(other);
}

// ---- Shells and arrows.

void Projectile::OnEnable() {
    // A pooled shell still carries the aim of its last flight; clearing the flag lets the next
    // frame lock on afresh.
    hasAim = false;
}

void Projectile::OnFrame() {
    // A pooled target comes back as someone else: only the life that was aimed at counts.
    if (!hasAim && target) aimedLife = target->Generation();
    // If life 7 was aimed at and the node is respawned as life 8, the target counts as gone and
    // the shell flies on to the last known spot.
    const bool targetLives = target && target->IsActive() && target->Generation() == aimedLife;
    if (targetLives) {
        lastDestPos = target->Position() + kAimRise;
        hasAim = true;
    } else if (!hasAim) {
        // Without a live target from the start, the shell's own position becomes the destination,
        // so it ends in this frame.
        lastDestPos = node().Position();
        hasAim = true;
    }
    const float step = speed * clock::Delta();
    const Vec3 gap = lastDestPos - node().Position();
    const float distance = glm::length(gap);
    // Landing exactly when the rest fits into one step avoids overshooting, and also avoids
    // dividing by a zero distance.
    node().SetPosition(distance <= step ? lastDestPos : node().Position() + gap / distance * step);
    if (distance > 0.001f) node().SetRotation(LookRotation(gap / distance, -kRight));
    const Vec3 left = lastDestPos - node().Position();
    if (glm::dot(left, left) >= 0.00001f) return;

    // The victim is taken out before the target is cleared and the shell recycled. A shell that
    // arrives after its target's end hurts nobody.
    Node* hit = targetLives ? target.Get() : nullptr;
    target = {};
    DestroyProjectile();
    if (!hit) return;
    if (auto* damageable = hit->TryGet<IDamageable>()) damageable->TakeDamage(kShotDamage);
    GoForCastleIfCleared();
}

void Projectile::DestroyProjectile() {
    pool::Recycle(node());
    if (destroyFX) pool::Spawn(destroyFX, nullptr, lastDestPos);
}

// ---- The roster.

int HeroesManager::CannonsFor(int level) {
    // Level 4 brings 1 cannon, level 5 brings 2 and level 10 brings 3; levels outside 1 to 10
    // bring none.
    if (level >= 1 && level <= 4) return 1;
    if (level >= 5 && level <= 9) return 2;
    return level == 10 ? 3 : 0;
}

void HeroesManager::SpawnHero() {
    // Cleared directly and not through KillHero, which would schedule a reset of the round.
    aliveHeroes.clear();
    for (Node* child : node().Children()) Destroy(*child);
    auto add = [&](const Prefab& prefab, int level) -> Hero& {
        Hero& hero = Instantiate(prefab, &node()).Get<Hero>();
        hero.SetupHero(level);
        aliveHeroes.emplace_back(hero);
        return hero;
    };
    if (IsHeroBought(kKnight)) add(heroKnight, HeroLevel(kKnight));
    if (IsHeroBought(kVader)) SpawnCannon(add(heroVader, HeroLevel(kVader)));
}

void HeroesManager::SpawnCannon(const Hero& vader) {
    for (int i = 0; i < CannonsFor(vader.level); ++i) {
        Hero& cannon = Instantiate(heroCannon, &node()).Get<Hero>();
        cannon.SetupHero(vader.level);
        // Cannons count as roster members, so the attempt goes on until they have fallen too.
        aliveHeroes.emplace_back(cannon);
    }
}

Hero* HeroesManager::GetRandomHero(EnemyUnit& enemy) {
    std::erase_if(aliveHeroes, [](const Handle<Hero>& hero) { return !hero; });
    if (aliveHeroes.empty()) return nullptr;
    Hero& hero = *aliveHeroes[static_cast<size_t>(rng::Int(0, static_cast<int>(aliveHeroes.size())))];
    // Lets the hero send its pursuers to new targets when it falls. An enemy that draws the same
    // hero twice is listed twice.
    hero.targetedEnemies.emplace_back(enemy);
    return &hero;
}

Hero* HeroesManager::GetHeroWithIndex(int index) const {
    if (aliveHeroes.empty() || index < 0 || index >= std::ssize(aliveHeroes)) return nullptr;
    // Expired entries are not purged here, so a valid index can still give null.
    return aliveHeroes[static_cast<size_t>(index)].Get();
}

void HeroesManager::KillHero(Hero& hero) {
    const auto before = aliveHeroes.size();
    std::erase_if(aliveHeroes, [&](const Handle<Hero>& entry) { return !entry || entry.Get() == &hero; });
    // Comparing with the earlier size keeps a call on an already empty roster from starting a
    // second countdown.
    if (aliveHeroes.empty() && before > 0) StartRoutine(IEDelayRestart());
}

Routine HeroesManager::IEDelayRestart() {
    co_await Seconds(kRestartDelay);
    // The fight may have been decided during the wait, so the reset happens only if a fighting
    // state still holds.
    const FightState now = CurrentState();
    if (now == FightState::UnitAttackCastle || now == FightState::HeroFight) SetState(FightState::ResetRound);
}

}  // namespace throng::fight
