/*
 * Moves level progress on by one step per pass and decides which skin it counts towards. The queue
 * is derived afresh from the stored flags at each pass, so its front is the first skin in list
 * order that is locked and not yet won. AdvanceSkinProgress reports the percent before and after;
 * CompleteSkinProgress then marks the front of the queue which that pass left behind, so it must
 * run after it.
 */
#include "screens/skins/level_complete.h"

#include "framework/saves/variable_system.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kFull = 100;

}  // namespace

void LevelComplete::SetListLockPlayer() {
    for (const SOPlayer* skin : lst_SOPlayer) {
        if (!skin->isProgress.Get() && skin->isCheckLockPlayer.Get()) lst_SOLockPlayer.push_back(skin);
    }
}

// Clearing comes first because SetListLockPlayer only appends; without it each pass would queue
// the same skins again.
void LevelComplete::RebuildQueue() {
    lst_SOLockPlayer.clear();
    SetListLockPlayer();
}

void LevelComplete::MarkEarned(const SOPlayer& skin) {
    skin.isProgress.Set(true);
    skin.isSkin.Set(true);
    skin.isRunLevelComplete.Set(false);
}

SkinProgressPass LevelComplete::AdvanceSkinProgress() {
    using VariableSystem::valueProgress;
    SkinProgressPass pass;
    RebuildQueue();

    // A full bar whose skin is still being earned was never marked, because the popup that filled it closed before
    // its count-up ended. It is earned all the same.
    if (valueProgress.Get() >= kFull && !lst_SOLockPlayer.empty() && lst_SOLockPlayer[0]->isRunLevelComplete.Get()) {
        pass.lateOffer = lst_SOLockPlayer[0];
        MarkEarned(*pass.lateOffer);
        // The marked skin has to drop out before the front is read again below, or this pass would
        // add its step to a skin already won.
        RebuildQueue();
    }
    if (valueProgress.Get() >= kFull) valueProgress.Set(0);
    if (lst_SOLockPlayer.empty()) return pass;

    pass.skin = lst_SOLockPlayer[0];
    if (!pass.skin->isRunLevelComplete.Get()) {
        pass.skin->isRunLevelComplete.Set(true);
        valueProgress.Set(0);
        // The percent last shown is reset along with the progress, so that a new skin does not
        // inherit the number of the one before.
        UiManager::Instance()->SetCountTxt(0);
    }
    // The runner-up must count as not started, so that it begins at 0 when it reaches the front.
    if (lst_SOLockPlayer.size() > 1) lst_SOLockPlayer[1]->isRunLevelComplete.Set(false);
    pass.from = valueProgress.Get();

    // The count goes up before the step is chosen from it: moving from 3 to 4 already adds 25.5
    // instead of 34.
    VariableSystem::indexDemOpenSkin.Add(1);
    UiManager::Instance()->CheckDataProgressSkin();
    // Steps can overshoot: 68 + 34 = 102 is stored as 100.
    if (valueProgress.Get() >= kFull) valueProgress.Set(kFull);
    pass.to = valueProgress.Get();
    return pass;
}

void LevelComplete::CompleteSkinProgress() {
    // The list is not rebuilt here, so the marked skin stays at its front until the next pass.
    if (VariableSystem::valueProgress.Get() < kFull || lst_SOLockPlayer.empty()) return;
    MarkEarned(*lst_SOLockPlayer[0]);
}

}  // namespace throng
