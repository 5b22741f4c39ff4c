/*
 * Puts the runner's managers, world, road, crowd and camera under the given scene.
 */
#include "runner/flow/runner_scene.h"

#include "runner/camera/camera_follow.h"
#include "runner/crowd/crowd_prefab.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/road_prefab.h"
#include "runner/world/world_manager.h"

namespace throng {

void BuildRunner(Node& scene) {
    Node& systems = scene.AddChild("Systems");
    systems.Add<Systems>();
    auto& game = systems.AddChild("GameManager").Add<GameManager>();

    BuildWorld(scene);
    BuildRoad(scene);
    const PlayerManager& player = BuildPlayer(scene);
    // Built last, because it is given the crowd's node and the game manager, which must both exist
    // by then.
    BuildRunnerCamera(scene, player.heroGroup->node(), game);
}

}  // namespace throng
