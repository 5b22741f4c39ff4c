// A skin's record: its number, its pictures and the five flags that the save keeps for it. The records are data, one
// for each skin figure; UiManager, LevelComplete and the skin popups keep lists of pointers into SkinRecords().
//
//     if (skin.isCheckLockPlayer.Get()) ...   // stored under "isCheckLockPlayer" directly followed by the number
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace throng {

inline constexpr int kSkinCount = 20;

/// One stored flag of one skin. Nothing is cached: every read and write goes to the preference store.
class SkinFlag {
public:
    SkinFlag(std::string_view name, int id, bool fallback);

    bool Get() const;
    void Set(bool value) const;
    const std::string& Key() const { return key; }

private:
    std::string key;
    bool fallback;
};

class SOPlayer {
public:
    explicit SOPlayer(int id);

    int ID;                       ///< From 1.
    Sprite spr_BgSlider;          ///< The silhouette behind the progress bar while the skin is being earned.
    Sprite spr_FillSlider;        ///< The bar's filling, and the skin's portrait on every card and popup.
    Sprite spr_AvatarBestReward;  ///< Head and shoulders, for the bonus reward's best gift.

    SkinFlag isSkin;              ///< Its progress has just completed; its offer is pending.
    SkinFlag isProgress;          ///< It no longer waits for level progress.
    SkinFlag isCheckLockPlayer;   ///< Locked.
    SkinFlag isCheckClickChoose;  ///< The crowd wears it.
    SkinFlag isRunLevelComplete;  ///< It is the skin being earned by level progress.

    bool IsOwned() const { return !isCheckLockPlayer.Get(); }
};

using SkinList = std::vector<const SOPlayer*>;

/// Every skin, in order: skin n is entry n - 1.
const std::vector<SOPlayer>& SkinRecords();
/// The same, as a list of records; `first` to `last` by number, both included.
SkinList SkinRange(int first, int last);

}  // namespace throng
