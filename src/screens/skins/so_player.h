// A skin's record: its number, its pictures and its five flags, which live in the preference store with no cache.
#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace throng {

class SOPlayer {
public:
    int ID = 1;                   ///< From 1.
    Sprite spr_BgSlider;          ///< The progress bar's background while it is being earned.
    Sprite spr_FillSlider;        ///< That bar's fill, and the skin's portrait.
    Sprite spr_AvatarBestReward;  ///< The skin as the gift-box popup's best gift.

    /// Its progress has just completed, and its offer is pending.
    bool isSkin() const;
    void isSkin(bool value) const;
    /// It no longer waits for level progress.
    bool isProgress() const;
    void isProgress(bool value) const;
    /// It is locked.
    bool isCheckLockPlayer() const;
    void isCheckLockPlayer(bool value) const;
    /// It is the chosen one.
    bool isCheckClickChoose() const;
    void isCheckClickChoose(bool value) const;
    /// Its progress has started: it is the one being earned.
    bool isRunLevelComplete() const;
    void isRunLevelComplete(bool value) const;

private:
    std::string Key(std::string_view flag) const;
};

}  // namespace throng
