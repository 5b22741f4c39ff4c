// The main scene: the runner, its screens and the race.
#include "app/game.h"
#include "pvp/match/race_prefab.h"
#include "runner/flow/runner_scene.h"
#include "screens/screens_scene.h"

namespace throng {

void BuildMainScene(Node& scene) {
    BuildRunner(scene);

    BuildScreens(scene);

    BuildRace(scene);
}

}  // namespace throng
