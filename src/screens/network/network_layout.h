// Builds the no-internet popup, and the watcher it asks, into the main scene's canvas.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class UiManager;

void BuildPopupNointernet(Node& canvas, UiManager& ui);

}  // namespace throng
