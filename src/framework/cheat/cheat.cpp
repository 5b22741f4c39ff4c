/*
 * Runs the tap gesture and the buttons of the panel it opens. The taps merely change two fields;
 * OnFrame polls them, shows the panel, disarms the gesture and hides home, and Close brings home
 * back. The buttons change saved values directly or go through other objects, of which UiManager
 * and ShowAds may be absent and are tested first.
 */
#include "framework/cheat/cheat.h"

#include "engine/core/log.h"
#include "framework/core/parse.h"
#include "framework/saves/variable_system.h"
#include "pvp/record/power_restorer.h"
#include "runner/flow/game_manager.h"
#include "screens/home/popup_home.h"
#include "screens/ui_manager.h"
#include "services/ads/show_ads.h"

namespace throng {
namespace {

// The count is polled by frame, so a range rather than an exact 7 still opens the panel when quick
// taps fall within one frame.
constexpr int kFewestTaps = 7;
constexpr int kMostTaps = 9;
constexpr int kTapLimit = 12;

constexpr uint64_t kCurrencyGrant = 1'000'000;
constexpr int kEnergyGrant = 100;

}  // namespace

void Cheat::OnEnable() {
    MediationDebuggerTgl->SetOn(VariableSystem::isDebugger.Get());
}

void Cheat::OnFrame() {
    if (!CheckCheat || index_Cheat < kFewestTaps || index_Cheat > kMostTaps) return;
    Panel_Cheat_Box->SetActive(true);
    // Without this the next frame would open the panel again and, after Close, hide home at once.
    Disarm();
    if (auto ui = UiManager::Instance()) ui->HideHome();
}

void Cheat::_Onclick_SetHack() {
    // The 13th tap sets the count back to 0 with the gesture still armed.
    if (CheckCheat && ++index_Cheat > kTapLimit) index_Cheat = 0;
}

void Cheat::Close() {
    Panel_Cheat_Box->SetActive(false);
    Disarm();
    if (auto ui = UiManager::Instance()) ui->ShowHome();
}

void Cheat::Disarm() {
    CheckCheat = false;
    index_Cheat = 0;
}

void Cheat::_onclickPlusCoin() {
    VariableSystem::PlusCoin(kCurrencyGrant);
}

void Cheat::_onclickPlusGem() {
    VariableSystem::PlusGem(kCurrencyGrant);
}

void Cheat::_onclickPlusPvpPoint() {
    VariableSystem::PlusCoinPvP(kCurrencyGrant);
}

void Cheat::_onclickPlusEnergy() {
    PowerRestorer::IncreasePower(kEnergyGrant);
    VariableSystem::PlusEnergy(kEnergyGrant);
}

void Cheat::_onclickNoAds() {
    if (auto pacing = ShowAds::Instance()) {
        pacing->isCheating = true;
        pacing->DesTroyBanner();
    }
}

void Cheat::_onClickHideUI(bool isOn) {
    auto ui = UiManager::Instance();
    if (!ui) return;
    ui->isCheatHideUI = isOn;
    ui->HideAllUI();
}

void Cheat::_OnclickIncreaseLevel() {
    const auto level = Parse<int>(inputField->Value());
    // A value of 0, or one that does not parse, ends here with the saved level untouched.
    if (!level || *level < 1) return log::Warn("\"{}\" is not a level number", inputField->Value());
    VariableSystem::currentLevel.Set(*level);
    auto ui = UiManager::Instance();
    if (!ui) return;
    // Starting shows home again; a hide in the same frame would make that show be refused and leave it hidden.
    if (!ui->Home_Pu->IsShow()) ui->HideHome();
    GameManager::Instance()->ChangeState(GameState::Starting);
}

void Cheat::_OnClickMediationDebuggerTgl() {
    MediationDebuggerTgl->SetOn(!MediationDebuggerTgl->IsOn());
    VariableSystem::isDebugger.Set(MediationDebuggerTgl->IsOn());
}

}  // namespace throng
