// The boss's bonus meter. When the crowd reaches the boss the state machine opens PopupLuckyBonus: a marker slides
// along four zones worth +10, +40, +80 and +40 units, one tap stops it, the zone flickers for a while, and then the
// crowd grows by the zone's value, the meter closes and the boss fight starts.
#pragma once

#include "engine/scene/prefab.h"
#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"
#include "screens/needle/lucky_base.h"

namespace throng {

/// The marker. It taps the phone at every change of zone.
class LuckyBonusPlayer final : public LuckyBase {
public:
    static inline Handle<LuckyBonusPlayer> Instance;

    LuckyBonusPlayer() : LuckyBase(kBossMeterZones) {}
    void OnCreate() override { Instance = this; }
};

/// The meter's popup. Its one button takes the first tap of a showing.
class PopupLuckyBonus final : public PopupBaseT {
public:
    static inline Handle<PopupLuckyBonus> Instance;

    bool istap = false;  ///< This showing's tap has been taken.

    void _OnclickBonus();

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
};

/// On the meter's popup: blinks the chosen zone, then applies the bonus, closes the meter and starts the fight.
class UiFlickerBonusPlayer final : public Component {
public:
    static constexpr float kBlinkSeconds = 0.1f;
    static constexpr float kNumberSeconds = 0.5f;  ///< How long the floating number lives.

    static inline Handle<UiFlickerBonusPlayer> Instance;

    std::vector<Handle<ui::Image>> lst_img_bonusplayer;  ///< One per zone, each with its label as a child.
    int index = 0;                                       ///< The chosen zone.
    float time = 0;                                      ///< Seconds of blinking left.
    float curtime = 1;                                   ///< Seconds a blink lasts.
    bool isflicker = false;
    Prefab FloattingTxt;       ///< The floating number; its first child's text shows the bonus.
    Handle<Node> ParentSpawn;  ///< Where it floats, outside the popup.

    void flicker(int zone);
    /// Only waits; nothing starts it.
    Routine DelayChangeState();

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnFrame() override;

private:
    void ApplyBonus();
};

/// A star over a quarter mark of a progress bar.
class Img_CoinPoint final : public Component {
public:
    Handle<ui::Image> whiteFilterImg;
    Handle<ui::Image> starImg;

    void BlinkImg();
    void OnEnable() override;
};

/// Blinks star k when the watched bar's value is exactly the whole part of k quarters of its maximum.
class BlinkSlider final : public Component {
public:
    std::vector<Handle<Img_CoinPoint>> img_CoinPoints;  ///< Four, in order.
    Handle<ui::Slider> slider;

    void BlinkStar(float value);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace throng
