// Assembles the road's side of the main scene, and the hand-made levels from their files.
#pragma once

#include "engine/core/data.h"
#include "engine/scene/node.h"

namespace throng {

/// Adds the trap manager, the road builder, the level manager and the stretch of road behind the start.
void BuildRoad(Node& scene);

/// Builds a level from its entry in assets/data/runner/levels.json, where the format is described.
void BuildHandMadeLevel(Node& root, const Data& level);

}  // namespace throng
