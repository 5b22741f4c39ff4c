// Chooses the graphics quality and the frame rate, from the device's memory and the player's saved choice, and decides
// whether there is vibration at all. It sits on a node that is always active.
#pragma once

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"

namespace throng {

class QualityConfig : public Singleton<QualityConfig> {
public:
    static constexpr int kLow = 0;
    static constexpr int kHigh = 1;
    static constexpr int kUltra = 5;

    bool isWeakDevice = false;
    bool canVibrate = true;
    Handle<Node> UIGraphicSetting;  ///< The choice in the settings popup; a weak device has none.
    Handle<ui::Toggle> lowGraphicToggle, highGraphicToggle, UltraGraphicToggle;

    /// Applies and saves one of the three levels; any other number does nothing.
    void ChangQuality(int qualityIndex);
    void _onclickMusic();

    void OnCreate() override;
};

}  // namespace throng
