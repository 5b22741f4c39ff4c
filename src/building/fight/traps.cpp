/*
 * Runs the fight's single trap and the walls that a hero can knock down. TrapManager replaces the
 * trap instance and switches it on and off; the trap passes that on to its moving parts and to the
 * triggers that kill. TrapCollison reports back from those triggers: a friendly unit goes to the
 * pool, and a hero makes the manager hide the trap. RandomTrap has to run before ShowTrap or
 * HideTrap has any effect.
 */
#include "building/fight/traps.h"

#include <cmath>

#include "building/fight/fight_manager.h"
#include "building/fight/heroes.h"
#include "engine/core/random.h"
#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"

namespace throng::fight {
namespace {

constexpr Vec3 kUpAngles{0, 0, 90};
constexpr Vec3 kDownAngles{0, 0, 0};
constexpr float kSinkSeconds = 0.5f;
constexpr float kWallSunk = -0.5f;
constexpr int kEasyLevels = 2;  ///< Fights 0 and 1 always get the list's last trap.

}  // namespace

void Trap::SetCollidersOn(bool on) {
    for (auto& collider : trapColliders) {
        if (collider) collider->SetEnabled(on);
    }
}

// ---- Swinging parts.

void TrapLoopAnim::RunAnim() {
    mySequence.Kill();
    node().SetLocalEuler(isOpposite ? kUpAngles : kDownAngles);
    Tween up = tween::RotateLocal(node(), kUpAngles, timeUp).SetEase(easeUp).Delay(delayUp);
    Tween down = tween::RotateLocal(node(), kDownAngles, timeDown).SetEase(easeDown).Delay(delayDown);
    mySequence = tween::Sequence(*this);
    // Both orders end in the pose set above, so restarting the loop makes no jump. Opposite parts
    // begin raised and fall first, which keeps them out of step with the others.
    if (isOpposite) {
        mySequence.Append(down).Append(up);
    } else {
        mySequence.Append(up).Append(down);
    }
    mySequence.Loops(kForever, Loop::Restart);
}

void TrapLoopAnim::StopAnim() {
    mySequence.Kill();
    tween::RotateLocal(node(), kUpAngles, isOpposite ? timeDown : timeUp);
}

void TrapChopDown::Show() {
    for (auto& part : trapLoopAnims) {
        if (part) part->RunAnim();
    }
    SetCollidersOn(true);
}

void TrapChopDown::Hide() {
    for (auto& part : trapLoopAnims) {
        if (part) part->StopAnim();
    }
    SetCollidersOn(false);
}

// ---- Saws.

void SawMotion::OnFrame() {
    if (!playing) return;
    const float dt = clock::Delta();
    node().Rotate({0, 0, spinSpeed * dt});
    if (slide <= 0) return;
    phase += dt * slideSpeed;
    Vec3 at = node().LocalPosition();
    // x is set, not added to, so the slide stays centred on local x 0 and cannot drift; y is left
    // to the rise and sink tweens. With a slide of 3.2 and a speed of 1.2, x first reaches 3.2 at
    // phase 0.25, about 0.21 seconds in.
    at.x = slide * std::sin(phase * 2 * kPi);
    node().SetLocalPosition(at);
}

void TrapSaw::Show() {
    for (auto& saw : trapTweenAnimations) {
        if (!saw) continue;
        saw->playing = true;
        tween::MoveY(saw->node(), shownHeight, kSinkSeconds);
    }
    SetCollidersOn(true);
}

void TrapSaw::Hide() {
    for (auto& saw : trapTweenAnimations) {
        if (!saw) continue;
        saw->playing = false;
        tween::MoveY(saw->node(), hiddenHeight, kSinkSeconds);
    }
    // The triggers go off at once, while the saws still need half a second to sink.
    SetCollidersOn(false);
}

// ---- Contacts.

void TrapCollison::OnTriggerEnter(Collider& other) {
    if (other.HasTag(kTagFriendly)) {
        // A unit that another contact has already recycled is skipped.
        if (!other.node().IsActive()) return;
        pool::Recycle(other.node());
        auto player = PlayerManager::Instance();
        auto heroes = HeroesManager::Instance();
        const bool heroLeft = heroes && heroes->IsThereAnyHeroLeft();
        // Counted after the recycle, so losing the last unit resets the round, unless a hero is
        // left to go on.
        if (player && player->numberFrienly() <= 0 && !heroLeft) {
            FightManager::Instance()->SetState(FightState::ResetRound);
        }
        if (auto music = Music::Instance()) music->CallbackSound(MusicState::Die01);
    } else if (other.HasTag(kTagHero)) {
        TrapManager::Instance()->HideTrap();
    }
}

void Wall::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnBeforeFightStateChange, *this, &Wall::OnFightState);
}

void Wall::OnFightState(EventName, const std::any& payload) {
    if (std::any_cast<FightState>(payload) != FightState::ResetRound) return;
    tween::MoveY(node(), 0, kSinkSeconds);
    if (wallCollider) wallCollider->SetEnabled(true);
}

void Wall::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(kTagHero)) return;
    tween::MoveY(node(), kWallSunk, kSinkSeconds);
    if (wallCollider) wallCollider->SetEnabled(false);
}

// ---- The trap of the fight.

int TrapManager::ChooseTrap(int fightLevel) const {
    const int count = static_cast<int>(trapList.size());
    if (count == 0) return -1;
    // With four templates, fights 0 and 1 get index 3; later fights draw at random.
    return fightLevel < kEasyLevels ? count - 1 : rng::Int(0, count);
}

void TrapManager::RandomTrap() {
    for (Node* child : node().Children()) DestroyNow(*child);
    currentTrap = {};
    const int chosen = ChooseTrap(VariableSystem::CurrentFightLevel.Get());
    if (chosen < 0) return;
    Node& trap = Instantiate(trapList[static_cast<size_t>(chosen)], &node());
    trap.SetPosition(trapPos);
    currentTrap = trap.Get<Trap>();
    // The parts of a new trap start moving by themselves, so it counts as showing without a call
    // to Show. ShowTrap then does nothing until HideTrap has run.
    isShowing = true;
}

void TrapManager::ShowTrap() {
    if (isShowing || !currentTrap) return;
    currentTrap->Show();
    isShowing = true;
}

void TrapManager::HideTrap() {
    if (!currentTrap) return;
    currentTrap->Hide();
    isShowing = false;
}

}  // namespace throng::fight
