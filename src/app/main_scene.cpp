// The main scene: the runner, its screens and the race.
#include "app/game.h"
#include "framework/fitting/screen_fit.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/flow/runner_scene.h"
#include "screens/results/results_layout.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildMainScene(Node& scene) {
    BuildRunner(scene);

    // TODO(screens): the screens.
    auto& screens = scene.AddChild("UiManager").Add<UiManager>();
    BuildResultScreens(AddScreenCanvas(scene, "Canvas"), screens);

    // TODO(pvp): the race.
    auto& race = scene.AddChild("MultiplayerManager").Add<MultiplayerManager>();
    race.opponentData = race.node().Add<OpponentData>();
}

}  // namespace throng
