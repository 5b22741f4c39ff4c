// The bot on the road. A few times a second it weighs each place across the road by the units that the traps and gates
// just ahead would take or give there, and it drags the crowd to the best one no faster than a thumb could.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "playtest/finger.h"

namespace throng {

class ChoiceClaimObstacle;

class RoadPilot {
public:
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
    int frames = 0;
    float goal = 0;
};

}  // namespace throng
