/*
 * Moves a marker to and fro on an endless tween and, while armed, turns its local x each frame
 * into a zone index, a reward and a lit label. Enabling or resetLucky arms it; onlClickCheck
 * disarms it, so index_lucky and value keep the last reading for the owner to pay out.
 */
#include "screens/needle/lucky_base.h"

#include "engine/audio/audio.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"

namespace throng {
namespace {

bool SameColor(Color a, Color b) {
    const auto square = [](float x) { return x * x; };
    return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < 1e-10f;
}

Handle<AudioSource> WheelSound() {
    return Music::Instance() ? Music::Instance()->audioSrc_SkinWheel : Handle<AudioSource>{};
}

}  // namespace

void LuckyBase::OnEnable() {
    Arm();
}

void LuckyBase::OnFrame() {
    if (ischeckOnClicker && !ischeck) checktextValueGem();
}

void LuckyBase::OnDisable() {
    sweep.Kill();
    ischeckOnClicker = false;
    PlaceAtRest();
}

void LuckyBase::onlClickCheck() {
    if (auto source = WheelSound()) source->Pause();
    ischeckOnClicker = false;
    ischeck = true;
    sweep.Kill();
}

void LuckyBase::resetLucky() {
    if (auto source = WheelSound()) source->Play();
    Arm();
}

void LuckyBase::checktextValueGem() {
    // On the multiplier bar, x = 0 lies past the border at -33 but not past 119: zone 1, value 5.
    if (const auto zone = zones.ZoneAt(node().LocalPosition().x)) {
        index_lucky = *zone;
        value = zones.values[*zone];
    }
    CheckColorText(index_lucky);
}

void LuckyBase::CheckColorText(int index) {
    if (index < 0 || index >= static_cast<int>(Lst_txt_lucky.size())) return;
    // The label's colour is the memory of the last zone, so this test must come before the
    // whitening below; otherwise each frame would tap.
    if (!SameColor(Lst_txt_lucky[index]->color, kHighlight) && Pulses() && Vibration::Instance()) {
        Vibration::Instance()->CallbackVibration();
    }
    for (auto& label : Lst_txt_lucky) label->color = kWhite;
    Lst_txt_lucky[index]->color = kHighlight;
}

void LuckyBase::Arm() {
    ischeckOnClicker = true;
    ischeck = false;
    // The old tween goes first, or it would go on moving the marker beside the new one.
    sweep.Kill();
    PlaceAtRest();
    sweep = tween::MoveLocalX(node(), zones.max, kSweepSeconds).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
    // Read at once, so that a press in this very frame finds a zone and not the value of none.
    checktextValueGem();
}

void LuckyBase::PlaceAtRest() {
    if (rec) rec->SetAnchoredPosition({zones.min, restY});
}

}  // namespace throng
