#include "app/game.h"

#include "engine/scene/scenes.h"

namespace throng {

void BootGame() {
    scenes::Register(0, BuildLoadingScene);
    scenes::Register(1, BuildMainScene);
    scenes::Load(0);
}

}  // namespace throng
