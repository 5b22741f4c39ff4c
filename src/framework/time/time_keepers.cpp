/*
 * Drives the units' physics-step event, adds up elapsed seconds in a saved number and stamps the
 * login time. The seconds come from two sources: the time away, added on enabling, and then each
 * frame's delta.
 */
#include "framework/time/time_keepers.h"

#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"
#include "framework/util/time_utils.h"

namespace throng {

void KeepUpdateAnimationUnit::OnStep() {
    // A duplicate stays silent, or units would step twice.
    if (IsInstance()) EventDispatcher::Instance().Dispatch(EventName::OnFixedUpdate);
}

void TimeConfig::OnEnable() {
    const WallTime leftAt = VariableSystem::TimeOffHomeScene.Get();
    timerConfig.Add(std::chrono::duration<float>(clock::Wall() - leftAt).count());
}

void TimeConfig::OnFrame() {
    timerConfig.Add(clock::Delta());
}

void TimeManager::Stamp() {
    VariableSystem::LastTimeLogin.Set(JRUtils::ToGeneralText(JRUtils::GetNow()));
}

void BuildTimeKeepers(Node& scene) {
    scene.AddChild("KeepUpdateAnimationUnit").Add<KeepUpdateAnimationUnit>();
    Node& keeper = scene.AddChild("TimeConfig");
    keeper.Add<TimeConfig>();
    keeper.Add<TimeManager>();
}

}  // namespace throng
