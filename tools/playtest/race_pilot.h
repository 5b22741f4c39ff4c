// The bot between races: it presses the race's own buttons by touch, so that races follow each other with no hand on
// the keys. From the lobby it starts a search (watching an advert for energy when none is left), it accepts the name
// that the profile proposes, and on a result it leaves the board and goes back to the lobby.
#pragma once

#include <string>

#include "playtest/finger.h"

namespace throng {

class RacePilot {
public:
    /// Once before each frame in a race's state other than the run.
    void Press(Finger& finger, const std::string& state);

private:
    /// Taps the one widget that `name` ends, once it has stood still for a moment; false while it cannot.
    bool TapWhenSteady(Finger& finger, std::string_view name);

    std::string watched;  ///< The widget that last was about to be tapped.
    Vec2 lastSeen{-1};
    int steadyFrames = 0;
};

}  // namespace throng
