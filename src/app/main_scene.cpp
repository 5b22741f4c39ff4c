// The main scene: the runner, its screens and the race.
#include "app/game.h"
#include "art/ui/kit.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/flow/runner_scene.h"
#include "screens/skins/skins_prefab.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildMainScene(Node& scene) {
    BuildRunner(scene);

    // TODO(screens): the screens.
    auto& ui = scene.AddChild("UiManager").Add<UiManager>();
    BuildSkinScreens(scene, kit::ScreenCanvas(scene, "SkinsCanvas", 200), ui);

    // TODO(pvp): the race.
    auto& race = scene.AddChild("MultiplayerManager").Add<MultiplayerManager>();
    race.opponentData = race.node().Add<OpponentData>();
}

}  // namespace throng
