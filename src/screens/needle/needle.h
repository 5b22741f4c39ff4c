// The multiplier needles of the four result popups, and the zone flickers that blink the chosen zone after a
// multiplied grant. Each popup owns one of each; the members differ only as the table below says.
//
//     needle                  flicker              popup             taps the phone
//     LuckySpinComplete       FlickerComplete      level complete    unless UiManager::isCloseVibration
//     LuckyBonusGem           FlickerBossdefeat    boss defeat       always
//     LuckyBonusPinball       FlickerPinball       pinball win       unless UiManager::isCloseVibration
//     LuckyBonusPinballGood   FlickerPinballGood   pinball loss      unless UiManager::isCloseVibration
//
// While it sweeps, a needle has its popup show the reward times the zone's multiplier (ResultPopup::ShowMultiplied).
#pragma once

#include "screens/needle/lucky_base.h"

namespace throng {

class ResultPopup;

/// A sweep over x2, x5 and x3.
class LuckyNeedle : public LuckyBase {
public:
    /// Whose multiplied reward it writes; nothing is written while it is empty.
    Handle<ResultPopup> popup;

    void checktextValueGem() override;

protected:
    explicit LuckyNeedle(bool alwaysPulses) : LuckyBase(kMultiplierZones), alwaysPulses(alwaysPulses) {}

private:
    bool Pulses() const override;

    bool alwaysPulses;
};

template <class Self, bool kAlwaysPulses = false>
class NeedleOf : public LuckyNeedle {
public:
    static inline Handle<Self> Instance;

    NeedleOf() : LuckyNeedle(kAlwaysPulses) {}
    void OnCreate() override { Instance = static_cast<Self*>(this); }
};

class LuckySpinComplete final : public NeedleOf<LuckySpinComplete> {};
class LuckyBonusGem final : public NeedleOf<LuckyBonusGem, true> {};
class LuckyBonusPinball final : public NeedleOf<LuckyBonusPinball> {};
class LuckyBonusPinballGood final : public NeedleOf<LuckyBonusPinballGood> {};

/// Blinks the highlight image of one zone for `curtime` seconds, then holds it at full alpha.
class ZoneFlicker : public Component {
public:
    static constexpr float kBlinkSeconds = 0.1f;  ///< To transparent, and as long back.

    std::vector<Handle<ui::Image>> lst_img_bonusGem;  ///< One per zone, in zone order.
    int index = 0;
    float time = 0;     ///< Seconds of blinking left.
    float curtime = 1;  ///< Seconds a blink lasts.
    bool isflicker = false;

    /// How a popup starts a blink: on the zone where its needle stopped.
    void Blink(int zone);
    void flicker(int zone);

    void OnEnable() override { Steady(); }
    void OnFrame() override;

private:
    void Steady();
};

template <class Self>
class FlickerOf : public ZoneFlicker {
public:
    static inline Handle<Self> Instance;

    void OnCreate() override { Instance = static_cast<Self*>(this); }
};

class FlickerComplete final : public FlickerOf<FlickerComplete> {};
class FlickerBossdefeat final : public FlickerOf<FlickerBossdefeat> {};
class FlickerPinball final : public FlickerOf<FlickerPinball> {};
class FlickerPinballGood final : public FlickerOf<FlickerPinballGood> {};

}  // namespace throng
