// Moving between scenes after start-up, and the overlay that covers the building of a level.
// loading_layout.h has the builders.
#pragma once

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/loading/scene_index.h"

namespace throng {

/// Each scene but the first has its own; the panel stays on until the scene is replaced.
class LoadSceneBuild : public Singleton<LoadSceneBuild> {
public:
    Handle<Node> LoadScene;  ///< The panel.
    Handle<ui::Slider> loadingSlider;
    Handle<ui::Text> loadingText;

    /// Shows the panel, asks for the scene and dispatches OnChangeScene. The scene is there a third of a second later.
    void StartLoad(int index);

private:
    Routine Load(int index);
};

namespace LoadScene {

inline void LoadingScene(int indexSene) {
    LoadSceneBuild::Instance()->StartLoad(indexSene);
}

}  // namespace LoadScene

/// Its node is the overlay; the runner's state machine switches it. The runner's camera rests while it is on.
class LoadingPopup : public Singleton<LoadingPopup> {};

}  // namespace throng
