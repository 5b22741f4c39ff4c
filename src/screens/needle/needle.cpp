/*
 * Extends the sweep so that each zone reading also refreshes the popup's multiplied reward, and
 * blinks a chosen zone's image with an endless fade that a countdown ends.
 */
#include "screens/needle/needle.h"

#include "engine/time/clock.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"

namespace throng {

void LuckyNeedle::checktextValueGem() {
    // The base reads the zone first, so the popup gets this frame's value.
    LuckyBase::checktextValueGem();
    if (popup) popup->ShowMultiplied(value);
}

bool LuckyNeedle::Pulses() const {
    return alwaysPulses || !UiManager::Instance()->isCloseVibration;
}

void ZoneFlicker::Blink(int zone) {
    isflicker = true;
    index = zone;
    time = curtime;
    flicker(index);
}

void ZoneFlicker::flicker(int zone) {
    if (zone < 0 || zone >= static_cast<int>(lst_img_bonusGem.size())) return;
    // One fade out and back takes 0.2 seconds, so the default one-second blink shows about five.
    tween::Fade(*lst_img_bonusGem[zone], 0, kBlinkSeconds).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

void ZoneFlicker::OnFrame() {
    if (!isflicker) return;
    if (time > 0) {
        time -= clock::Delta();
    } else {
        Steady();
    }
}

void ZoneFlicker::Steady() {
    if (index < 0 || index >= static_cast<int>(lst_img_bonusGem.size())) return;
    ui::Image& image = *lst_img_bonusGem[index];
    // The fade loops for ever and would overwrite the alpha set next.
    tween::Kill(image);
    image.color.a = 1;
}

}  // namespace throng
