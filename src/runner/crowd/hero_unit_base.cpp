/*
 * Runs one crowd unit through its life in the pool. Enabling dresses it, picks its pull and
 * flip-book from the game's current state and registers it on the bus; disabling takes it off the
 * bus and undoes what death or the walk left on its body. In between, state changes arrive through
 * UpdateState, which sets the flip-book, the target and the strength of the pull. FixedUpdateMe
 * applies that pull only while the PlayerManager has its regroup flag on. A unit leaves by dying,
 * by walking off, or by being recycled from outside.
 */
#include "runner/crowd/hero_unit_base.h"

#include "art/effects.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "framework/saves/variable_system.h"
#include "runner/crowd/hero_sensor.h"
#include "runner/crowd/player_manager.h"
#include "runner/endgames/boss/boss.h"
#include "runner/endgames/mine/mine_shaft.h"
#include "runner/endgames/pinball/cannon.h"
#include "runner/endgames/pinball/pinball_zone.h"
#include "runner/flow/game_manager.h"
#include "runner/units/unit_prefab.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

// The strength of the regroup pull.
constexpr float kPullOnRoad = 35;
constexpr float kPullInFight = 80;
constexpr float kPullToBoss = 100;
constexpr float kPullUnderAttack = 30;

constexpr std::array kStartFrames{0, 5, 10};
constexpr float kDeathThrow = 600;
constexpr float kDoorwayHalfWidth = 1.2f;
constexpr float kDropSeconds = 0.2f;
constexpr float kBodyFallSeconds = 4;  ///< Well past the arena's floor, which takes most bodies first.

HeroTemplateRef ChosenSkin() {
    // Saved skin ids count from 1 and the list from 0, so id 3 wears entry 2.
    return UiManager::Instance()->heroUnitBaseScriptTableObjects.at(VariableSystem::IDCurrentSkin.Get() - 1);
}

}  // namespace

bool IsLivingHero(const Collider& collider) {
    if (!IsHero(collider)) return false;
    const auto* unit = collider.node().TryGet<HeroUnitBase>();
    // A collider that carries the tag but no HeroUnitBase counts as living, since there is no
    // state to say otherwise.
    return !unit || unit->heroState != HeroUnitBase::HeroState::Die;
}

bool CrowdIsOnTheRoad() {
    const auto game = GameManager::Instance();
    if (!game) return true;
    using enum GameState;
    switch (game->State()) {
        case Starting:
        case StartingMulti:
        case FindingOpponent:
        case ReadyToRun:
        case StartHomeBasic: return false;
        default: return true;
    }
}

void HeroUnitBase::OnCreate() {
    playerManager = PlayerManager::Instance();
}

void HeroUnitBase::OnEnable() {
    UnitBase::OnEnable();
    isTriggered = false;
    // The skin goes on before OnHeroStateChange further down, because the idle and run handlers
    // take their flip-books from it.
    Wear(ChosenSkin());
    rendererUnit->material = playerManager->CrowdMaterial();

    const GameState state = GameManager::Instance()->State();
    // Units added during the boss fight head for him directly; they were not there to hear the
    // state change that sent the others.
    if (state == GameState::EngageBoss || state == GameState::FightBoss) {
        PullToBoss();
    } else {
        PullToCrowd(kPullOnRoad);
    }
    // In a state other than these the unit keeps the heroState it was pooled with, and the call
    // below still restarts that state's flip-book.
    if (state == GameState::Starting || state == GameState::StartingMulti) heroState = HeroState::Idle;
    if (state == GameState::Run) heroState = HeroState::Run;
    OnHeroStateChange(heroState);

    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::OnBeforeStateChanged, *this, &HeroUnitBase::UpdateState);
    bus.AddListener(EventName::OnChangeSkin, *this, &HeroUnitBase::ChangeSkin);
    bus.AddListener(EventName::OnChangColor, *this, &HeroUnitBase::ChangeColor);
    bus.AddListener(EventName::OnBossStartAttack, *this, &HeroUnitBase::SlowDownWhenBossStartAttack);
}

void HeroUnitBase::OnDisable() {
    UnitBase::OnDisable();
    EventDispatcher& bus = EventDispatcher::Instance();
    // These mirror the four AddListener calls in OnEnable. A unit can go through the pool
    // repeatedly, and one call left out would keep a resting unit listening.
    bus.RemoveListener(EventName::OnBeforeStateChanged, *this, &HeroUnitBase::UpdateState);
    bus.RemoveListener(EventName::OnChangeSkin, *this, &HeroUnitBase::ChangeSkin);
    bus.RemoveListener(EventName::OnChangColor, *this, &HeroUnitBase::ChangeColor);
    bus.RemoveListener(EventName::OnBossStartAttack, *this, &HeroUnitBase::SlowDownWhenBossStartAttack);
    ResetHero();
}

void HeroUnitBase::ResetHero() {
    SetLivingPhysics(*rigidBody);
    // WalkOff switches the collider off and HandleDieState makes it a trigger; both are undone
    // here, or the next use of the unit would inherit them.
    sphereCollider->SetEnabled(true);
    sphereCollider->isTrigger = false;
    target = nullptr;
    isLoopingMesh = true;
    // Or the next boss's bonus units, which keep the state they were pooled in, would be born dead.
    if (heroState == HeroState::Die) heroState = HeroState::Idle;
}

void HeroUnitBase::CollisionDie() {
    pool::RecycleAll(playerManager->heroGroup->heroUnitBase);
}

void HeroUnitBase::FixedUpdateMe(EventName key, const std::any& payload) {
    UnitBase::FixedUpdateMe(key, payload);
    // The pull needs both the crowd-wide flag and a target of the unit's own. Death clears the
    // target, so a body is not dragged along with the living.
    if (!playerManager->shouldReinformCentre || !target) return;
    MoveToTarget(*target, centripetalSpeed);
    if (GameManager::Instance()->State() == GameState::FightBoss) node().LookAt(target->Position());
}

// ---- Its own state.

void HeroUnitBase::OnHeroStateChange(HeroState newHeroState) {
    heroState = newHeroState;
    switch (heroState) {
        case HeroState::Idle: return HandleIdleState();
        case HeroState::Run: return HandleRunState();
        case HeroState::Die: return HandleDieState();
    }
}

void HeroUnitBase::HandleIdleState() {
    PlayOutOfStep(heroUnitBaseScriptTableObject->idleMeshList);
}

void HeroUnitBase::HandleRunState() {
    PlayOutOfStep(heroUnitBaseScriptTableObject->runMeshList);
}

void HeroUnitBase::HandleDieState() {
    currentMeshList = &heroUnitBaseScriptTableObject->dieMeshList;
    currentFrame = 0;
    isLoopingMesh = false;
    target = nullptr;

    rigidBody->drag = 1;
    rigidBody->angularDrag = 1;
    // Gravity, free rotation and a trigger collider work together: the body tumbles and drops
    // through the floor instead of resting on it or shoving living units.
    rigidBody->useGravity = true;
    rigidBody->constraints = kFreezeNothing;
    // The upward part varies from unit to unit while the backward part is fixed at 600, so bodies
    // thrown by one blow spread out in different arcs.
    rigidBody->AddForce({0, rng::Float() * kDeathThrow, -kDeathThrow});
    sphereCollider->isTrigger = true;
    StartRoutine(FallAway());
}

/// A body thrown beyond the arena's floor leaves the crowd all the same, so that the boss's next blow counts it out.
Routine HeroUnitBase::FallAway() {
    co_await Seconds(kBodyFallSeconds);
    // The unit may have been recycled during the wait. ResetHero has then turned Die into Idle, so
    // the test keeps this routine from recycling a unit that is back in use.
    if (heroState == HeroState::Die) pool::Recycle(node());
}

void HeroUnitBase::PlayOutOfStep(const MeshList& flipBook) {
    currentMeshList = &flipBook;
    // Starting at frame 0, 5 or 10 keeps neighbours from moving in unison.
    currentFrame = rng::Pick(kStartFrames);
}

/// Shows the skin at once: a unit from the pool would otherwise wear its last frame until its next.
void HeroUnitBase::Wear(HeroTemplateRef skin) {
    heroUnitBaseScriptTableObject = std::move(skin);
    currentMeshList = &heroUnitBaseScriptTableObject->idleMeshList;
    if (!currentMeshList->empty()) meshFilter->mesh = currentMeshList->front();
}

void HeroUnitBase::PullToCrowd(float strength) {
    target = playerManager->heroGroup->node();
    centripetalSpeed = strength;
}

void HeroUnitBase::PullToBoss() {
    if (const Handle<BossZone> zone = BossZone::Instance()) target = zone->boss->node();
    centripetalSpeed = kPullToBoss;
}

// ---- What it hears on the bus.

void HeroUnitBase::UpdateState(EventName, const std::any& payload) {
    switch (std::any_cast<GameState>(payload)) {
        case GameState::Starting:
        case GameState::WinGame2Stair:
        case GameState::WinGame2Tresure:
        case GameState::WinMulti: OnHeroStateChange(HeroState::Idle); break;
        case GameState::Run: OnHeroStateChange(HeroState::Run); break;
        case GameState::FightEnemy: PullToCrowd(kPullInFight); break;
        case GameState::EngageBoss: currentMeshList = nullptr; break;
        case GameState::FightBoss:
            OnHeroStateChange(HeroState::Run);
            PullToBoss();
            break;
        case GameState::WinGame3Boss:
            if (target) OnHeroStateChange(HeroState::Idle);  // The dead have none.
            break;
        case GameState::EngageMineShaft:
            // Each unit aims 1 past the gate and takes 3 to 6 seconds, so they trickle in. Every
            // arrival shakes the shaft, and the last one moves the game on to TapMineShaft.
            WalkOff(
                MineShaft::Instance()->gate->Position().z + 1, rng::Float(3, 6),
                [] { MineShaft::Instance()->LitteShake(); },
                [] { GameManager::Instance()->ChangeState(GameState::TapMineShaft); });
            break;
        case GameState::EngagePinball:
            WalkOff(PinballZone::Instance()->cannonControl->node().Position().z, rng::Float(2, 3), {},
                    [] { PinballZone::Instance()->cannonControl->availableToMove = true; });
            break;
        case GameState::FightOpponent:
            if (node().Position().y != 0) tween::MoveY(node(), 0, kDropSeconds);
            break;
        default: break;
    }
}

void HeroUnitBase::WalkOff(float z, float seconds, std::function<void()> onArrival, std::function<void()> onLastGone) {
    // With its collider off the unit no longer touches obstacles, sensors or its neighbours on the
    // way.
    sphereCollider->SetEnabled(false);
    const Vec3 doorway{rng::Float(-kDoorwayHalfWidth, kDoorwayHalfWidth), 0, z};
    tween::Move(node(), doorway, seconds).OnComplete(*this, [this, onArrival, onLastGone] {
        if (onArrival) onArrival();
        pool::Recycle(node());
        // The count is read after this unit is recycled, so it reaches 0 for the last one to
        // arrive and onLastGone runs then. With three left, the arrivals see 2, 1 and 0.
        if (playerManager->heroGroup->Count() == 0) onLastGone();
    });
}

void HeroUnitBase::ChangeSkin(EventName, const std::any& payload) {
    Wear(std::any_cast<HeroTemplateRef>(payload));
}

void HeroUnitBase::ChangeColor(EventName, const std::any& payload) {
    rendererUnit->material = playerManager->PrizeMaterial.at(std::any_cast<int>(payload));
    // Seen to change: a burst in the new colour and a hop in size. The burst is made the first time, so that the
    // many units that never stand at home under the wheel carry none.
    if (!recolourFX) {
        // Left white, it takes the tint of the colour that the unit is given. Its twinkles stop by themselves, so
        // that a crowd recoloured at home does not carry them down the road.
        constexpr float kTwinkleSeconds = 0.5f;
        recolourFX = node()
                         .AddChild("RecolourFX", {0, 0.5f, 0})
                         .Add<ParticleSystem>(
                             effects::Once(effects::Poof() + effects::Sparkle(kWhite, Vec3(0.7f)), kTwinkleSeconds));
        recolourFX->playOnEnable = false;
    }
    if (rendererUnit->material) {
        recolourFX->tint = rendererUnit->material->color;
        recolourFX->Play();
    }
    constexpr float kHop = 1.35f, kUp = 0.12f, kDown = 0.25f;
    tween::Kill(node());
    const Vec3 size = node().LocalScale();
    tween::Sequence(node())
        .Append(tween::Scale(node(), size * kHop, kUp))
        .Append(tween::Scale(node(), size, kDown).SetEase(Ease::OutBack));
}

void HeroUnitBase::SlowDownWhenBossStartAttack(EventName, const std::any&) {
    // Only the strength drops, from 100 to 30, and the target is left as it was. The crowd keeps
    // pressing on the boss, but more gently.
    centripetalSpeed = kPullUnderAttack;
}

}  // namespace throng
