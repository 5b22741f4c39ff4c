// Collects who touches whom in a step, compares that with the step before, and calls the contact hooks.
#pragma once

#include <compare>
#include <vector>

#include "engine/physics/state.h"

namespace throng::physics {

class Contacts {
public:
    /// A pair may be added more than once in a step; the first counts.
    void AddTrigger(ColliderState& a, ColliderState& b);
    /// `normal` points from `b` to `a`.
    void AddCollision(ColliderState& a, ColliderState& b, Vec3 point, Vec3 normal);
    bool WasTriggered(const ColliderState& a, const ColliderState& b) const;

    /// Runs game code: every exit, then every enter and stay, each in the order in which the colliders were enabled.
    void Deliver();

private:
    struct Key {
        Id first = 0, second = 0;
        bool isTrigger = false;

        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Key key;
        Collider* first;
        Collider* second;
        Vec3 point, normal;
    };
    struct Side {
        Handle<Collider> collider;
        Id id = 0;
        unsigned generation = 0;
        bool entered = false;  ///< No exit goes to a side whose enter was dropped.

        /// Neither destroyed nor pooled since the contact began.
        bool IsSameObject() const;
        /// Nor disabled.
        bool IsInPlay() const;
    };
    struct Pair {
        Key key;
        Side first, second;
        Vec3 point, normal;
    };

    void Add(ColliderState& a, ColliderState& b, bool isTrigger, Vec3 point, Vec3 normal);
    /// Makes `pairs` this step's and returns those that ended.
    std::vector<Pair> Merge();
    static void TellExit(const Pair& pair, const Side& side, const Side& other, Vec3 normal);
    static void TellTouch(const Pair& pair, Side& side, const Side& other, Vec3 normal);

    std::vector<Touch> touches;
    std::vector<Pair> pairs, spare;  ///< Sorted by key.
};

}  // namespace throng::physics
