// The finish of a race. When the crowd arrives, what is left of the simulated opponent stands up as a group of units
// and the two crowds fight it out by the runner's melee rules; an opponent with nothing left has lost already. The
// area also holds the effects of the summons, of a win and of a loss, which stay on until the road is rebuilt.
#pragma once

#include "framework/core/singleton.h"
#include "runner/enemies/enemy_units.h"

namespace throng {

class MeleeEnemyGroup;

class Battlefield : public Singleton<Battlefield> {
public:
    bool isTriggered = false;               ///< The crowd has arrived; later contacts do nothing.
    Handle<MeleeEnemyGroup> opponentGroup;  ///< Its parent stays switched off until the opponent's units are summoned.
    Handle<Node> summonFX, winFX, loseFX;

    void PlayEffectWin();
    void PlayEffectLose();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The opponent's unit at the finish: a melee enemy that wears one of the crowd's colours, drawn anew each time.
class OppenentEnemy : public MeleeEnemy {
public:
    OppenentEnemy();

    void OnEnable() override;
};

}  // namespace throng
