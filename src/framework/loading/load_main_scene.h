// Drives the title screen: a simulated progress, behind which the main scene is asked for and then let in.
#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"

namespace throng {

class LoadMainScene : public Component {
public:
    Handle<ui::Slider> loadingSlider;
    Handle<ui::Text> loadingText;
    float fakeLoadTime = 1.8f;  ///< Seconds of game time, so it stands still under an advert. Above 0.
    Handle<Node> AFobj;         ///< Optional; switched on as the screen starts.

    void OnStart() override;

private:
    Routine Load();
    void ShowProgress(float progress);
    /// Once the bar is past 55 %, unless adverts are removed.
    static void AskForFirstAppOpenAd();

    bool isLoadingGamplayScene = false;
};

/// Plays the title screen's music, if music is on.
class LoadingBackGroundMusic : public Component {
public:
    Handle<AudioSource> audioSource;

    void OnStart() override;
};

}  // namespace throng
