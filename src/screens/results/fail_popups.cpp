/*
 * Runs the popups for a lost level and for the mine shaft's win. A FailPopup logs the failure as
 * it comes on, then waits for try again, which sends the game back to Starting and closes it;
 * OnDisable undoes the camera and currency bar changes that its FailKind asked for. PopupTapToEarn
 * records a pass instead and triggers the mine shaft itself, then serves as the display for what
 * was earned.
 */
#include "screens/results/fail_popups.h"
#include "runner/camera/camera_follow.h"

#include "engine/audio/audio.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "framework/util/helpers.h"
#include "runner/endgames/mine/mine_shaft.h"
#include "runner/flow/game_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/results/result_steps.h"
#include "screens/ui_manager.h"
#include "services/logger/log_manager.h"

namespace throng {

// Each popup keeps a reference to its kind, not a copy, so these must live as long as the popups
// do.
const FailKind kLevelFailKind{.logTag = "LevelFail", .buttonDelay = 0.5f, .cameraOff = true, .movesCurrencyBar = false};
const FailKind kBossLoseKind{.logTag = "BossLose", .buttonDelay = 0, .cameraOff = false, .movesCurrencyBar = true};

namespace {

constexpr float kTallScreenScale = 1.3f;
constexpr float kMineMusicVolume = 0.3f;

void PauseMusic() {
    if (Music::Instance() && Music::Instance()->audioSrc_BG) Music::Instance()->audioSrc_BG->Pause();
}

}  // namespace

// ---- Level fail and boss lose.

void FailPopup::Open() {
    // Scale and advert frame belong to Open and Close, while the log, the music and the camera
    // follow OnEnable and OnDisable.
    PopupBaseT::Open();
    if (panel) panel->SetLocalScale(Helpers::IsLongAssScreen() ? kTallScreenScale : 1);
    UiManager::Instance()->ShowFakeMrec();
}

void FailPopup::Close() {
    PopupBaseT::Close();
    UiManager::Instance()->HideFakeMrec();
}

void FailPopup::OnEnable() {
    if (kind.movesCurrencyBar && PopupIngame::instance) PopupIngame::instance->ChangeIngameNotEnoughPos();
    results::StopRunTimer();
    LogManager::LogLevel(VariableSystem::currentLevel.Get(), LevelDifficulty::Easy, UiManager::Instance()->timeLogLine,
                         PassLevelStatus::Fail, std::string(kind.logTag));
    PauseMusic();
    Music::Cue(MusicState::Defeat);
    // The last press of try again left the button unusable, so each showing has to enable it anew.
    btn_Tryagin->interactable = true;
    // Level fail hides the button for 0.5 s. Boss lose has a delay of 0 and skips this, so its
    // button is there from the start.
    if (kind.buttonDelay > 0) {
        btn_Tryagin->node().SetActive(false);
        After(kind.buttonDelay, [this] { btn_Tryagin->node().SetActive(true); });
    }
    if (kind.cameraOff) CameraFollow::SetCameraOn(false);
}

void FailPopup::OnDisable() {
    if (kind.cameraOff) CameraFollow::SetCameraOn(true);
    if (kind.movesCurrencyBar && PopupIngame::instance) PopupIngame::instance->ChangeIngameDefaultPose();
}

// The first press makes the button unusable, so a second one before the popup has gone returns at
// once and cannot restart the level twice.
void FailPopup::_onclickTryAgain() {
    if (!btn_Tryagin->interactable) return;
    Music::Cue(MusicState::PopupButtonPress);
    btn_Tryagin->interactable = false;
    GameManager::Instance()->ChangeState(GameState::Starting);
    Close();
}

// ---- Tap to earn.

void PopupTapToEarn::OnEnable() {
    UiManager::Instance()->istrueTapToEarn = false;
    results::StopRunTimer();
    results::RecordPass("GoldMine");
    if (Music::Instance() && Music::Instance()->audioSrc_BG) Music::Instance()->audioSrc_BG->volume = kMineMusicVolume;
    // The popup goes back to its prompt before the win is called, because the win leads to
    // HidePrompt and ShowEarnings; resetting afterwards would wipe out what they show.
    for (const Handle<Node>& coin : {RunCoin3D, RunCoin3D_2, RunCoin3D_3, RunCoin3D_4}) {
        if (coin) coin->SetActive(false);
    }
    if (txt_Taptoearn) txt_Taptoearn->node().SetActive(true);
    if (txt_valueCoin) txt_valueCoin->node().SetActive(false);
    _OnclickTaptoEarn();
}

void PopupTapToEarn::OnDisable() {
    if (fx) fx->SetActive(false);
}

void PopupTapToEarn::_OnclickTaptoEarn() {
    if (MineShaft::Instance()) MineShaft::Instance()->TapToWin();
}

void PopupTapToEarn::HidePrompt() {
    if (txt_Taptoearn) txt_Taptoearn->node().SetActive(false);
}

// Switches the earnings on and writes the amount shortened by prettyCurrency. It grants nothing.
// The coins and the amount stay on until the next OnEnable hides them, whereas OnDisable turns off
// fx.
void PopupTapToEarn::ShowEarnings(uint64_t coins) {
    for (const Handle<Node>& coin : {RunCoin3D, RunCoin3D_2, RunCoin3D_3, RunCoin3D_4}) {
        if (coin) coin->SetActive(true);
    }
    if (fx) fx->SetActive(true);
    if (txt_valueCoin) {
        txt_valueCoin->node().SetActive(true);
        txt_valueCoin->Set(Formatting_Number::prettyCurrency(coins));
    }
}

}  // namespace throng
