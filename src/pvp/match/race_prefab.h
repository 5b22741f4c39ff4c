// Puts the race's managers into the main scene.
#pragma once

namespace throng {

class Node;
class MultiplayerManager;

MultiplayerManager& BuildRace(Node& scene);

}  // namespace throng
