// The models of the nations map, made with the mesh kit: the castle of each of the five building traditions, the
// plants of each land and the tiles of the regions. The castle fight may dress its castle with the same Castle().
#pragma once

#include "art/mesh/shape.h"
#include "building/map/nation_name.h"

namespace throng::ChooseMap {

/// A nation's colours, read from assets/data/building/map/nations.json.
struct NationLook {
    Color ground;  ///< The board under the regions.
    Color region;  ///< A region that is taken.
    Color accent;  ///< Roofs, domes and banners.
    Color stone;   ///< Walls.
    Color sea;     ///< Around the board.
    Color flora;   ///< Leaves and needles.
};

/// About 3 across and 3 to 4 tall, standing on the origin, its gate toward -z. Roofs and domes take `accent`.
Shape Castle(CastleStyle style, const NationLook& look);
/// One small plant of the nation's land, about 1.2 tall; `seed` picks among its kinds.
Shape Plant(NationName nation, const NationLook& look, int seed);
/// A hexagonal tile of `radius`, `height` thick, with its corners moved a little by `seed`. The top takes the
/// material's colour and the sides a darker shade of it, so one mesh shows every status of a region.
Shape RegionTile(float radius, float height, int seed);

}  // namespace throng::ChooseMap
