// The pinball stage's HUD: the balls left in the cannon, a bar of the damage done to the pinata, and two tutorial hands
// that show where to drag until the first shot. The state machine opens it at engagement and the level-end routines
// close it.
#pragma once

#include "engine/time/ease.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "framework/popups/popup_base.h"

namespace throng {

class SliderPinball : public PopupBaseT {
public:
    static inline Handle<SliderPinball> Instance;  ///< Set when it is laid out, for it is created closed.

    Handle<ui::Text> txt_NumberBall;
    Handle<ui::Slider> slider_Ball;  ///< From 0 to the pinata's start health.
    Handle<Node> Tutorial_Zelk, Tutorial_Zelk_fake;
    uint64_t ValueFake = 0;  ///< Where the count-up starts.
    float timeInit = 1;      ///< Seconds of the count-up.
    Curve curve;             ///< Of the count-up, from 0 to 1 over its time.

    void Open() override;
    void Close() override;
    /// Counts the ball text up by `_amountCoin` × `_isIncress`, then shows `_txtValue`.
    void TextMove(int _amountCoin, int _isIncress, std::string _txtValue);
    /// Shows the text at once.
    void InitCoin(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountUp(int amount, int isIncress, std::string text);
};

}  // namespace throng
