// The skin shop, the skin offer and congratulation, the shortage popups and the network notice.
#include "screens/screens_scene.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildSkinScreens(Node& /*canvas*/, UiManager& /*ui*/) {
    // TODO(screens-skins): the popups, and their handles in ui.
}

}  // namespace throng
