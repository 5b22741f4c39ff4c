// A player that looks at the scene and acts by touch alone. It plays levels and fights, and presses no menu button
// but the race's: between races it starts the next search and leaves the results, so that races follow each other.
#pragma once

#include <string>

#include "playtest/cannon_pilot.h"
#include "playtest/finger.h"
#include "playtest/race_pilot.h"
#include "playtest/road_pilot.h"

namespace throng {

class Bot {
public:
    /// Without steering it lets the crowd run straight down the road, and plays the rest; `seed` sets a new player's
    /// misses.
    explicit Bot(Steering steering = Steering::Knowing, uint64_t seed = 1)
        : steers(steering != Steering::None), road(steering, seed) {}

    /// Once before each frame.
    void Play();
    void LetGo() { finger.Lift(); }

private:
    bool steers;
    std::string state;  ///< As of the last call.
    Finger finger;
    RoadPilot road;
    CannonPilot cannon;
    RacePilot race;
};

}  // namespace throng
