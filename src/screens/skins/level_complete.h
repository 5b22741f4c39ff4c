// The queue of skins that level progress earns, kept for the result popups.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "screens/skins/so_player.h"

namespace throng {

class LevelComplete : public Singleton<LevelComplete> {
public:
    std::vector<const SOPlayer*> lst_SOPlayer;      ///< What progress can earn, in the order it is earned.
    std::vector<const SOPlayer*> lst_SOLockPlayer;  ///< Still to be earned; the first is being earned.

    /// Appends, without clearing first, each skin of the list that waits for progress and is locked.
    void SetListLockPlayer() {
        for (const SOPlayer* skin : lst_SOPlayer) {
            if (!skin->isProgress() && skin->isCheckLockPlayer()) lst_SOLockPlayer.push_back(skin);
        }
    }
};

}  // namespace throng
