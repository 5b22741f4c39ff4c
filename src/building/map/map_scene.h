// Scene 3, the nations map, put together. The ship opens it when it sails; a region's attack leaves it for the
// castle fight, and its back button for the island. Once the scene is on, its ChooseMap::UIManager is always there,
// and so is the NationManager, which outlives the scenes.
#pragma once

namespace throng {
class Node;
namespace ChooseMap {

void BuildNationsMap(Node& scene);

}  // namespace ChooseMap
}  // namespace throng
