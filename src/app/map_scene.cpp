// The nations map: the nation being conquered, its regions and the way to the castle fight.
#include "building/map/map_scene.h"
#include "app/game.h"

namespace throng {

void BuildMapScene(Node& scene) {
    ChooseMap::BuildNationsMap(scene);
}

}  // namespace throng
