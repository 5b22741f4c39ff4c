/*
 * Sorts the device by its memory when the component is created, then applies a level: low on a
 * weak device, the saved one on a good device. Both paths, like the popup's three toggles, go
 * through ChangQuality, which keeps the toggle, the engine's level, the frame rate and the save in
 * step.
 */
#include "framework/settings/quality_config.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/visuals.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "platform/device.h"

namespace throng {
namespace {

constexpr int kGoodDeviceMegabytes = 3000;
constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;

}  // namespace

void QualityConfig::OnCreate() {
    Singleton::OnCreate();
    log::Info("RAM: {}", device::MemoryMegabytes());
    log::Info("level quality first time: {}", quality::LevelName());
    isWeakDevice = device::MemoryMegabytes() < kGoodDeviceMegabytes;
    canVibrate = !isWeakDevice;
    UIGraphicSetting->SetActive(!isWeakDevice);
    if (isWeakDevice) {
        // This also replaces the saved choice with low.
        ChangQuality(kLow);
        log::Info("level quality after decrease: {}name -{}", quality::Level(), quality::LevelName());
    } else {
        ChangQuality(VariableSystem::CurrentQuality.Get());
        log::Info("Good device: keep default quality");
    }
}

void QualityConfig::ChangQuality(int qualityIndex) {
    // Must come first: below, whatever is neither low nor high is taken for ultra.
    if (!VariableSystem::IsQualityLevel(qualityIndex)) return;
    (qualityIndex == kLow    ? lowGraphicToggle
     : qualityIndex == kHigh ? highGraphicToggle
                             : UltraGraphicToggle)
        ->SetOn(true);
    quality::SetLevel(qualityIndex);
    // 30 frames a second on low, 60 on high and ultra.
    screen::SetTargetFrameRate(qualityIndex == kLow ? kLowFrameRate : kFullFrameRate);
    VariableSystem::CurrentQuality.Set(qualityIndex);
    if (qualityIndex == kUltra) log::Info("{}", quality::Level());
}

void QualityConfig::_onclickMusic() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

}  // namespace throng
