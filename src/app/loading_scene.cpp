// The first scene: the title screen, and the objects that live from here to the end of the game.
#include "app/game.h"
#include "framework/audio/audio_prefab.h"
#include "framework/loading/load_main_scene.h"
#include "framework/loading/loading_layout.h"
#include "framework/time/time_keepers.h"
#include "services/services_prefab.h"

namespace throng {

void BuildLoadingScene(Node& scene) {
    BuildAudio(scene);
    BuildTimeKeepers(scene);
    BuildServices(scene);
    BuildTitleScreen(scene);
}

}  // namespace throng
