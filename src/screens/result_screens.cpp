// The result, failure and bonus popups of a level's end, and the boss's bonus meter.
#include "screens/screens_scene.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildResultScreens(Node& /*canvas*/, UiManager& /*ui*/) {
    // TODO(screens-results): the popups, and their handles in ui.
}

}  // namespace throng
