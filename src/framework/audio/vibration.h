// The game's one kind of haptic feedback. One Vibration lives from the loading scene to the end.
#pragma once

#include "framework/core/singleton.h"

namespace throng {

class Vibration : public Singleton<Vibration> {
public:
    /// A light tap while vibration is on.
    void CallbackVibration();
    /// A light tap whatever the saved switch says.
    void PlayerVibration();

    void OnCreate() override;
};

}  // namespace throng
