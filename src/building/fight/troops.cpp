/*
 * Moves both crowds through a fight, from spawning to the charge on the castle. Units are pooled
 * bodies pushed at each physics step towards a shared target node, so steering a crowd means
 * moving that one node. The friendly target follows a path over the chosen math nodes, and each
 * waypoint changes the size of the crowd; the last one starts the fight. Friendly and enemy units
 * then die in pairs, and the counts that remain decide the next fight state. That state is
 * broadcast on the event bus, which is how units and targets learn when to move, retarget or go
 * back.
 */
#include "building/fight/troops.h"

#include <fmt/format.h>

#include "building/fight/board_guides.h"
#include "building/fight/castle.h"
#include "building/fight/fight_manager.h"
#include "building/fight/fight_ui.h"
#include "building/fight/heroes.h"
#include "building/fight/math_node.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"

namespace throng::fight {
namespace {

constexpr float kRecycledSpeed = 200;
constexpr float kMeleeDelay = 0.2f;  ///< Seconds from the contact to both deaths.
constexpr float kDieFxHeight = 0.01f;
constexpr float kSpread = 1.3f;
constexpr int kStaggerBatch = 100;
constexpr float kStaggerWait = 0.05f;
constexpr float kTargetShift = 0.5f;
constexpr int kStepsPerFrame = 3;  ///< 30 frames a second at 50 steps.

EventDispatcher& Bus() {
    return EventDispatcher::Instance();
}

void SetState(FightState state) {
    FightManager::Instance()->SetState(state);
}

FightState State() {
    auto manager = FightManager::Instance();
    return manager ? manager->State() : FightState::Starting;
}

void PlayCue(MusicState cue) {
    if (auto music = Music::Instance()) music->CallbackSound(cue);
}

/// A unit whose node was remembered as `generation`, if it is still that same life.
template <class T>
T* SameLife(const Handle<T>& unit, unsigned generation) {
    // Being active is not enough: a unit recycled and spawned again during the wait is active too,
    // but its generation differs, so the caller gets null and leaves the new life alone.
    return unit && unit->node().IsActive() && unit->node().Generation() == generation ? unit.Get() : nullptr;
}

int HeroObjects() {
    auto heroes = HeroesManager::Instance();
    return heroes ? heroes->node().ChildCount() : 0;
}

bool AnyHeroLeft() {
    auto heroes = HeroesManager::Instance();
    return heroes && heroes->IsThereAnyHeroLeft();
}

}  // namespace

// ---- Every unit.

void UnitBase::OnEnable() {
    // Nodes come back from the pool, and the last life may have ended with this flag set; left so,
    // the unit could never fight again.
    isPreparetoDie = false;
    Bus().AddListener(EventName::OnFixedUpdate, *this, &UnitBase::FixedUpdateMe);
}

void UnitBase::OnDisable() {
    Bus().RemoveListener(EventName::OnFixedUpdate, *this, &UnitBase::FixedUpdateMe);
    ResetUnit();
    // No death effect is spawned while the scene itself is going away. Otherwise each way of
    // disabling a unit shows it, whether trap, melee or subtraction.
    if (!node().IsSceneLoaded() || !FXDiePrefab) return;
    const Vec3 at = node().Position();
    pool::Spawn(FXDiePrefab, nullptr, {at.x, kDieFxHeight, at.z});
}

void UnitBase::ResetUnit() {
    // The next life starts at this speed, whatever the last one was given, and stands still until
    // a state or event lets it move.
    centripetalSpeed = kRecycledSpeed;
    isAllowToMove = false;
}

void UnitBase::FixedUpdateMe(EventName, const std::any&) {
    if (target && isAllowToMove) MoveToTarget(*target, centripetalSpeed);
    Animate();
}

void UnitBase::MoveToTarget(const Node& _target, float _centripetalSpeed) {
    const Vec3 gap = _target.Position() - node().Position();
    const float distance = glm::length(gap);
    // A unit exactly on its target gets a zero direction instead of a division by zero. Otherwise
    // the push has the same strength at each distance.
    const Vec3 direction = distance > 0.00001f ? gap / distance : Vec3(0);
    rigidBody->AddForce(direction * _centripetalSpeed);
    // Close to the target the direction flips easily, so the facing is kept. Height is dropped
    // from it to keep the unit upright.
    if (distance > 0.05f) node().SetRotation(LookRotation(Vec3(direction.x, 0, direction.z)));
}

void UnitBase::Animate() {
    const MeshList* book = isAllowToMove && target ? runBook : idleBook;
    if (!book || book->empty() || !look || --stepsToNextFrame > 0) return;
    stepsToNextFrame = kStepsPerFrame;
    // The running and idle books share this counter. The modulo uses the current book's size, so a
    // switch to a shorter book cannot index past its end.
    frame = (frame + 1) % static_cast<int>(book->size());
    look->mesh = (*book)[static_cast<size_t>(frame)];
}

// ---- Friendly units.

void FriendlyUnit::OnEnable() {
    UnitBase::OnEnable();
    target = PlayerManager::Instance()->targetOfFriendlyUnit;
    // Units added by a math node appear after the Run event has gone out, so they read the current
    // state instead of waiting for it.
    isAllowToMove = State() == FightState::Run;
    Bus().AddListener(EventName::OnBeforeFightStateChange, *this, &FriendlyUnit::OnFightState);
}

void FriendlyUnit::OnDisable() {
    Bus().RemoveListener(EventName::OnBeforeFightStateChange, *this, &FriendlyUnit::OnFightState);
    UnitBase::OnDisable();
}

void FriendlyUnit::OnFightState(EventName, const std::any& payload) {
    if (std::any_cast<FightState>(payload) == FightState::Run) isAllowToMove = true;
}

void FriendlyUnit::OnCollisionEnter(const Collision& collision) {
    if (isPreparetoDie || !collision.other.HasTag(kTagEnemy)) return;
    auto* enemy = collision.other.node().TryGet<EnemyUnit>();
    if (!enemy || enemy->isPreparetoDie) return;
    // Both are marked before the delay, so each unit takes exactly one opponent with it. If three
    // friendly units touch one enemy, the first contact claims it and the other two fight on.
    isPreparetoDie = enemy->isPreparetoDie = true;

    // The delay may outlive either unit, and a unit may be back from the pool by then: each is taken only if it is
    // still the life that fought. The fight's manager hosts it, as it lasts as long as the scene.
    auto host = FightManager::Instance();
    if (!host) return;
    Handle<FriendlyUnit> self(this);
    Handle<EnemyUnit> foe(enemy);
    host->After(kMeleeDelay, [self, foe, mine = node().Generation(), theirs = enemy->node().Generation()] {
        if (FriendlyUnit* unit = SameLife(self, mine)) pool::Recycle(unit->node());
        if (EnemyUnit* unit = SameLife(foe, theirs)) pool::Recycle(unit->node());
        // Must follow both recycles, so that the counts no longer include this pair.
        CheckLoseWin();
        PlayCue(MusicState::Die01);
    });
}

// Picks the next state from what is left. Units on both sides: nothing changes. No friendly units
// and no hero: the round resets, even if the enemy is gone too. No friendly units but a hero: 12
// enemies left means HeroFight, none left means the castle. Friendly units against no enemy: the
// castle.
void FriendlyUnit::CheckLoseWin() {
    auto player = PlayerManager::Instance();
    auto enemies = EnemyManager::Instance();
    if (!player || !enemies) return;
    const int friendly = player->numberFrienly();
    const int enemy = enemies->NumberEnemy();
    if (friendly > 0 && enemy > 0) return;
    if (friendly == 0) {
        if (!AnyHeroLeft()) {
            SetState(FightState::ResetRound);
        } else if (enemy == 0) {
            // Both sides fell at once with a hero standing: with no enemy to fight, the heroes go for the castle.
            if (State() != FightState::UnitAttackCastle) SetState(FightState::UnitAttackCastle);
        } else if (State() != FightState::HeroFight) {
            SetState(FightState::HeroFight);
        }
        return;
    }
    // This runs once for each pair, and several pairs can finish after the outcome is settled. The
    // check keeps them from entering the state again or undoing a win.
    if (State() != FightState::UnitAttackCastle && State() != FightState::Win) SetState(FightState::UnitAttackCastle);
}

// ---- Enemy units.

void EnemyUnit::OnEnable() {
    UnitBase::OnEnable();
    target = EnemyManager::Instance()->targetOfEnemyUnit;
    Bus().AddListener(EventName::OnBeforeFightStateChange, *this, &EnemyUnit::OnFightState);
    Bus().AddListener(EventName::OnMoveEnemy, *this, &EnemyUnit::OnMoveEnemy);
}

void EnemyUnit::OnDisable() {
    Bus().RemoveListener(EventName::OnBeforeFightStateChange, *this, &EnemyUnit::OnFightState);
    Bus().RemoveListener(EventName::OnMoveEnemy, *this, &EnemyUnit::OnMoveEnemy);
    UnitBase::OnDisable();
}

void EnemyUnit::OnMoveEnemy(EventName, const std::any& payload) {
    isAllowToMove = std::any_cast<bool>(payload);
}

void EnemyUnit::OnFightState(EventName, const std::any& payload) {
    switch (std::any_cast<FightState>(payload)) {
        case FightState::UnitFight: isAllowToMove = true; break;
        case FightState::HeroFight:
            isAllowToMove = true;
            ChooseNewTarget();
            break;
        // A hero fight may have left this unit aimed at a single hero, so it returns to the shared
        // target.
        case FightState::ResetRound: target = EnemyManager::Instance()->targetOfEnemyUnit; break;
        default: break;
    }
}

// Each enemy asks for its own hero, which spreads the crowd over them. With no hero the target is
// empty, and the unit gets no push and plays its idle frames.
void EnemyUnit::ChooseNewTarget() {
    auto heroes = HeroesManager::Instance();
    Hero* hero = heroes ? heroes->GetRandomHero(*this) : nullptr;
    target = hero ? Handle<Node>(hero->node()) : Handle<Node>();
}

// One hit kills, whatever the amount.
void EnemyUnit::TakeDamage(int) {
    pool::Recycle(node());
}

// ---- Groups.

Vec3 GroupUnit::CharacterPosition() {
    Vec3 point;
    // Points outside the unit ball are drawn again, then flattened to the ground. The result lies
    // within 1.3 of the centre and is denser towards the middle.
    do {
        point = {rng::Float(-1, 1), rng::Float(-1, 1), rng::Float(-1, 1)};
    } while (glm::dot(point, point) > 1);
    return {point.x * kSpread, 0, point.z * kSpread};
}

void GroupUnit::SpawnInGroup(int population, Vec3 position) {
    // Units are placed relative to the group. The plain subtraction leaves out any rotation or
    // scale of the group's node.
    const Vec3 offset = position - node().Position();
    const Quat turned = Euler({0, 180, 0});
    for (int i = 0; i < population; ++i) pool::Spawn(unit, &node(), offset + CharacterPosition(), turned);
}

void GroupFriendlyUnit::OnStart() {
    SpawnInGroup(unitNumber, node().Position());
}

// A bought knight adds one unit for each of its levels: a population of 10 with a level 3 knight
// spawns 13 in all, and the label is also given the bonus of 3.
void GroupFriendlyUnit::SpawnInGroup(int population, Vec3 position) {
    GroupUnit::SpawnInGroup(population, position);
    int bonus = 0;
    if (IsHeroBought(kKnight)) {
        bonus = HeroLevel(kKnight);
        GroupUnit::SpawnInGroup(bonus, position);
    }
    if (friendlyInforCanvas) friendlyInforCanvas->UpdateText(node().ChildCount(), bonus);
}

void GroupFriendlyUnit::PlusUnit(int number, const Node* near) {
    // The routine can outlast the board node, so it holds a handle. The separate flag records only
    // whether a node was given.
    StartRoutine(IEDelayPlus(number, near ? Handle<Node>(const_cast<Node&>(*near)) : Handle<Node>(), near));
}

Routine GroupFriendlyUnit::IEDelayPlus(int number, Handle<Node> near, bool hasNear) {
    // Multiplying by 1 asks for 0 new units and ends here.
    if (number <= 0) co_return;
    auto spawn = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Vec3 at = CharacterPosition();
            if (hasNear && near) at = near->ToWorld(at) - node().Position();
            pool::Spawn(unit, &node(), {at.x, 0, at.z});
        }
    };
    // Large additions are spread out to avoid one long frame. For 250 units, 100 come at once, 100
    // after 0.05 seconds and the last 50 after another 0.05.
    for (int batch = 0; batch < number / kStaggerBatch; ++batch) {
        spawn(kStaggerBatch);
        co_await Seconds(kStaggerWait);
    }
    spawn(number % kStaggerBatch);
}

// Takes units from the end of the child list and stops as soon as the crowd is empty, so a number
// larger than the crowd is fine. Emptying it resets the round only if there are no hero objects;
// otherwise the heroes go on alone.
void GroupFriendlyUnit::MinusUnit(int number) {
    for (int i = 0; i < number; ++i) {
        if (node().ChildCount() > 0) pool::Recycle(node().Child(node().ChildCount() - 1));
        if (node().ChildCount() > 0) continue;
        if (HeroObjects() == 0) SetState(FightState::ResetRound);
        return;
    }
}

void GroupFriendlyUnit::MultiUnit(int number, const Node* near) {
    // The units already there count as the first share: 20 units times 3 spawn 40 more. The amount
    // is fixed now, so losses during the batches do not change it.
    PlusUnit((number - 1) * node().ChildCount(), near);
}

void GroupFriendlyUnit::DivideUnit(int number) {
    const int count = node().ChildCount();
    // Keeps the quotient, rounded down: 17 divided by 3 keeps 5 and removes 12, while 2 divided by
    // 3 removes both. Zero would be an invalid divisor, so it removes everyone.
    MinusUnit(number == 0 ? count : count - count / number);
}

void GroupFriendlyUnit::ChangeUnitNumber(KindOfMath kind, int number, const Node* near) {
    switch (kind) {
        case KindOfMath::plus: PlusUnit(number, near); break;
        case KindOfMath::minus: MinusUnit(number); break;
        case KindOfMath::multi: MultiUnit(number, near); break;
        case KindOfMath::divide: DivideUnit(number); break;
    }
}

void GroupFriendlyUnit::ChangeUnitNumberByNode(const MathNode& node) {
    ChangeUnitNumber(node.kindOfMath, node.value, &node.node());
}

void GroupEnemyUnit::OnStart() {
    auto castle = Castle::Instance();
    // The enemy gathers around the castle, though its units are children of this group. Without a
    // castle the group's own place is used.
    const Vec3 at = castle ? castle->node().Position() : node().Position();
    SpawnInGroup(CalculateEnemy(VariableSystem::CurrentFightLevel.Get()), at);
}

int GroupEnemyUnit::CalculateEnemy(int _level) const {
    if (fist10LevelEnemyNumber.empty()) return 0;
    EnemyNumberRange range;
    if (_level < 10) {
        // A negative level counts as 0. The table needs an entry for each level up to 9, as at()
        // throws beyond its end.
        range = fist10LevelEnemyNumber.at(static_cast<size_t>(std::max(_level, 0)));
        log::Info("_currentLandindex: {}", _level);
    } else {
        // From level 10 on, the last range grows by 3 percent for every ten levels and stops
        // growing at level 60, with a factor of 1.18. Level 25 gives k = 2 and a factor of 1.06,
        // so a last maximum of 90 becomes 95 after the fraction is cut.
        const int k = std::min(_level / 10, 6);
        const float f = 1 + 0.03f * static_cast<float>(k);
        const EnemyNumberRange& last = fist10LevelEnemyNumber.back();
        range = {static_cast<int>(f * static_cast<float>(last.min)),
                 static_cast<int>(f * static_cast<float>(last.max))};
        log::Info("_currentLandindex: {}", k);
    }
    log::Info("_min: {}", range.min);
    log::Info("_max: {}", range.max);
    return rng::Int(range.min, range.max);
}

// ---- Targets.

void TargetOfFriendly::OnEnable() {
    Bus().AddListener(EventName::OnBeforeFightStateChange, *this, &TargetOfFriendly::OnFightState);
}

void TargetOfFriendly::OnDisable() {
    Bus().RemoveListener(EventName::OnBeforeFightStateChange, *this, &TargetOfFriendly::OnFightState);
}

void TargetOfFriendly::OnFightState(EventName, const std::any& payload) {
    switch (std::any_cast<FightState>(payload)) {
        case FightState::Run: {
            auto board = MathNodeManager::Instance();
            auto enemies = EnemyManager::Instance();
            if (!board || !enemies || !enemies->engagePos) return;
            // The start is index 0, the chosen nodes follow in row order and the engage position
            // comes last. Waypoint takes the index as row plus one, which relies on each row
            // having a chosen node.
            std::vector<Vec3> waypoints{node().Position()};
            for (const auto& chosen : board->chosenNodes) {
                if (chosen) waypoints.push_back(chosen->node().Position());
            }
            waypoints.push_back(enemies->engagePos->Position());
            path = tween::Path(node(), waypoints, groupFriendlyMoveDuration)
                       .SetEase(Ease::Linear)
                       .OnWaypoint(Callback<int>(*this, [this](int index) { Waypoint(index); }));
            break;
        }
        case FightState::UnitAttackCastle:
            // Cannons may clear the enemy while the crowd is still on the board: it finishes its path first.
            if (!path.IsActive()) GoToCastle();
            break;
        case FightState::ResetRound:
        case FightState::Retry:
        case FightState::Lose:
            // The running tweens go first; a live path would pull the node away from the origin
            // again.
            tween::Kill(node());
            node().SetPosition(Vec3(0));
            break;
        default: break;
    }
}

void TargetOfFriendly::Waypoint(int index) {
    log::Info("waypoint: {}", index);
    auto board = MathNodeManager::Instance();
    if (!board || index < 1) return;
    const int chosen = static_cast<int>(board->chosenNodes.size());
    // With three rows, indices 1 to 3 apply the nodes of rows 0 to 2, and index 4 is the arrival
    // handled below.
    if (index <= chosen) {
        const auto& node = board->chosenNodes[static_cast<size_t>(index - 1)];
        if (!node) return;
        if (auto player = PlayerManager::Instance(); player->groupFriendlyUnit) {
            player->groupFriendlyUnit->ChangeUnitNumberByNode(*node);
        }
        node->Chosen(false);
        if (auto arrows = IndicatorArrowManager::Instance();
            arrows && index - 1 < std::ssize(arrows->indicatorArrows) && arrows->indicatorArrows[index - 1]) {
            arrows->indicatorArrows[static_cast<size_t>(index - 1)]->node().SetActive(false);
        }
        PlayCue(MusicState::Upgrade);
        if (auto vibration = Vibration::Instance()) vibration->CallbackVibration();
        return;
    }
    if (index != chosen + 1) return;
    // Cannons and heroes may have cleared the enemy before the crowd arrived: then it goes straight for the castle,
    // and a won fight stays won.
    const FightState now = State();
    if (now == FightState::Win || now == FightState::Lose) return;
    if (now == FightState::UnitAttackCastle) return GoToCastle();
    auto enemies = EnemyManager::Instance();
    if (enemies && enemies->NumberEnemy() == 0) {
        SetState(FightState::UnitAttackCastle);
        return;
    }
    SetState(FightState::UnitFight);
    PlayCue(MusicState::Charge);
    // TargetOfEnemy moves to this same point on UnitFight, so the two crowds run into each other
    // there.
    tween::Move(node(), board->fightPos(), kTargetShift).SetEase(Ease::Linear);
}

void TargetOfFriendly::GoToCastle() {
    if (auto castle = Castle::Instance())
        tween::Move(node(), castle->node().Position(), kTargetShift).SetEase(Ease::Linear);
}

void TargetOfEnemy::OnEnable() {
    Bus().AddListener(EventName::OnBeforeFightStateChange, *this, &TargetOfEnemy::OnFightState);
}

void TargetOfEnemy::OnDisable() {
    Bus().RemoveListener(EventName::OnBeforeFightStateChange, *this, &TargetOfEnemy::OnFightState);
}

void TargetOfEnemy::OnFightState(EventName, const std::any& payload) {
    const auto state = std::any_cast<FightState>(payload);
    if (state == FightState::UnitFight) {
        if (auto board = MathNodeManager::Instance()) {
            tween::Move(node(), board->fightPos(), kTargetShift).SetEase(Ease::Linear);
        }
    } else if (state == FightState::ResetRound || state == FightState::Retry) {
        // The shared target goes back to the enemy group, ready for the next attempt.
        auto enemies = EnemyManager::Instance();
        if (enemies && enemies->groupEnemyUnit) {
            tween::Move(node(), enemies->groupEnemyUnit->node().Position(), kTargetShift).SetEase(Ease::Linear);
        }
    }
}

}  // namespace throng::fight
