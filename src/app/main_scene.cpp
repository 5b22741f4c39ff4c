// The main scene: the runner, its screens and the race.
#include "app/game.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/flow/runner_scene.h"
#include "screens/screens_scene.h"

namespace throng {

void BuildMainScene(Node& scene) {
    BuildRunner(scene);

    BuildScreens(scene);

    // TODO(pvp): the race.
    auto& race = scene.AddChild("MultiplayerManager").Add<MultiplayerManager>();
    race.opponentData = race.node().Add<OpponentData>();
}

}  // namespace throng
