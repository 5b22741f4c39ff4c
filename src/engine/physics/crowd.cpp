#include "engine/physics/crowd.h"

#include "engine/physics/triggers.h"
#include "engine/time/clock.h"

namespace throng::physics {
namespace {

constexpr int kSubsteps = 8;
constexpr float kSubstep = clock::kStep / kSubsteps;
/// Spheres within this many times their touching distance may meet during the step.
constexpr float kNeighbourRange = 1.35f;
/// Bounds the work when hundreds appear on one spot.
constexpr int kMostNeighbours = 24;
constexpr float kSmallestCell = 0.1f;  ///< Metres.
/// Metres a second: being pushed never makes a sphere faster than this, so a heap spreads out and does not burst.
constexpr float kFastestShove = 2;
/// A surface whose normal is more upright than this is a floor or a ceiling, and does not block.
constexpr float kFloorNormal = 0.95f;
/// Radians: spheres that share a spot are pushed apart along bearings that never repeat.
constexpr float kGoldenAngle = 2.3999632f;
constexpr float kSameSpot = 1e-5f;  ///< Metres.

// What is left of a pull each time it turns round, and how it recovers in each step that it holds its direction.
constexpr float kPullAfterTurn = 0.2f;
constexpr float kPullRecovery = 1.15f;
constexpr float kWeakestPull = 0.02f;

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

Vec3 Raised(Vec2 v) {
    return {v.x, 0, v.y};
}

float Squared(Vec2 v) {
    return glm::dot(v, v);
}

bool IsWall(const Surface& surface) {
    return std::abs(surface.normal.y) < kFloorNormal;
}

/// A steady pull toward a point overshoots it in every step, and the sphere that stands there would shiver for ever.
/// So a pull that keeps turning round fades.
Vec2 CalmedPull(BodyState& state) {
    const Vec3 pull = Raised(Flat(state.Acceleration()));
    const float agreement = glm::dot(pull, std::exchange(state.lastPull, pull));
    const float share = state.pullShare * (agreement < 0 ? kPullAfterTurn : kPullRecovery);
    state.pullShare = agreement == 0 ? 1 : std::clamp(share, kWeakestPull, 1.0f);
    return Flat(pull) * state.pullShare;
}

/// One step's drag spread over the substeps, so that a lone sphere ends the step as fast as any other body would.
struct SpreadDrag {
    float whole = 1;
    float damping = 1;
    float gain = kSubstep;  ///< Velocity from each unit of acceleration.

    static SpreadDrag Of(float whole) {
        if (whole >= 1) return {whole};
        const float damping = std::pow(whole, 1.0f / kSubsteps);
        return {whole, damping, clock::kStep * whole * (1 - damping) / (1 - whole)};
    }
};

/// Takes a direction in the world to the space of `parent`'s children.
glm::mat3 IntoChildSpace(const Node* parent) {
    const glm::mat3 axes = parent ? glm::mat3(parent->WorldMatrix()) : glm::mat3(1);
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) : glm::mat3(0);
}

}  // namespace

void Crowd::Step(std::span<ColliderState* const> spheres, std::span<ColliderState* const> others, Contacts& contacts) {
    if (spheres.empty()) return;
    members = spheres;
    Load();
    Index(clock::kStep);
    obstacles.clear();
    for (ColliderState* other : others) {
        if (!other->traits.isTrigger) FindObstacles(*other, contacts);
    }
    FindNeighbours();
    for (int i = 0; i < kSubsteps; ++i) Substep();
    AddCollisions(contacts);

    Store();
    Index(0);
    for (ColliderState* other : others) {
        if (!other->traits.isTrigger) continue;
        other->Place();  // It may hang from a sphere that has just moved.
        AddTriggers(*other, contacts);
    }
}

Vec3 Crowd::Center(int disc) const {
    return members[disc]->shape.position + Raised(discs[disc].offset);
}

void Crowd::Load() {
    discs.clear();
    SpreadDrag drag;
    for (const ColliderState* member : members) {
        BodyState& state = *member->body;
        if (state.Damping() != drag.whole) drag = SpreadDrag::Of(state.Damping());
        discs.push_back({.velocity = Flat(state.body.velocity),
                         .gain = CalmedPull(state) * drag.gain,
                         .damping = drag.damping,
                         .radius = member->shape.Radius()});
    }
}

void Crowd::Index(float secondsAhead) {
    points.clear();
    extent = {};
    reach = 0;
    float radii = 0;
    for (size_t i = 0; i < discs.size(); ++i) {
        const Vec3 ahead = Raised(discs[i].velocity) * secondsAhead;
        points.push_back(members[i]->shape.position + ahead);
        extent.Include(points.back());
        reach = std::max(reach, discs[i].radius * 2 + glm::length(ahead + members[i]->Travel()));
        radii += discs[i].radius;
    }
    grid.Build(points, std::max(kSmallestCell, 2 * kNeighbourRange * radii / static_cast<float>(discs.size())));
}

template <class F>
void Crowd::ForEachNear(const ColliderState& other, F&& visit) const {
    const Bounds area = Padded(other.bounds, reach + glm::length(other.Travel()));
    if (!Intersect(area, extent)) return;
    grid.Search({glm::max(area.min, extent.min), glm::min(area.max, extent.max)}, [&](int disc) {
        if (Intersect(area, {points[disc], points[disc]}) && members[disc]->Meets(other)) visit(disc);
        return true;
    });
}

// Of two spheres the larger finds the smaller, so one giant does not widen everyone's search.
void Crowd::FindNeighbours() {
    neighbours.clear();
    for (int a = 0; a < static_cast<int>(discs.size()); ++a) {
        const float radius = discs[a].radius;
        const float range = 2 * radius * kNeighbourRange;
        int found = 0;
        grid.Search(Padded({points[a], points[a]}, range), [&](int b) {
            const float other = discs[b].radius;
            if (other > radius || (other == radius && b >= a)) return true;
            const float near = (radius + other) * kNeighbourRange;
            if (Squared(Flat(points[a] - points[b])) < near * near && Link(a, b)) found += other * 2 > radius;
            return found < kMostNeighbours;
        });
    }
}

bool Crowd::Link(int a, int b) {
    const ColliderState& first = *members[a];
    const ColliderState& second = *members[b];
    const Vec3 apart = first.shape.position - second.shape.position;
    // One that stands on another's shoulders, or jumps over it, is left alone.
    if (std::abs(apart.y) >= discs[a].radius || !first.Meets(second)) return false;
    const float touching = discs[a].radius + discs[b].radius;
    const float share = second.body->Mass() / (first.body->Mass() + second.body->Mass());
    neighbours.push_back({a, b, Flat(apart), std::sqrt(touching * touching - apart.y * apart.y), share});
    return true;
}

void Crowd::FindObstacles(ColliderState& solid, Contacts& contacts) {
    ForEachNear(solid, [&](int disc) {
        if (!solid.changed) StopAtWall(disc, solid);
        const Surface surface = solid.shape.Nearest(Center(disc));
        if (IsWall(surface)) {
            obstacles.push_back({disc, &solid});
        } else if (surface.distance <= discs[disc].radius + kContactGap) {
            const Vec3 point = Center(disc) - surface.normal * surface.distance;
            contacts.AddCollision(*members[disc], solid, point, surface.normal);
        }
    });
}

// A moving parent can carry a sphere into a wall, or through it, between two steps.
void Crowd::StopAtWall(int disc, const ColliderState& solid) {
    const Vec3 travel = members[disc]->Travel();
    const float length = glm::length(travel);
    if (length < discs[disc].radius / 2 || length == 0) return;
    const auto hit = solid.shape.Cast({Center(disc) - travel, travel / length}, length);
    if (!hit || !IsWall(*hit)) return;
    const float depth = -glm::dot(travel, hit->normal) * (1 - hit->distance / length);
    discs[disc].offset += Flat(hit->normal) * (depth + discs[disc].radius);
}

void Crowd::Substep() {
    for (Disc& disc : discs) {
        disc.from = disc.offset;
        disc.velocity = disc.velocity * disc.damping + disc.gain;
        disc.offset += disc.velocity * kSubstep;
    }
    for (Neighbours& pair : neighbours) Separate(pair);
    for (Obstacle& obstacle : obstacles) Block(obstacle);
    for (Disc& disc : discs) {
        const float limit = std::max(Squared(disc.velocity), kFastestShove * kFastestShove);
        disc.velocity = (disc.offset - disc.from) * (1 / kSubstep);
        if (const float speed = Squared(disc.velocity); speed > limit) disc.velocity *= std::sqrt(limit / speed);
    }
}

void Crowd::Separate(Neighbours& pair) {
    Disc& a = discs[pair.a];
    Disc& b = discs[pair.b];
    Vec2 apart = pair.apart + a.offset - b.offset;
    const float squared = Squared(apart);
    if (squared >= pair.spacing * pair.spacing) return;
    float distance = std::sqrt(squared);
    if (distance < kSameSpot) {
        const float angle = kGoldenAngle * static_cast<float>(pair.a + pair.b);
        distance = kSameSpot;
        apart = Vec2(std::cos(angle), std::sin(angle)) * distance;
    }
    const Vec2 push = apart * (pair.spacing / distance - 1);
    a.offset += push * pair.share;
    b.offset -= push * (1 - pair.share);
    pair.pushed = true;
}

void Crowd::Block(Obstacle& obstacle) {
    Disc& disc = discs[obstacle.disc];
    const Surface surface = obstacle.solid->shape.Nearest(Center(obstacle.disc));
    if (surface.distance >= disc.radius || !IsWall(surface)) return;
    disc.offset += glm::normalize(Flat(surface.normal)) * (disc.radius - surface.distance);
    obstacle.pushed = true;
}

void Crowd::AddCollisions(Contacts& contacts) const {
    for (const Neighbours& pair : neighbours) {
        ColliderState& a = *members[pair.a];
        ColliderState& b = *members[pair.b];
        if (!a.Hears(kAnyCollisionHook) && !b.Hears(kAnyCollisionHook)) continue;
        const Vec3 apart = Center(pair.a) - Center(pair.b);
        if (!pair.pushed && glm::length(Flat(apart)) > pair.spacing + kContactGap) continue;
        const Vec3 normal = Normalized(apart);
        contacts.AddCollision(a, b, Center(pair.b) + normal * discs[pair.b].radius, normal);
    }
    for (const auto& [disc, solid, pushed] : obstacles) {
        const Surface surface = solid->shape.Nearest(Center(disc));
        if (!pushed && surface.distance > discs[disc].radius + kContactGap) continue;
        contacts.AddCollision(*members[disc], *solid, Center(disc) - surface.normal * surface.distance, surface.normal);
    }
}

void Crowd::Store() {
    const Node* parent = nullptr;
    glm::mat3 intoParent(1);
    for (size_t i = 0; i < discs.size(); ++i) {
        ColliderState& member = *members[i];
        RigidBody& body = member.body->body;
        body.velocity = Raised(discs[i].velocity);
        body.angularVelocity = Vec3(0);
        if (discs[i].offset == Vec2(0)) continue;

        Node& node = body.node();
        if (node.Parent() != parent) {
            parent = node.Parent();
            intoParent = IntoChildSpace(parent);
        }
        const Vec3 offset = Raised(discs[i].offset);
        node.SetLocalPosition(node.LocalPosition() + intoParent * offset);
        member.shape.position += offset;
        member.changed = true;
    }
}

void Crowd::AddTriggers(ColliderState& trigger, Contacts& contacts) const {
    ForEachNear(trigger, [&](int disc) {
        ColliderState& sphere = *members[disc];
        if (!trigger.Hears(kAnyTriggerHook) && !sphere.Hears(kAnyTriggerHook)) return;
        if (SphereTouches(sphere, trigger)) contacts.AddTrigger(sphere, trigger);
    });
}

}  // namespace throng::physics
