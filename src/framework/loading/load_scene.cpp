#include "framework/loading/load_scene.h"

#include "framework/events/event_dispatcher.h"

namespace throng {
namespace {

/// A scene is built within one frame; without this the panel would be a flicker.
constexpr float kPanelSeconds = 0.3f;

}  // namespace

void LoadSceneBuild::StartLoad(int index) {
    LoadScene->SetActive(true);
    StartRoutine(Load(index));
    EventDispatcher::Instance().Dispatch(EventName::OnChangeScene);
}

Routine LoadSceneBuild::Load(int index) {
    scenes::LoadHeld(index);
    for (float elapsed = 0;; elapsed += clock::Delta(Clock::Real)) {
        const float progress = Clamp01(elapsed / kPanelSeconds);
        loadingSlider->SetValue(progress);
        loadingText->Set(fmt::format("{}%", RoundToInt(progress * 100)));
        if (progress == 1) break;
        co_await NextFrame();
    }
    scenes::Release();
}

}  // namespace throng
