// The road's surface: a striped slab with a kerb along each edge, in the theme's colours. It is only seen; units keep
// their height without it.
#pragma once

#include "engine/render/visuals.h"
#include "runner/road/obstacle.h"

namespace throng {

/// Adds the floor between these local z and x. A side has a kerb where it is the road's edge. The stripes of two
/// pieces match when both start on a multiple of 5 in the world.
MeshRenderer& AddFloor(Node& parent, float fromZ, float toZ, float fromX = -kRoadWidth / 2, float toX = kRoadWidth / 2);

}  // namespace throng
