// The one trap of a castle fight, between the board and the enemy, and the low walls between the board's columns.
// A trap removes every friendly unit that runs into it; a hero that runs into it switches it off until the next
// attempt. A hero knocks a wall into the ground, and every wall rises again when an attempt is reset.
#pragma once

#include <any>
#include <vector>

#include "building/fight/fight_types.h"
#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"
#include "engine/time/tween.h"
#include "framework/core/singleton.h"
#include "framework/events/event_name.h"

namespace throng::fight {

class Trap : public Component {
public:
    std::vector<Handle<Collider>> trapColliders;

    virtual void Hide() {}
    virtual void Show() {}

protected:
    void SetCollidersOn(bool on);
};

/// One swinging part: up is a quarter turn about its z, down is at rest.
class TrapLoopAnim : public Component {
public:
    Ease easeUp = Ease::OutQuad;
    float timeUp = 0.6f;
    float delayUp = 0.2f;
    Ease easeDown = Ease::InQuad;
    float timeDown = 0.35f;
    float delayDown = 0.1f;
    bool isOpposite = false;

    void RunAnim();
    void StopAnim();
    void OnEnable() override { RunAnim(); }

private:
    Tween mySequence;
};

class TrapChopDown : public Trap {
public:
    std::vector<Handle<TrapLoopAnim>> trapLoopAnims;

    void Show() override;
    void Hide() override;
};
class TrapBlade : public TrapChopDown {};
class TrapHammer : public TrapChopDown {};

/// A saw's own motion: it spins, and a running saw also slides along its slot.
class SawMotion : public Component {
public:
    float spinSpeed = 540;    ///< Degrees a second.
    float slide = 0;          ///< Half the length of its slot; 0 for one that only spins.
    float slideSpeed = 1.2f;  ///< Full slides a second.
    bool playing = true;

    void OnFrame() override;

private:
    float phase = 0;
};

/// The saws differ only in the heights they rise to and sink to.
class TrapSaw : public Trap {
public:
    std::vector<Handle<SawMotion>> trapTweenAnimations;

    void Show() override;
    void Hide() override;

protected:
    TrapSaw(float shown, float hidden) : shownHeight(shown), hiddenHeight(hidden) {}

private:
    float shownHeight, hiddenHeight;  ///< World heights.
};
class TrapSawRun : public TrapSaw {
public:
    TrapSawRun() : TrapSaw(0.4f, -1.6f) {}
};
class TrapSawSpin : public TrapSaw {
public:
    TrapSawSpin() : TrapSaw(0.231f, -0.5f) {}
};

/// The trigger of a trap.
class TrapCollison : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

class Wall : public Component {
public:
    Handle<Collider> wallCollider;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnFightState(EventName key, const std::any& payload);
};

class TrapManager : public Singleton<TrapManager> {
public:
    std::vector<Prefab> trapList;  ///< The last one is the trap of the first fights.
    Vec3 trapPos{0};
    Handle<Trap> currentTrap;
    bool isShowing = false;

    void RandomTrap();
    void ShowTrap();
    void HideTrap();
    /// The template that a fight of this level draws from `trapList`.
    int ChooseTrap(int fightLevel) const;
};

}  // namespace throng::fight
