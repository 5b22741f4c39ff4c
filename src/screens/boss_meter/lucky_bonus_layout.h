// Assembles the boss meter's popup.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PopupLuckyBonus;

/// Adds the closed popup to the main scene's canvas, and beside it the point where the bonus number floats.
PopupLuckyBonus& BuildPopupLuckyBonus(Node& canvas);

}  // namespace throng
