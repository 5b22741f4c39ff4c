// The bot on the road. A few times a second it weighs each place across the road by the units that the traps and gates
// just ahead would take or give there, and it drags the crowd to the best one no faster than a thumb could.
// As a new player it does not know what the floor buttons are for, and its thumb is never quite where it means.
#pragma once

#include <random>
#include <vector>

#include "engine/physics/physics.h"
#include "playtest/finger.h"

namespace throng {

class ChoiceClaimObstacle;

enum class Steering {
    Knowing,    ///< Round every trap, and over the buttons that make one harmless.
    NewPlayer,  ///< Round the traps and for the middle of the better gate, a little off, blind to the buttons.
    None,       ///< Straight on.
};

class RoadPilot {
public:
    explicit RoadPilot(Steering steering = Steering::Knowing, uint64_t seed = 1)
        : newPlayer(steering == Steering::NewPlayer), thumb(seed) {}

    /// Once before each frame in which the crowd runs.
    void Steer(Finger& finger);

private:
    /// A deadly part, and all the ground that it has been seen to cover.
    struct Hazard {
        Handle<Collider> collider;
        Bounds reach;
    };

    void Survey();
    void WatchHazards(float crowdZ);
    float BestPlace() const;
    void Drag(Finger& finger) const;

    std::vector<Hazard> hazards;
    std::vector<Handle<Collider>> buttons;
    std::vector<Handle<ChoiceClaimObstacle>> gates;
    bool newPlayer;
    std::mt19937_64 thumb;  ///< Draws how far off the place a new player's thumb is.
    float miss = 0;         ///< Across the road.
    int frames = 0;
    float goal = 0;
};

}  // namespace throng
