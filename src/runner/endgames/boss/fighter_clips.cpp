/*
 * Builds the animator that a BossAnamationControl drives. The five clips go in first, then a
 * trigger for each, then the control, which sends triggers by name. The names have to agree with
 * the control's strings: "Run" answers to "TriggerRun".
 */
#include "runner/endgames/boss/fighter_clips.h"

#include <fmt/format.h>

#include "engine/time/animator.h"

namespace throng {
namespace {

constexpr float kIdleSeconds = 2.4f;
constexpr float kDanceSeconds = 0.8f;
constexpr float kQuickBlend = 0.1f;

}  // namespace

BossAnamationControl& AddFighterClips(Node& model, const Rig& rig, float attackCycle, Action blow,
                                      const FighterPace& pace) {
    auto& animator = model.Add<Animator>();
    AddMotion(animator, rig, "Idle", kIdleSeconds, motion::Idle).Looping();
    AddMotion(animator, rig, "Run", pace.runSeconds, pace.run).Looping().BlendIn(pace.runBlend);
    // The blow's time is a share of the cycle: at a phase of 0.4, a 2 s cycle strikes 0.8 s into
    // each loop.
    AddMotion(animator, rig, "Attack", attackCycle, motion::Strike)
        .Looping()
        .BlendIn(pace.attackBlend)
        .At(attackCycle * motion::kStrikePhase, std::move(blow));
    AddMotion(animator, rig, "Die", pace.dieSeconds, motion::Die).BlendIn(kQuickBlend);
    AddMotion(animator, rig, "Dance", kDanceSeconds, motion::Cheer).Looping().BlendIn(kQuickBlend);
    for (const char* clip : {"Run", "Attack", "Die", "Dance", "Idle"}) {
        animator.AddTrigger(fmt::format("Trigger{}", clip), clip);
    }
    auto& control = model.Add<BossAnamationControl>();
    control.bossAnimator = animator;
    return control;
}

}  // namespace throng
