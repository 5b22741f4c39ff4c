// The switchboard's operations that open the result popups and the boss meter, and the per-pass step of the skin
// progress that the result popups take.
#include "framework/saves/variable_system.h"
#include "screens/boss_meter/lucky_bonus.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

template <class Popup>
void Open(const Handle<Popup>& popup) {
    if (popup) popup->Open();
}

}  // namespace

void UiManager::ShowLuckyBonus() {
    Open(LuckyBonus_Pu);
}
void UiManager::ShowLevelComplete() {
    Open(LevelComplete_Pu);
}
void UiManager::ShowBossDefeat() {
    Open(Bossdefeat_Pu);
}
void UiManager::ShowPopupPinball() {
    Open(popupPinBall);
}
void UiManager::ShowPinGoodluck() {
    Open(popupPinBallGoodLuck);
}

void UiManager::CheckDataProgressSkin() {
    // Each step is three quarters of the one before, down to 10 flat; later skins take more passes.
    struct Step {
        float upTo;  ///< Passes since the install.
        float step;
    };
    static constexpr Step kSteps[] = {{3, 34}, {7, 25.5f}, {13, 19.125f}, {20, 14.34375f}, {30, 10.7578125f}};
    const float passes = VariableSystem::indexDemOpenSkin.Get();
    float step = 10;
    for (const Step& row : kSteps) {
        if (passes <= row.upTo) {
            step = row.step;
            break;
        }
    }
    VariableSystem::valueProgress.Add(step);
}

}  // namespace throng
