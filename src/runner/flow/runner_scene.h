// Assembles the runner's half of the main scene: the state machine, the world, the road, the crowd and the camera.
#pragma once

#include "engine/scene/node.h"

namespace throng {

/// The scene must also hold a UiManager and a MultiplayerManager.
void BuildRunner(Node& scene);

}  // namespace throng
