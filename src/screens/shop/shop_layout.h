// Builds the skin shop into the main scene's canvas and hands it to the switchboard.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PopupShop;
class UiManager;

PopupShop& BuildPopupShop(Node& canvas, UiManager& ui);

}  // namespace throng
