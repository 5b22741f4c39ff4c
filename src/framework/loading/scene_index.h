// The game's scenes by build index.
#pragma once

namespace throng {

/// Converts to the int that the engine and the scene loader take.
enum SceneIndex : int {
    kLoadingScene = 0,
    kMainScene = 1,  ///< The runner, the home screen and the PvP race.
    kBuildScene = 2,
    kMapScene = 3,
    kFightScene = 4,
};

}  // namespace throng
