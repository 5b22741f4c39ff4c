/*
 * Shows and hides the pinball HUD and runs its ball counter. Opening and closing only toggle the
 * node; the enable and disable hooks then reset the bar and switch the tutorial hands.
 */
#include "runner/endgames/pinball/slider_pinball.h"

#include "engine/time/clock.h"
#include "framework/util/formatting_number.h"

namespace throng {

void SliderPinball::Open() {
    node().SetActive(true);
}

void SliderPinball::Close() {
    node().SetActive(false);
}

void SliderPinball::OnEnable() {
    slider_Ball->SetValue(0);
    Tutorial_Zelk->SetActive(true);
    Tutorial_Zelk_fake->SetActive(true);
}

void SliderPinball::OnDisable() {
    Tutorial_Zelk->SetActive(false);
    Tutorial_Zelk_fake->SetActive(false);
}

void SliderPinball::TextMove(int _amountCoin, int _isIncress, std::string _txtValue) {
    ValueFake = 0;
    StartRoutine(CountUp(_amountCoin, _isIncress, std::move(_txtValue)));
}

void SliderPinball::InitCoin(const std::string& text) {
    txt_NumberBall->Set(text);
}

Routine SliderPinball::CountUp(int amount, int isIncress, std::string text) {
    for (float t = 0; t < timeInit; t += clock::Delta()) {
        // A curve value of 0.5 with 40 × 1 shows 20. Negative results are held at 0, since the
        // unsigned cast would wrap them to a huge number.
        const auto counted =
            static_cast<int64_t>(curve.Evaluate(t / timeInit) * static_cast<float>(amount * isIncress));
        txt_NumberBall->Set(
            Formatting_Number::prettyCurrency(ValueFake + static_cast<uint64_t>(std::max<int64_t>(counted, 0))));
        co_await NextFrame();
    }
    // The loop stops short of the curve's end, so the exact text is set here, also when `timeInit`
    // is 0.
    InitCoin(text);
}

}  // namespace throng
