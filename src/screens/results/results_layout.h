// Assembles the result popups, the gift boxes and the boss meter, and hands them to the switchboard.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class UiManager;

void BuildResultScreens(Node& canvas, UiManager& screens);

}  // namespace throng
