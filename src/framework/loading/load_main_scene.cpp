/*
 * Counts game time down in one routine and turns it into the percentage shown. On the way that
 * routine asks for the main scene, which is loaded but held, and then for the first advert. The
 * scene is let in only after the loop, so the bar's end sets the moment.
 */
#include "framework/loading/load_main_scene.h"

#include "engine/scene/scenes.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "services/facade/wq_interface.h"

namespace throng {
namespace {

constexpr double kAskForSceneAt = 0.3;
constexpr double kFirstAppOpenAt = 0.55;
constexpr int kHighestPercent = 99;

}  // namespace

void LoadMainScene::OnStart() {
    if (AFobj) AFobj->SetActive(true);
    StartRoutine(Load());
}

Routine LoadMainScene::Load() {
    float timeLeft = fakeLoadTime;
    for (float progress = 0; progress < 1;) {
        timeLeft -= clock::Delta();
        progress = 1 - timeLeft / fakeLoadTime;
        ShowProgress(progress);
        // The exchange lets one request through; with 1.8 s it comes about 0.54 s in.
        if (progress >= kAskForSceneAt && !std::exchange(isLoadingGamplayScene, true)) scenes::LoadHeld(kMainScene);
        if (progress >= kFirstAppOpenAt) AskForFirstAppOpenAd();
        co_await NextFrame();
    }
    scenes::Release();
}

void LoadMainScene::AskForFirstAppOpenAd() {
    auto facade = WQ_Interface::current;
    // A true isShowAds skips the advert, and the facade's flag stops the later frames from asking
    // again.
    if (!facade || VariableSystem::isShowAds.Get() || facade->isShowedFirstAOA) return;
    facade->ShowAppOpenAd();
    facade->isShowedFirstAOA = true;
}

void LoadMainScene::ShowProgress(float progress) {
    loadingSlider->SetValue(std::clamp(progress, 0.0f, kHighestPercent / 100.0f));
    loadingText->Set(fmt::format("{}%", std::clamp(RoundToInt(progress * 100), 0, kHighestPercent)));
}

void LoadingBackGroundMusic::OnStart() {
    if (VariableSystem::isMusic.Get()) {
        audioSource->Play();
    } else {
        audioSource->Stop();
    }
}

}  // namespace throng
