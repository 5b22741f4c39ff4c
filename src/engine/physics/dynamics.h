// The bodies that Bullet simulates, and their hinges. Bullet's world mirrors the scene only while there is such a body.
#pragma once

#include <memory>
#include <span>

#include "engine/physics/contacts.h"

namespace throng::physics {

class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Moves `bodies` and their nodes by one step and adds their contacts. `colliders` are all but a crowd's spheres.
    void Step(std::span<BodyState* const> bodies, std::span<ColliderState* const> colliders,
              std::span<HingeState* const> hinges, Contacts& contacts);

private:
    class Mirror;
    std::unique_ptr<Mirror> mirror;
};

}  // namespace throng::physics
