// Assembles the level-fail, boss-lose and tap-to-earn popups.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PopupBossLose;
class PopupLevelFail;
class PopupTapToEarn;

struct FailPopups {
    PopupLevelFail& levelFail;
    PopupBossLose& bossLose;
    PopupTapToEarn& tapToEarn;
};

/// Adds them closed to the main scene's canvas.
FailPopups BuildFailPopups(Node& canvas);

}  // namespace throng
