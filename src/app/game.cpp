/*
 * Registers a builder under each scene's index, then starts the shared services and loads the
 * first scene, so every index is known before a load is asked for.
 */
#include "app/game.h"

#include "engine/scene/scenes.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/save_notice.h"
#include "framework/time/sheduler.h"

namespace throng {

void BootGame() {
    scenes::Register(kLoadingScene, BuildLoadingScene);
    scenes::Register(kMainScene, BuildMainScene);
    scenes::Register(kBuildScene, BuildBuildingScene);
    scenes::Register(kMapScene, BuildMapScene);
    scenes::Register(kFightScene, BuildFightScene);
    Sheduler::Init();
    BuildSaveNotice();
    scenes::Load(kLoadingScene);
}

}  // namespace throng
