// The second scene: the island of the building mode, where houses make builders and the ship carries them to war.
#include "app/game.h"
#include "building/build/assembly/build_scene.h"

namespace throng {

void BuildBuildingScene(Node& scene) {
    BuildBuildIsland(scene);
}

}  // namespace throng
