// The planar path: solid spheres with frozen height and rotation, which push each other apart on the ground plane and
// are blocked by every other solid without pushing it back.
//
// Overlaps are mended by moving the spheres, once in each of several short substeps. For the same work that is far
// stiffer than several passes over one long step, so a deep crowd is not squeezed by the pull on its outer rings.
#pragma once

#include <span>
#include <vector>

#include "engine/core/point_grid.h"
#include "engine/physics/contacts.h"

namespace throng::physics {

class Crowd {
public:
    /// Moves the spheres and their nodes by one step and adds their contacts. `others` are all other colliders.
    void Step(std::span<ColliderState* const> spheres, std::span<ColliderState* const> others, Contacts& contacts);

private:
    /// Motion is kept as an offset from where the step began, which stays exact far down the road.
    struct Disc {
        Vec2 offset{0};
        Vec2 velocity{0};
        Vec2 from{0};  ///< The offset when the substep began.
        Vec2 gain{0};  ///< Velocity added in each substep.
        float damping = 1;
        float radius = 0;
    };
    struct Neighbours {
        int a, b;
        Vec2 apart;     ///< From b to a when the step began.
        float spacing;  ///< The distance on the plane at which they touch.
        float share;    ///< The part of a push that moves a.
        bool pushed = false;
    };
    struct Obstacle {
        int disc;
        ColliderState* solid;
        bool pushed = false;
    };

    void Load();
    void Index(float secondsAhead);
    void FindNeighbours();
    bool Link(int a, int b);
    void FindObstacles(ColliderState& solid, Contacts& contacts);
    void StopAtWall(int disc, const ColliderState& solid);
    void Substep();
    void Separate(Neighbours& pair);
    void Block(Obstacle& obstacle);
    void AddCollisions(Contacts& contacts) const;
    void Store();
    void AddTriggers(ColliderState& trigger, Contacts& contacts) const;
    Vec3 Center(int disc) const;
    /// Calls `visit` with each sphere that may touch `other` or have passed through it.
    template <class F>
    void ForEachNear(const ColliderState& other, F&& visit) const;

    std::span<ColliderState* const> members;
    std::vector<Disc> discs;
    std::vector<Neighbours> neighbours;
    std::vector<Obstacle> obstacles;

    std::vector<Vec3> points;  ///< Where the grid has the discs.
    PointGrid grid;
    Bounds extent;    ///< Of the points.
    float reach = 0;  ///< How far from its point any disc reaches, or has reached since the last step.
};

}  // namespace throng::physics
