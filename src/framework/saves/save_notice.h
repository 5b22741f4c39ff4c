// The notice that the progress is not being saved. The save is written on a thread of its own; while its latest
// attempt has failed (a full disk, a file made read-only) this says so, and why, on every screen, in a strip across the
// foot of the screen that the screens give way to. It goes as soon as a write succeeds again. One a run, made at boot.
#pragma once

#include "engine/scene/node.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"

namespace throng {

class SaveNotice : public Component {
public:
    static constexpr float kHeight = 118;   ///< Of the strip, at reference size.
    static constexpr float kCheck = 0.25f;  ///< Seconds of real time between looks at the writer.

    Handle<Node> strip;
    Handle<ui::Text> reason;

    void OnFrame() override;
    void OnDestroy() override;

    /// What it shows now; None while it is hidden.
    prefs::Trouble Shown() const { return shown; }

private:
    void Show(prefs::Trouble trouble);

    prefs::Trouble shown = prefs::Trouble::None;
    float sinceCheck = kCheck;
};

/// Makes the run's notice on a canvas kept across scenes, hidden.
SaveNotice& BuildSaveNotice();

}  // namespace throng
