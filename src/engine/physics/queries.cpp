// Rays and overlap tests. They look at the colliders as they are now, not as the last step left them.
#include "engine/core/per_run.h"
#include "engine/physics/state.h"

namespace throng::physics {
namespace {

// Places each collider before the visit, so that nodes moved since the last step count where they
// are now. Place leaves `changed` set until the end of the next step, so a query in between does
// not hide a move from the triggers.
template <class F>
void ForEachOn(LayerMask layers, F&& visit) {
    PerRun<Registry>().colliders.ForEach([&](ColliderState& state) {
        if (!(layers & MaskOf(state.collider.node().layer))) return;
        state.Place();
        visit(state.collider, state.shape);
    });
}

}  // namespace

std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers, float reach) {
    std::vector<RayHit> hits;
    ForEachOn(layers, [&](Collider& collider, const Shape& shape) {
        if (const auto hit = shape.Cast(ray, reach)) {
            hits.push_back({collider, ray.At(hit->distance), hit->normal, hit->distance});
        }
    });
    // Hits at equal distances stay in order of id, which keeps the result repeatable.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers, float reach) {
    const auto hits = RaycastAll(ray, layers, reach);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    ForEachOn(layers, [&](Collider& collider, const Shape& shape) {
        // The distance is negative inside, so a center within a collider finds it even at radius
        // 0.
        if (shape.Nearest(center).distance <= radius) found.push_back(&collider);
    });
    return found;
}

}  // namespace throng::physics
