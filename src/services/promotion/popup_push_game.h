// The push popup that presents the one promoted game, and the level-end decision that opens it. Its download button
// pays 1000 coins, opens the game's store page and marks the game as taken, so it is not pushed again.
#pragma once

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/popups/popup_base.h"

namespace throng {

class PopupPushGame : public PopupBaseT {
public:
    static inline Handle<PopupPushGame> instance;
    static constexpr uint64_t kReward = 1000;  ///< Coins for the download button.

    Handle<ui::Text> txtNameGame;
    Handle<ui::Image> imgIconPush;

    void OnCreate() override { instance = *this; }
    void OnEnable() override;
    void OnDisable() override;

    void _OnClickDownloadGame();
    void _OnclickMusic();
};

class ShowPush : public Singleton<ShowPush> {
public:
    int level = 0;

    /// 0.4 s after the result popups of a won level, a boss and the gold mine.
    void ShowPushs();
};

/// Adds the closed popup and its trigger.
PopupPushGame& BuildPopupPushGame(Node& canvas);

}  // namespace throng
