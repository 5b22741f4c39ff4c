// The race's energy: a match costs one, and one comes back every ten minutes while there are fewer than ten, also for
// the time the game was closed or in the background. Grants add beyond ten. The energy lives in the save.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PowerRestorer : public Component {
public:
    static constexpr int maxPower = 10;              ///< Energy comes back by itself up to this.
    static constexpr float restoreInterval = 600.0;  ///< Seconds for each unit.

    /// 10 on a fresh install.
    static int Power();
    static void SetPower(int value);
    /// No upper limit. It does not redraw the currency bar.
    static void IncreasePower(int amount);

    /// Credits the whole intervals since the last save, up to ten, once: the moment then moves to now. A moment that
    /// cannot be read, or that lies ahead of the clock, credits nothing and takes nothing.
    void LoadPower();
    /// Keeps the moment, and writes the save.
    void SavePower();

    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SavePower(); }

private:
    Routine RestorePower();
};

}  // namespace throng
