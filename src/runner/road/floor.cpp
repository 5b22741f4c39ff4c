/*
 * Builds the floor's mesh stripe by stripe and shows it under a parent node. AddFloor asks the
 * mesh cache by size, and FloorShape joins slabs and kerbs when a mesh has to be made.
 */
#include "runner/road/floor.h"

#include <fmt/format.h>

#include "art/mesh/shape.h"
#include "runner/world/world_materials.h"

namespace throng {
namespace {

constexpr float kStripe = 2.5f;
constexpr float kThickness = 0.8f;
constexpr float kKerbWidth = 0.42f;
constexpr float kKerbHeight = 0.14f;

// Lowered by half its thickness, so that the top lies at y = 0.
Shape Slab(float fromX, float toX, float length, bool dark) {
    const Paint top = dark ? world::kRoadStripe : world::kRoadSurface;
    return mesh::Box({toX - fromX, kThickness, length})
        .PaintedBy([&](Vec3, Vec3 normal) { return normal.y > 0.5f ? top : world::kRoadSide; })
        .Moved({(fromX + toX) / 2, -kThickness / 2, 0});
}

// The box is 0.94 high and centred at 0.14 - 0.47 = -0.33. It rises 0.14 above the road and ends
// at -0.8, level with the slab's underside.
Shape Kerb(float side, float length, bool dark) {
    const float height = kThickness + kKerbHeight;
    return mesh::Box({kKerbWidth, height, length})
        .Painted(dark ? world::kRoadKerb : world::kRoadKerbStripe)
        .Moved({side * (kRoadWidth + kKerbWidth) / 2, kKerbHeight - height / 2, 0});
}

/// From z = 0. Each stripe is a piece of its own, which also lets the floor follow the world's bend.
Shape FloorShape(float length, float fromX, float toX) {
    Shape floor;
    bool dark = false;
    for (float z = 0; z < length; z += kStripe, dark = !dark) {
        // The last stripe is cut to fit: a length of 6 gives 2.5, 2.5 and 1.
        const float stripe = std::min(kStripe, length - z);
        Shape piece = Slab(fromX, toX, stripe, dark);
        if (fromX <= -kRoadWidth / 2) piece += Kerb(-1, stripe, dark);
        if (toX >= kRoadWidth / 2) piece += Kerb(1, stripe, dark);
        floor += piece.Moved({0, 0, z + stripe / 2});
    }
    return floor;
}

}  // namespace

MeshRenderer& AddFloor(Node& parent, float fromZ, float toZ, float fromX, float toX) {
    const float length = toZ - fromZ;
    // The key must name everything that FloorShape depends on, or floors of different sizes would
    // share a mesh.
    MeshRef shape = mesh::Cached(fmt::format("road floor {} {} {}", length, fromX, toX),
                                 [=] { return FloorShape(length, fromX, toX); });
    return mesh::Show(parent, "Floor", std::move(shape), {0, 0, fromZ}, world::RoadMaterial());
}

}  // namespace throng
