/*
 * Opens the start screens, counts the run time and sets the pace of skin progress, next to the
 * show and hide operations of the home, settings and level bar popups. ProgressStep turns the
 * number of passes into a percentage, which CheckDataProgressSkin adds to the saved progress. The
 * percent last shown is stored apart from that progress, so the two can differ while a popup
 * counts up.
 */
#include "screens/ui_manager.h"
#include "screens/switchboard.h"

#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"
#include "framework/settings/popup_setting.h"
#include "screens/home/popup_home.h"
#include "screens/home/race_iocn.h"

namespace throng {
namespace {

constexpr std::string_view kCountTxtKey = "CountTxt";

// What survives the developer's hide-UI option: the backgrounds, and the crowd's number.
constexpr std::string_view kKeptImage = "BgImage";
constexpr std::string_view kKeptText = "CharNumberText";

}  // namespace

float UiManager::CountTxt() {
    // Reads 0 until a percent has been saved.
    return prefs::GetFloat(kCountTxtKey, 0);
}

void UiManager::SetCountTxt(float value) {
    prefs::SetFloat(kCountTxtKey, value);
}

void UiManager::OnStart() {
    switchboard::Open(Home_Pu);
    // The chosen flags are the source here: the saved skin number is derived from them again at
    // each start.
    CheckDataSkinID();
    ShowInternet();
}

void UiManager::OnFrame() {
    // Time adds up only while isTime is set. Clearing the flag pauses the sum without resetting
    // it, so a new run needs TimeLogLine put back to 0 by whoever starts it.
    if (isTime) TimeLogLine += clock::Delta();
}

void UiManager::ShowHome() {
    Home_Pu->Open();
}

void UiManager::HideHome() {
    Home_Pu->Close();
}

void UiManager::ShowSetting() {
    Setting_Pu->Open();
}

void UiManager::HideSetting() {
    Setting_Pu->Close();
}

void UiManager::ShowSliderRace() {
    SliderRace->Open();
}

void UiManager::HideSliderRace() {
    SliderRace->Close();
}

float UiManager::ProgressStep(float passes) {
    struct Row {
        float upTo;
        float step;
    };
    // Each step is three quarters of the one before, down to a flat 10.
    static constexpr Row kSteps[] = {{3, 34}, {7, 25.5f}, {13, 19.125f}, {20, 14.34375f}, {30, 10.7578125f}};
    // The first row that reaches the count wins, so the rows must stay in rising order. Bounds are
    // inclusive: 7 passes still give 25.5, 8 give 19.125, and anything above 30 falls through to
    // 10.
    for (const Row& row : kSteps) {
        if (passes <= row.upTo) return row.step;
    }
    return 10;
}

// The sum is stored uncapped, so it can pass 100 until the caller trims it.
void UiManager::CheckDataProgressSkin() {
    VariableSystem::valueProgress.Set(VariableSystem::valueProgress.Get() +
                                      ProgressStep(VariableSystem::indexDemOpenSkin.Get()));
}

void UiManager::HideAllUI() {
    // Only colours are overwritten and no node is switched off, so the hidden controls keep their
    // place. It is a single sweep: what is created later keeps its colour until the next call.
    if (!isCheatHideUI) return;
    for (ui::Image* image : scenes::FindAll<ui::Image>()) {
        // The exemption goes by exact node name, so renaming a background node would make it
        // vanish as well.
        if (image->node().name != kKeptImage) image->color = kClear;
    }
    for (ui::Text* text : scenes::FindAll<ui::Text>()) {
        if (text->node().name != kKeptText) text->color = kClear;
    }
}

}  // namespace throng
