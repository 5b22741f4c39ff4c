// The main scene: the runner, its screens and the race.
#include "app/game.h"
#include "framework/fitting/screen_fit.h"
#include "pvp/match/race_prefab.h"
#include "runner/endgames/pinball/pinball_prefab.h"
#include "runner/flow/runner_scene.h"
#include "screens/results/results_layout.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildMainScene(Node& scene) {
    BuildRunner(scene);
    BuildSliderPinball(scene);

    // TODO(screens): the screens.
    auto& screens = scene.AddChild("UiManager").Add<UiManager>();
    BuildResultScreens(AddScreenCanvas(scene, "Canvas"), screens);

    BuildRace(scene);
}

}  // namespace throng
