// Assembles the player's side of the main scene: the mover, the crowd on it, the steering and the counter.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace throng {

class PlayerManager;

/// The ten colours of the crowd, by the index that the colour wheel saves.
std::vector<Color> CrowdColors();

PlayerManager& BuildPlayer(Node& scene);

}  // namespace throng
