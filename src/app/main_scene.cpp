// The main scene: the runner, its screens and the race. Once the scene is on, these managers are always there, and
// the code of the runner and its screens reaches them without asking: Systems, GameManager, WorldManager, CurveWorld,
// LightController, RoadManager, LevelManager, PlayerManager, CameraFollow, UiManager, LevelComplete, UIText,
// SpawnMoveCoin and the currency bar's flights, LoadingPopup, ShowPush, IapManager and MultiplayerManager; and,
// outliving the scenes, ShowAds. The end-game zones come with the level and are asked for.
#include "app/game.h"
#include "building/build/assembly/build_scene.h"
#include "framework/loading/loading_layout.h"
#include "pvp/match/race_prefab.h"
#include "runner/endgames/pinball/pinball_prefab.h"
#include "runner/endgames/pinball/slider_pinball.h"
#include "runner/flow/runner_scene.h"
#include "screens/screens_scene.h"
#include "screens/ui_manager.h"
#include "services/services_prefab.h"

namespace throng {

void BuildMainScene(Node& scene) {
    BuildRunner(scene);
    BuildSliderPinball(scene);

    UiManager& ui = BuildScreens(scene);
    ui.sliderPinBall = SliderPinball::Instance;
    BuildServicePopups(scene);
    // Over the road while a level is built.
    BuildLoadingPopup(scene);

    BuildRace(scene);
    BuildHomeBuildLink(scene);
}

}  // namespace throng
