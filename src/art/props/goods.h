// Treasure and the things it is kept in. Their fronts face -z, toward a camera that looks down the road.
#pragma once

#include "art/mesh/shape.h"
#include "art/palette.h"

namespace throng::props {

/// 1 across, upright and centred, with a star on each face.
Shape Coin(mesh::Finish finish = mesh::kNear);
/// As Coin, in a fifth of the triangles: for heaps and showers.
Shape PlainCoin(mesh::Finish finish = mesh::kNear);
/// 1 across and centred, point down.
Shape Gem(Color color = palette::kViolet);

/// The chest is 2 wide, 1.3 deep and 1.55 tall when shut, and stands on the origin.
Shape Chest();
Shape ChestBase(mesh::Finish finish = mesh::kNear);
/// Modelled about its hinge: put it at kChestHinge, and turn it by kChestOpenAngles to open it.
Shape ChestLid();
inline constexpr Vec3 kChestHinge{0, 0.9f, 0.65f}, kChestOpenAngles{110, 0, 0};
/// The heap inside, in the base's space.
Shape ChestGold(mesh::Finish finish = mesh::kNear);

/// 1 tall, standing on the origin.
Shape Barrel(Paint staves = palette::kWood);
Shape Crate(Paint boards = palette::kWood);

}  // namespace throng::props
