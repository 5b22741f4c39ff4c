// The queue of skins that level progress earns, and the progress itself. The result popups drive it: each pass calls
// AdvanceSkinProgress when it opens, shows the pass it returns, and calls CompleteSkinProgress once its count-up has
// reached 100.
#pragma once

#include "framework/core/singleton.h"
#include "screens/skins/so_player.h"

namespace throng {

/// What one pass did to the skin being earned, for its popup to show.
struct SkinProgressPass {
    const SOPlayer* skin = nullptr;  ///< The skin being earned; none once every skin of the queue is won.
    float from = 0;                  ///< Percent before the pass, 0 when the skin starts afresh.
    float to = 0;                    ///< Percent after it; 100 completes the skin.
    /// A skin that reached 100 at an earlier pass whose popup closed before marking it: it is marked now, and its
    /// offer is due.
    const SOPlayer* lateOffer = nullptr;

    bool Completes() const { return skin && to >= 100; }
};

class LevelComplete : public Singleton<LevelComplete> {
public:
    SkinList lst_SOPlayer;      ///< The skins that progress earns, in that order; set in the scene.
    SkinList lst_SOLockPlayer;  ///< Those of them still to be earned. The first is the skin being earned.

    /// Appends, in list order, every skin that neither waits no more for progress nor is owned. It does not clear.
    void SetListLockPlayer();

    /// One passed level: rebuilds the queue, starts the first skin if it has not started, moves the pass counter on and
    /// adds its step. Does nothing to the counter when the queue is empty.
    SkinProgressPass AdvanceSkinProgress();
    /// The skin being earned has reached 100: it leaves the queue and its offer is pending.
    void CompleteSkinProgress();

    // What the result popups show of the progress follows the offer. Each popup listens while it exists.
    Event<> onOfferDeclined;  ///< Hide the bar and the silhouette.
    Event<> onSkinReceived;   ///< Hide the percent and show the received mark.

private:
    void RebuildQueue();
    static void MarkEarned(const SOPlayer& skin);
};

}  // namespace throng
