/*
 * Finds the pairs in which a trigger touches another collider, and adds them to the contacts.
 * FindTriggers narrows the pairs down by swept bounds, TestPair drops those that nobody hears or
 * that may not meet, and Touch measures what is left. Bounds, shapes and `changed` must be up to
 * date beforehand, and `lastPosition` must still be that of the step before.
 */
#include "engine/physics/triggers.h"

#include "engine/physics/bullet_shapes.h"

namespace throng::physics {
namespace {

bool Touch(const ColliderState& a, const ColliderState& b) {
    if (a.shape.kind == ShapeKind::Sphere) return SphereTouches(a, b);
    if (b.shape.kind == ShapeKind::Sphere) return SphereTouches(b, a);
    return Intersect(a.bounds, b.bounds) && Overlap(a.shape, b.shape);
}

void TestPair(ColliderState& a, ColliderState& b, Contacts& contacts) {
    if (!a.traits.isTrigger && !b.traits.isTrigger) return;
    if (!a.Hears(kAnyTriggerHook) && !b.Hears(kAnyTriggerHook)) return;
    if (!a.Meets(b) || &a.collider.node() == &b.collider.node()) return;
    // A sphere is cheap to measure, and its last contact may have been a passage.
    const bool known =
        !a.changed && !b.changed && a.shape.kind != ShapeKind::Sphere && b.shape.kind != ShapeKind::Sphere;
    // If neither has changed, the last answer still holds.
    if (known ? contacts.WasTriggered(a, b) : Touch(a, b)) contacts.AddTrigger(a, b);
}

}  // namespace

bool SphereTouches(const ColliderState& sphere, const ColliderState& other) {
    const float radius = sphere.shape.Radius();
    const float gap = other.shape.Nearest(sphere.shape.position).distance - radius;
    if (gap <= 0) return true;
    // The sphere's way as seen from the other, so that both may move. A way no longer than the gap
    // cannot have led to a touch, and as the gap is above 0 here, the division by the length is
    // sound.
    const Vec3 travel = sphere.Travel() - other.Travel();
    const float length = glm::length(travel);
    return length > std::max(gap, radius) &&
           other.shape.Cast({sphere.shape.position - travel, travel / length}, length, radius);
}

// Sweeps along z, the way the road runs.
void FindTriggers(std::span<ColliderState* const> colliders, Contacts& contacts) {
    struct Entry {
        Bounds swept;
        ColliderState* state;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    for (ColliderState* state : colliders) {
        const Bounds& now = state->bounds;
        const Vec3 travel = state->Travel();
        // Stretches the bounds back to where the collider came from: z from 4 to 5 after a travel
        // of 3 becomes 1 to 5.
        entries.push_back({{glm::min(now.min, now.min - travel), glm::max(now.max, now.max - travel)}, state});
    }
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.swept.min.z; });
    for (auto a = entries.begin(); a != entries.end(); ++a) {
        // The entries are sorted by their least z, so the first that starts beyond this one's end
        // rules out all that follow.
        for (auto b = a + 1; b != entries.end() && b->swept.min.z <= a->swept.max.z; ++b) {
            if (Intersect(a->swept, b->swept)) TestPair(*a->state, *b->state, contacts);
        }
    }
}

}  // namespace throng::physics
