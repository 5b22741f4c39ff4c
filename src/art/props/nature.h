// Plants, stones and clouds. They stand on the origin, are light enough to be scattered by the dozen, and take any
// paint, so a theme's palette can colour them. The plants come in two finishes, the far one for a lighter form.
#pragma once

#include "art/mesh/shape.h"
#include "art/palette.h"

namespace throng::props {

inline constexpr Color kNeedles = Color::Hex(0x2FB26E), kLeaves = Color::Hex(0x5ED254);

/// The paint, darker (below 1).
Paint Shaded(Paint paint, float shade);

/// The trees are about 3 tall.
Shape Pine(Paint needles = kNeedles, Paint trunk = palette::kDarkWood, mesh::Finish finish = mesh::kNear);
Shape RoundTree(Paint leaves = kLeaves, Paint trunk = palette::kDarkWood, mesh::Finish finish = mesh::kNear);
/// Leans toward +x.
Shape Palm(Paint fronds = kLeaves, Paint trunk = palette::kWood, mesh::Finish finish = mesh::kNear);
/// 2 tall.
Shape Cactus(Paint skin = kNeedles, mesh::Finish finish = mesh::kNear);

/// These are about 1 across.
Shape Bush(Paint leaves = kLeaves, mesh::Finish finish = mesh::kNear);
Shape Rocks(int seed, Paint stone = palette::kStone);
Shape Mushroom(Paint cap = palette::kRed, mesh::Finish finish = mesh::kNear);
Shape Crystals(Paint crystal = palette::kViolet);
/// 0.5 tall.
Shape Flower(Paint petals = palette::kYellow);

/// About 5 wide and flat underneath, in the material's colour.
Shape Cloud(int seed, mesh::Finish finish = mesh::kNear);

}  // namespace throng::props
