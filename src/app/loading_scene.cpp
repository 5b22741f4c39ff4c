#include "app/game.h"
#include "engine/scene/scenes.h"

namespace throng {

void BuildLoadingScene(Node&) {
    scenes::Load(1);
}

}  // namespace throng
