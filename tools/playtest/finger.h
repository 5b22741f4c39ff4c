// The bot's finger. It goes through the ordinary input path; positions are pixels from the bottom left.
#pragma once

#include <utility>

#include "engine/input/input.h"

namespace throng {

class Finger {
public:
    bool IsDown() const { return down; }
    Vec2 Position() const { return position; }

    void Press(Vec2 point) {
        Lift();
        down = true;
        input::FingerDown(kId, position = point);
    }
    void MoveTo(Vec2 point) {
        if (down && point != position) input::FingerMove(kId, position = point);
    }
    void Lift() {
        if (std::exchange(down, false)) input::FingerUp(kId, position);
    }

private:
    static constexpr int kId = 1;  ///< The driver's own finger is 0.

    bool down = false;
    Vec2 position{0};
};

}  // namespace throng
