// A marker that sweeps along a bar, to and fro without end, until a press stops it; the zone under it is read every
// frame and its label lit. The result popups' multiplier needles (needle.h) and the boss's bonus meter
// (boss_meter/lucky_bonus_player.h) are this sweep over other zones. The popup that owns the bar stops it from its
// buttons, and starts it over when an advert brings no reward.
#pragma once

#include <vector>

#include "engine/time/tween.h"
#include "engine/ui/graphics.h"
#include "screens/needle/sweep_zones.h"

namespace throng {

class LuckyBase : public Component {
public:
    /// The label of the zone under the marker; the others are white.
    static constexpr Color kHighlight{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr float kSweepSeconds = 0.7f;  ///< From one end of the bar to the other.

    bool ischeckOnClicker = false;                ///< Armed: it sweeps, and its zone is read every frame.
    bool ischeck = false;                         ///< Stopped by a press.
    std::vector<Handle<ui::Text>> Lst_txt_lucky;  ///< One label per zone, in zone order.
    int index_lucky = 0;                          ///< The zone under the marker.
    Handle<ui::Rect> rec;                         ///< The marker's own rectangle.
    int value = 0;                                ///< The zone's reward.
    float restY = 0;                              ///< The marker's height on the bar; it rests at the bar's left end.

    /// Stops the marker where it is: the zone and its value stay as they were read last. The wheel sound pauses.
    virtual void onlClickCheck();
    /// Plays the wheel sound and sweeps again from the left end.
    virtual void resetLucky();
    /// Reads the zone under the marker; beyond the bar's ends it keeps the last one.
    virtual void checktextValueGem();
    /// Lights label `index` and whitens the others; a change of zone gives one haptic tap.
    virtual void CheckColorText(int index);

    const SweepZones& Zones() const { return zones; }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    explicit LuckyBase(const SweepZones& zones) : zones(zones) {}

    /// Whether a change of zone taps the phone now.
    virtual bool Pulses() const { return true; }

private:
    void Arm();
    void PlaceAtRest();

    const SweepZones& zones;
    Tween sweep;
};

}  // namespace throng
