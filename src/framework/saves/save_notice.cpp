#include "framework/saves/save_notice.h"

#include "art/ui/kit.h"
#include "engine/time/clock.h"

namespace throng {

void SaveNotice::OnFrame() {
    // The writer's state changes on its own thread; a look a few times a second is as soon as a player could read it.
    if ((sinceCheck += clock::Delta(Clock::Real)) < kCheck) return;
    sinceCheck = 0;
    if (const prefs::Trouble now = prefs::CurrentTrouble(); now != shown) Show(now);
}

void SaveNotice::OnDestroy() {
    kit::SetNoticeHeight(0);
}

void SaveNotice::Show(prefs::Trouble trouble) {
    shown = trouble;
    const bool failing = trouble != prefs::Trouble::None;
    if (failing)
        reason->Set(trouble == prefs::Trouble::DiskFull ? Term("The disk is full.")
                                                        : Term("The save file cannot be written to."));
    strip->SetActive(failing);
    kit::SetNoticeHeight(failing ? kHeight : 0);
}

}  // namespace throng
