// The castle fight's screens: the HUD, the banner, the hint, and the two result popups.
#pragma once

#include "engine/core/data.h"

namespace throng {
class Node;
}

namespace throng::fight {

class UIManager;

UIManager& BuildFightUi(Node& scene, const Data& tuning);

}  // namespace throng::fight
