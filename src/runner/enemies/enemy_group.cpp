/*
 * Runs a group of enemies from its first appearance to the end of its fight. A lone placeholder
 * stands for the group until SpawnEnemyInGroup replaces it with the full lattice and moves the
 * trigger in front of it. The first crowd unit to enter the trigger starts the fight, once: the
 * units charge and both sides slide to the point midway between them. From then on each contact
 * goes through Meet, which recycles the fallen, and Judge, which compares the two counts and moves
 * the game's state on. The subclasses supply only their rules, their list of units and the state
 * that a charge puts a unit in.
 */
#include "runner/enemies/enemy_group.h"

#include <map>

#include "art/figures/figure.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/util/helpers.h"
#include "runner/crowd/crowd_parts.h"
#include "runner/crowd/hero_sensor.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/crowd/player_manager.h"
#include "runner/enemies/enemy_units.h"
#include "runner/flow/game_manager.h"
#include "runner/road/obstacle.h"
#include "runner/units/unit_prefab.h"

namespace throng {
namespace {

constexpr float kPlaceholderScatter = 0.1f;
// The prefab builds the trigger's box with a depth of its own, also 1. The two must agree, or
// PlaceTrigger leaves the wrong gap.
constexpr float kTriggerDepth = 1;
constexpr float kTriggerGap = 0.4f;  ///< Between the trigger and the nearest unit.
// Seconds.
constexpr float kSlide = 1;
constexpr float kSlideInRace = 3;
constexpr float kVibraDelay = 0.5f;
constexpr float kVibraEvery = 0.2f;
constexpr double kBetweenClashes = 0.12;

/// The six steps round a ring of the lattice, each √3 long, in units of the side.
constexpr std::array<Vec3, 6> kSteps{{
    {1.5f, 0, -EnemyGroup::sq3 / 2},
    {0, 0, -EnemyGroup::sq3},
    {-1.5f, 0, -EnemyGroup::sq3 / 2},
    {-1.5f, 0, EnemyGroup::sq3 / 2},
    {0, 0, EnemyGroup::sq3},
    {1.5f, 0, EnemyGroup::sq3 / 2},
}};

/// A unit's own scale, read once from a copy.
Vec3 ScaleOf(const Prefab& unit) {
    // Kept by the prefab's name, so two prefabs of one name must have the same scale, and a later
    // change of scale is not noticed.
    static std::map<std::string, Vec3> known;
    if (!known.contains(unit.name)) {
        Node& copy = pool::Spawn(unit);
        known[unit.name] = copy.LocalScale();
        pool::Recycle(copy);
    }
    return known.at(unit.name);
}

PlayerManager& Player() {
    return *PlayerManager::Instance();
}

}  // namespace

void DisposeTween::Play() {
    if (tipDegrees == Vec3(0)) {
        tween::Scale(node(), 0, seconds).SetEase(Ease::InBack);
    } else {
        // The tip is added to the present angles: a pole at 0 with a tip of 78 ends at 78, and a
        // second call would aim 78 further.
        tween::RotateLocal(node(), node().LocalEuler() + tipDegrees, seconds).SetEase(Ease::OutBounce);
    }
}

// ---- Layout.

void EnemyGroup::CreatHex(const Prefab& unit, std::vector<Handle<EnemyUnitBase>>& listUnit, int population) {
    if (population <= 0) return;
    const Vec3 scale = ScaleOf(unit);
    if (scale.x != scale.z) {
        log::Error("_unit has not uniform scale: cannot determine its side. Aborting");
        return;
    }
    // Clears the placeholder or an earlier layout, but only after the checks, so a refused call
    // leaves the group as it was. The list is not cleared: old entries stay in it.
    Helpers::RecycleAllChilds(node());

    const float side = scale.x * HexSideMultiplier;
    const Quat facingCrowd = Euler({0, 180, 0});
    Vec3 place = node().Position();
    int placed = 0;
    const auto placeOne = [&] {
        Node& copy = pool::Spawn(unit, &node());
        copy.SetPosition(place);
        copy.SetRotation(facingCrowd);
        listUnit.emplace_back(copy.Get<EnemyUnitBase>());
        return ++placed == population;
    };
    for (int ring = 0;; ++ring) {
        for (int j = 0; j < 6; ++j) {
            for (int k = 0; k < ring; ++k) {
                if (placeOne()) return PlaceTrigger();
                place += side * kSteps[j];
            }
            // One extra unit and step on the fifth side close the ring and lead out to the next.
            // At this point 1 unit stands after ring 0, 7 after ring 1 and 19 after ring 2. The
            // sixth side then already runs along the next ring, up to its starting corner, so no
            // place is used twice.
            if (j == 4) {
                if (placeOne()) return PlaceTrigger();
                place += side * kSteps[4];
            }
        }
    }
}

/// Across the road, just before the nearest unit, so that the crowd meets it before any of them.
void EnemyGroup::PlaceTrigger() {
    if (!trigger) return;
    // The crowd comes from negative z, so the least z is the nearest unit. With that unit at -2
    // the centre lies at -2 - kUnitRadius - 0.4 - 0.5.
    float front = 0;
    for (const Node* unit : node().Children()) front = std::min(front, unit->LocalPosition().z);
    trigger->center.z = front - kUnitRadius - kTriggerGap - kTriggerDepth / 2;
}

void EnemyGroup::SpawnEnemyInGroup(int population) {
    CreatHex(enemyUnitBase, Placed(), population);
    UpdateTextCanvas(false);
}

void EnemyGroup::PlayDisposeEffect() {
    for (const auto& effect : disposeEffect) {
        if (effect) effect->Play();
    }
}

/// Until the crowd comes near, one unit stands for the group.
void EnemyGroup::OnEnable() {
    const Vec3 point = rng::InsideUnitSphere() * kPlaceholderScatter;
    Node& placeholder = pool::Spawn(enemyUnitBase, &node(), {point.x, 0, point.z}, Euler({0, 180, 0}));
    // The layout recycles the placeholder, which is no death and must not look like one. It is not
    // in Placed(), so it never charges either.
    placeholder.Get<UnitBase>().DoNotSpawnDieFX();
    if (charNumberText) UpdateTextCanvas(false);
}

// ---- The fight.

void EnemyGroup::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroInPlay(other)) return;
    isTriggered = true;
    StartFight();
}

void EnemyGroup::StartFight() {
    for (const auto& unit : Placed()) {
        // The list may still hold units that have fallen or left; only those now under this group
        // charge.
        if (unit && unit->node().Parent() == &node()) Charge(*unit);
    }
    GameManager& game = *GameManager::Instance();
    const bool battle = Rules().bothFall && game.State() == GameState::EngageBattlefield;
    game.ChangeState(battle ? GameState::FightOpponent : GameState::FightEnemy);

    Node& mover = Player().PlayerMoveForward->node();
    Node& crowd = Player().heroGroup->node();
    // Taken once, before anything moves, so that all three slides agree: a crowd at z 10 and a
    // group at z 20 both head for 15. The mover follows along z only.
    const Vec3 middle = (node().Position() + crowd.Position()) / 2.0f;
    const float seconds = battle ? kSlideInRace : kSlide;
    slideMover = tween::MoveZ(mover, middle.z, seconds);
    slideCrowd = tween::Move(crowd, middle, seconds);
    slideGroup = tween::Move(node(), middle, seconds);

    if (countCanvas) tween::Field(*countCanvas, countCanvas->offset, countInFight, seconds / 2);
    Music::Instance()->CallbackSound(MusicState::Charge);
    StartRoutine(delayVibra());
}

Routine EnemyGroup::delayVibra() {
    co_await Seconds(kVibraDelay);
    while (Count() > 0) {
        Vibration::Instance()->CallbackVibration();
        co_await Seconds(kVibraEvery);
    }
}

void EnemyGroup::Meet(EnemyUnitBase& enemy, HeroUnitBase& hero) {
    // A unit can touch several others before it is gone, so each enemy counts once. The crowd unit
    // is marked only where both fall; otherwise it may go on to fell more enemies.
    if (enemy.isTriggered || hero.isTriggered) return;
    enemy.isTriggered = true;
    // At most one effect every 0.12 seconds. Starting lastClash at -1 lets the first contact
    // through even at time 0.
    if (clashEffect && clock::Now() > lastClash + kBetweenClashes) {
        lastClash = clock::Now();
        const Vec3 between = (enemy.node().Position() + hero.node().Position()) / 2.0f;
        pool::Spawn(clashEffect, nullptr, between + kUp * (kFigureHeight / 2));
    }
    if (Rules().bothFall) {
        hero.isTriggered = true;
        pool::Recycle(hero.node());
    }
    pool::Recycle(enemy.node());
    Music::Instance()->CallbackSound(MusicState::Die01);
    UpdateTextCanvas(false);
    if (Rules().bothFall) Player().heroGroup->UpdateTextCanvas(true);
    // Comes last, so that the counts it reads are taken after the fallen have gone back to the
    // pool.
    Judge();
}

/// Counts both sides after each contact. After a result nothing here changes the state again.
void EnemyGroup::Judge() {
    GameManager& game = *GameManager::Instance();
    const int enemies = Count();
    const int crowd = Player().heroGroup->Count();
    if (game.State() == GameState::FightOpponent) {
        if (enemies == 0 && crowd == 0) game.ChangeState(GameState::DrawMulti);
        if (enemies > 0 && crowd == 0) game.ChangeState(GameState::LoseMulti);
        if (enemies == 0 && crowd > 0) game.ChangeState(GameState::WinMulti);
        return;
    }
    // Asked before the enemies are counted: if the last of both sides fall together, the crowd has
    // not won and the run does not resume.
    if (crowd == 0) return Player().CheckLose();
    if (enemies > 0) return;
    if (Rules().stopsSlideOnVictory) {
        // Without this the crowd would glide on to the meeting point after the last enemy fell.
        for (Tween* slide : {&slideMover, &slideCrowd, &slideGroup}) slide->Kill();
    }
    game.ChangeState(GameState::Run);
    PlayDisposeEffect();
}

// ---- The twins.

const EnemyGroup::FightRules& MeleeEnemyGroup::Rules() const {
    static constexpr FightRules kMelee{.bothFall = true, .stopsSlideOnVictory = false};
    return kMelee;
}

void MeleeEnemyGroup::Charge(EnemyUnitBase& unit) {
    // The cast is not checked, so the group's prefab must carry a MeleeEnemy. The ranged twin
    // needs a RangedEnemy in the same way.
    static_cast<MeleeEnemy&>(unit).OnEnemyStateChange(MeleeEnemy::EnemyState::Run);
}

const EnemyGroup::FightRules& RangedEnemyGroup::Rules() const {
    static constexpr FightRules kRanged{.bothFall = false, .stopsSlideOnVictory = true};
    return kRanged;
}

void RangedEnemyGroup::Charge(EnemyUnitBase& unit) {
    static_cast<RangedEnemy&>(unit).OnEnemyStateChange(RangedEnemy::EnemyState::Fight);
}

}  // namespace throng
