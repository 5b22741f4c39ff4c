// Builds the skin offer and its congratulation into the main scene's canvas, and hands them to the switchboard.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class UiManager;

void BuildSkinOffers(Node& canvas, UiManager& ui);

}  // namespace throng
