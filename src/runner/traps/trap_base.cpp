/*
 * Turns trigger contacts with crowd units into kills, falls, button presses and dropped traps. A
 * sensor takes the unit out of the crowd, credits the trap's record, then has the player manager
 * check for defeat, regroup and remeasure; the label follows after a short wait. The first kill
 * credited to a trap starts the opponent's delayed loss in a race, and also rules out the loss
 * that CheckWhenPlayerPassTrap deals for a clean pass. Sensors kill without a trapBase, but do
 * nothing without a player manager.
 */
#include "runner/traps/trap_base.h"

#include "art/motion.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/saves/variable_system.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/obstacle.h"
#include "runner/traps/road_traps.h"

namespace throng {
namespace {

constexpr float kOpponentLossDelay = 0.5f;  ///< Seconds after a trap's first kill.
constexpr float kLabelDelay = 0.3f;
constexpr float kRegroupAfterKill = 2, kRegroupAfterFall = 1;
constexpr int kMostLostOnPass = 10;
constexpr float kFallVolume = 0.8f;

/// The steering's bounds follow the crowd's new width.
void Remeasure(PlayerManager& player) {
    player.StartRoutine(player.playerMoveController->CalculateBound(0));
}

}  // namespace

// ---- The record.

void TrapBase::UpdateKilledHero(int value) {
    killedHeroes += value;
    // The first kill sets the flag, in a race or not, so a trap starts at most one loss routine.
    // Kills that arrive while it waits have already been added above, and it counts them too.
    if (std::exchange(isStartedKillHero, true)) return;
    if (MultiplayerManager::Instance()->isOnMultiMode) StartRoutine(IEOpponentLoses());
}

Routine TrapBase::IEOpponentLoses() {
    co_await Seconds(kOpponentLossDelay);
    // Looked up after the wait, since the opponent may be gone by then.
    OpponentData* opponent = MultiplayerManager::Instance()->opponentData.Get();
    if (!opponent) co_return;
    const float ratio = opponent->LostUnitTrapRatio();
    // The product is cut to a whole number: 3 kills at a ratio of 1.5 cost 4 units, 1 kill at 0.8
    // costs none.
    opponent->SetStartUnitOpp(opponent->StartUnitOpp() - static_cast<int>(ratio * static_cast<float>(killedHeroes)));
    // A race already decided keeps its result (ChangeState refuses).
    if (opponent->StartUnitOpp() == 0) GameManager::Instance()->ChangeState(GameState::WinMulti);
}

void TrapBase::CheckWhenPlayerPassTrap() {
    if (isStartedKillHero) return;
    OpponentData* opponent = MultiplayerManager::Instance()->opponentData.Get();
    // Only an opponent whose ratio is above 1 pays for a clean pass; the draw below is 1 to 10,
    // its upper bound being excluded.
    if (!opponent || opponent->LostUnitTrapRatio() <= 1) return;
    opponent->SetStartUnitOpp(opponent->StartUnitOpp() - rng::Int(1, kMostLostOnPass + 1));
}

void CheckPlayerPassedTrap::OnFirstHero(Collider&) {
    if (trapBase) trapBase->CheckWhenPlayerPassTrap();
}

// ---- The sensors.

void TrapSensor::OnEnable() {
    playerManager = PlayerManager::Instance();
    vibration = Vibration::Instance();
    music = Music::Instance();
}

bool TrapSensor::RefreshLabelSoon() {
    // A burst of kills shares one refresh: ten units lost within 0.3 s update the label once, at
    // the end of the wait.
    if (std::exchange(isCollision, true)) return false;
    StartRoutine(IERefreshLabel());
    return true;
}

Routine TrapSensor::IERefreshLabel() {
    co_await Seconds(kLabelDelay);
    if (playerManager) playerManager->heroGroup->UpdateTextCanvas(true);
    isCollision = false;
}

void TrapSensor::Credit() {
    if (trapBase) trapBase->UpdateKilledHero(1);
}

void TrapNormalCollision::OnTriggerEnter(Collider& other) {
    if (!IsHeroInPlay(other) || !playerManager) return;
    // Recycled before the calls below, so that the defeat check, the regroup and the bounds work
    // on the crowd without this unit.
    pool::Recycle(other.node());
    Credit();
    playerManager->CheckLose();
    playerManager->ReinformCentreInTime(0, kRegroupAfterKill);
    // The order matters: RefreshLabelSoon has to run on every kill, while isTriggered turns true
    // once for good. Tested the other way round, the short circuit would skip the refresh after
    // the first kill.
    if (RefreshLabelSoon() && !std::exchange(isTriggered, true)) {
        if (music) music->CallbackSound(MusicState::Die01);
        if (vibration) vibration->CallbackVibration();
    }
    Remeasure(*playerManager);
}

void TrapPitCollision::OnStart() {
    audioSource = node().Add<AudioSource>();
    audioSource->clip = Music::Instance() ? Music::Instance()->Fall_Clip : AudioClip{};
    audioSource->volume = kFallVolume;
}

void TrapPitCollision::OnTriggerEnter(Collider& other) {
    if (!IsHeroInPlay(other) || !playerManager) return;
    Node& unit = other.node();
    // Detached first, so that the unit no longer moves with the crowd while the tweens take it
    // down.
    unit.SetParent(nullptr);
    tween::MoveY(unit, downHeigt, downTime).SetEase(Ease::InQuad);
    // Measured from the pit and not from the unit: with the pit at z = 40 and downFar 2, a unit
    // drifts to 42 wherever it stepped in.
    tween::MoveZ(unit, node().Position().z + downFar, downTime).SetEase(Ease::Linear);
    tween::RotateBy(unit, {rng::Float(-200, 200), 0, rng::Float(-120, 120)}, downTime);

    Credit();
    playerManager->CheckLose();
    playerManager->ReinformCentreInTime(0, kRegroupAfterFall);
    Remeasure(*playerManager);
    StartRoutine(IEReturnToPool(unit, unit.Generation()));

    if (VariableSystem::isSound.Get() && audioSource) {
        // Restarted for each unit, so a new fall cuts off the sound of the one before.
        audioSource->Stop();
        audioSource->Play();
    }
    if (RefreshLabelSoon() && !std::exchange(isVibTriggered, true) && vibration) vibration->CallbackVibration();
}

Routine TrapPitCollision::IEReturnToPool(Handle<Node> unit, unsigned generation) {
    co_await Seconds(downTime);
    // The unit may have been recycled and handed out again during the fall; its generation then
    // differs and its new life is left alone. The handle test covers a node that is gone.
    if (unit && unit->Generation() == generation) pool::Recycle(*unit);
}

// ---- The button.

void ButtonActiveTrap::OnFirstHero(Collider&) {
    if (GoNeedToActive) {
        // If the target has no such interface, the button still sinks and plays its cues but
        // disarms nothing.
        if (auto* trap = GoNeedToActive->TryGet<ITrapInteractable>()) trap->Interact();
    }
    if (nippleRenderer) {
        // Its own copy, so that the other buttons keep their colour.
        auto pressed = NewMaterial(nippleRenderer->material ? *nippleRenderer->material : Material{});
        pressed->color = Color{1, 0, 0, 1};
        nippleRenderer->material = pressed;
        if (auto* beckoning = nippleRenderer->node().TryGet<Pulse>()) beckoning->SetEnabled(false);
        tween::MoveY(nippleRenderer->node(), kSunkHeight, kSinkSeconds);
    }
    if (beckon) beckon->SetActive(false);
    if (Music::Instance()) Music::Instance()->CallbackSound(MusicState::TrapButtonPress);
    if (Vibration::Instance()) Vibration::Instance()->CallbackVibration();
}

// ---- The looping effect.

void PlayFXDelay::OnStart() {
    currentDelay = delay;
    currentDuration = duration;
}

void PlayFXDelay::OnFrame() {
    const float dt = clock::Delta();
    // The frame that ends the delay also shows the effect and already counts towards its duration.
    if (!isDoneDelay) {
        currentDelay -= dt;
        if (currentDelay > 0) return;
        isDoneDelay = true;
    }
    if (fx) fx->SetActive(true);
    currentDuration -= dt;
    if (currentDuration > 0) return;
    // With delay 1 and duration 2 the effect shows at 1 s and restarts at about 3 s and 5 s. The
    // counter is refilled in full, so a frame's overshoot is not carried over. Switching fx off
    // and on again is what restarts it.
    currentDuration = duration;
    if (fx) fx->SetActive(false);
    // The music switch, not the sound one, as the game has always done.
    if (audioSource && VariableSystem::isMusic.Get()) audioSource->Play();
    if (fx) fx->SetActive(true);
}

// ---- The falling trap.

void FakeTrap::OnFirstHero(Collider&) {
    if (traps.empty()) return;
    Node& copy = Instantiate(rng::Pick(traps), &node(), kDropFrom);
    tween::MoveLocalY(copy, 0, kDropSeconds).SetEase(Ease::InQuint);
    // A thorn row lays itself out only in RandomDifficult, so a dropped copy needs the call here;
    // easy gives 1 or 2 thorns.
    if (auto* thorns = copy.TryGet<TrapThorn>()) thorns->RandomDifficult(Difficult::easy);
    if (warning) {
        warning->SetActive(true);
        // The lambda keeps its own handle and tests it, as the ring may be gone when the two
        // seconds are up.
        After(kDropSeconds, [ring = warning] {
            if (ring) ring->SetActive(false);
        });
    }
}

void LinkToTrap::OnStart() {
    Node* parent = node().Parent();
    // The search starts at the parent, so a trap on this node itself is passed over. If none is
    // found the sensors' links are cleared, and they go on killing uncredited.
    TrapBase* trap = parent ? parent->FindInParents<TrapBase>() : nullptr;
    for (TrapSensor* sensor : node().FindAll<TrapSensor>(true)) sensor->trapBase = trap;
}

}  // namespace throng
