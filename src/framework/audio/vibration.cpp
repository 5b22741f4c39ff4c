/*
 * Gives the haptic tap: CallbackVibration asks the saved switch, then shares PlayerVibration's
 * unconditional path, on a node kept across scenes.
 */
#include "framework/audio/vibration.h"

#include "engine/scene/scenes.h"
#include "framework/saves/variable_system.h"
#include "platform/haptics.h"

namespace throng {

void Vibration::OnCreate() {
    Singleton::OnCreate();
    scenes::KeepAcrossScenes(node());
}

void Vibration::CallbackVibration() {
    if (VariableSystem::isVibration.Get()) PlayerVibration();
}

void Vibration::PlayerVibration() {
    haptics::LightImpact();
}

}  // namespace throng
