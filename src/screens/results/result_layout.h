// Assembles the four result popups.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PopupBossDefeat;
class PopupLevelComplete;
class PopupPinball;
class PopupPinballGoodLuck;

struct ResultPopups {
    PopupLevelComplete& levelComplete;
    PopupBossDefeat& bossDefeat;
    PopupPinball& pinball;
    PopupPinballGoodLuck& pinballGoodLuck;
};

/// Adds them closed to the main scene's canvas.
ResultPopups BuildResultPopups(Node& canvas);

}  // namespace throng
