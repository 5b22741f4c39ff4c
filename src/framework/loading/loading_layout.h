// The three loading screens. Each adds its own canvas to `scene`, above the scene's other screens.
#pragma once

namespace throng {

class LoadMainScene;
class LoadSceneBuild;
class LoadingPopup;
class Node;

/// The title screen of the first scene.
LoadMainScene& BuildTitleScreen(Node& scene);
/// The scene loader with its panel. Every other scene needs one.
LoadSceneBuild& BuildSceneLoader(Node& scene);
/// The main scene's overlay. It starts on, as it must to register; the first level's start switches it off.
LoadingPopup& BuildLoadingPopup(Node& scene);

}  // namespace throng
