// Assembles the gift-box popup.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PopupBonusReward;

/// Adds the closed popup to the main scene's canvas.
PopupBonusReward& BuildPopupBonusReward(Node& canvas);

}  // namespace throng
