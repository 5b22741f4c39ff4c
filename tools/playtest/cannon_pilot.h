// The bot at the pinball stage. Once the cannon is loaded it puts its finger on the table where the pinata hangs, and
// keeps it on the pinata as it swings, so that the whole volley goes at it. A touch that does not fire is lifted and
// tried again.
#pragma once

#include "playtest/finger.h"

namespace throng {

class CannonPilot {
public:
    /// Once before each frame of the stage.
    void Aim(Finger& finger);
};

}  // namespace throng
