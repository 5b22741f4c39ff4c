// The main scene: the runner, its screens and the race.
#include "app/game.h"
#include "pvp/match/race_prefab.h"
#include "runner/flow/runner_scene.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildMainScene(Node& scene) {
    BuildRunner(scene);

    // TODO(screens): the screens.
    scene.AddChild("UiManager").Add<UiManager>();

    BuildRace(scene);
}

}  // namespace throng
