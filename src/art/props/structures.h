// Things that are built. They stand on the origin, run along x and show their fronts to -z. Cloth and roofs take the
// material's colour unless painted otherwise, so one mesh serves both sides of a fight.
#pragma once

#include "art/mesh/shape.h"
#include "art/palette.h"

namespace throng::props {

/// A pole 2.5 tall, its rippled cloth flying toward +x.
Shape Flag(Paint cloth = Paint::Tint());
/// Pickets, 0.8 tall.
Shape Fence(float length, Paint wood = palette::kWood);

/// The walk on top is at `size.y`; the battlements rise above it.
Shape Wall(Vec3 size, Paint stone = palette::kStone);
/// Round, with a door and windows. The floor on top is at `height`; the battlements rise above it.
Shape Tower(float radius, float height, Paint stone = palette::kStone);
/// With a pointed roof and a pennant above `height`, in place of battlements.
Shape RoofedTower(float radius, float height, Paint roof = Paint::Tint(), Paint stone = palette::kStone);

/// The outline of a door or a window with a round top, its sill at the origin.
std::vector<Vec2> ArchOutline(Vec2 size);

}  // namespace throng::props
