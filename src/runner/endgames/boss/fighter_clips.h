// The five clips of a figure that a BossAnamationControl drives: idle, run, attack, die and dance, each reached by
// its trigger. The boss and the castle fight's heroes are both made with them.
#pragma once

#include "art/figures/figure.h"
#include "runner/endgames/boss/boss.h"

namespace throng {

/// How a fighter moves: the boss walks up heavily, a hero runs.
struct FighterPace {
    float runSeconds;
    Motion run;
    float runBlend;
    float attackBlend;
    float dieSeconds;
};

/// `blow` runs at the moment of each strike of the attack clip, which lasts `attackCycle` seconds.
BossAnamationControl& AddFighterClips(Node& model, const Rig& rig, float attackCycle, Action blow,
                                      const FighterPace& pace);

}  // namespace throng
