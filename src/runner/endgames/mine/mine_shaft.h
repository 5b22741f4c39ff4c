// The mine shaft: the end-game of level 2 of every six. The crowd halts before the mouth of a mine and its units walk
// in one by one, each shaking the shaft; when the last is in, the tap-to-earn popup wins the level by itself, a
// trolley of gold rolls out, and the player earns a coin a unit plus the coin-bonus upgrade.
//
// Crowd units call LitteShake as they arrive (runner/crowd); the tap-to-earn popup calls TapToWin.
#pragma once

#include "engine/time/animator.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"
#include "runner/crowd/hero_sensor.h"

namespace throng {

class MineShaft : public Singleton<MineShaft> {
public:
    bool isTriggered = false;
    Handle<Animator> animator;          ///< The shaft's: "triggerLittleShake" shakes it.
    Handle<Animator> playableDirector;  ///< Plays the trolley's run out of the mouth.
    Handle<Node> gate;                  ///< The mouth: units walk to 1 beyond its z.
    int indexValuePlayer = 0;           ///< The crowd as it reached the shaft.

    /// What the level pays: a coin a unit that went in, and the coin-bonus upgrade.
    static uint64_t Earnings(int units, float bonusCoin);

    /// Wins it. It has no guard of its own: every call pays again.
    void TapToWin();
    void LitteShake() { animator->SetTrigger("triggerLittleShake"); }
    void ShowTrolley() { playableDirector->Play("Trolley"); }
    /// From the shake clip.
    void MineSound();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Delaytime();
};

}  // namespace throng
