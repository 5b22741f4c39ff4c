#include "pvp/results/popup_results.h"

#include "framework/audio/music.h"
#include "platform/advert_card.h"
#include "pvp/record/user_multiplayer_data.h"
#include "pvp/results/result_titles.h"
#include "runner/camera/camera_follow.h"
#include "runner/flow/game_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
    for (const auto& node : nodes) {
        if (node) node->SetActive(active);
    }
}

/// Plays a banner's entrance from its start.
void Replay(const Handle<Node>& banner) {
    if (!banner) return;
    banner->SetActive(false);
    banner->SetActive(true);
}

}  // namespace

// ---- Win and draw.

// The title is switched off before the content comes on, so that only the board's Next records the match.
void PopupBoardResult::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    UiManager::Instance()->ShowFakeMrec();
    if (auto bar = PopupIngame::instance) bar->ChangeIngameNotEnoughPos();
    Music::Cue(MusicState::Charge);
    for (const auto& banner : lst_Skeleton) Replay(banner);
    SetAllActive(lst_FxWin, true);
    StartRoutine(DelaytimeFxWin());
    title->node().SetActive(false);
    board->SetActive(true);
    CameraFollow::SetCameraOn(false);
    UserMultiplayerData::OweResult(title->IsWin());  // from now, should the game close on the board
}

Routine PopupBoardResult::DelaytimeFxWin() {
    co_await Seconds(kEffectSeconds);
    SetAllActive(lst_FxWin, false);
}

void PopupBoardResult::Hide() {
    UiManager::Instance()->HideFakeMrec();
    if (auto bar = PopupIngame::instance) bar->ChangeIngameDefaultPose();
    SetAllActive(lst_FxWin, false);
    PopupBase::Hide();
    CameraFollow::SetCameraOn(true);
}

void PopupBoardResult::_OnclickBtnOkBoardReward() {
    title->node().SetActive(true);
    board->SetActive(false);
}

void PopupBoardResult::_OnclickNext() {
    Music::Cue(MusicState::PopupButtonPress);
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
}

// ---- Lose.

void PopupLosePvP::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    Music::Cue(MusicState::Defeat);
    UiManager::Instance()->ShowFakeMrec();
    // The lose pose stands the bar under the ribbon; a rectangle advert takes that place, so the bar then keeps to the
    // top as over the other results.
    if (auto bar = PopupIngame::instance) {
        ads::AdvertCard::Instance().ShowsRectangle() ? bar->ChangeIngameNotEnoughPos()
                                                     : bar->ChangeIngameToPvpLosePos();
    }
    CameraFollow::SetCameraOn(false);
}

void PopupLosePvP::Hide() {
    PopupBase::Hide();
    UiManager::Instance()->HideFakeMrec();
    CameraFollow::SetCameraOn(true);
}

void PopupLosePvP::_OnclickTryAgain() {
    Music::Cue(MusicState::PopupButtonPress);
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
    UiManager::Instance()->HideLosePvP();
}

}  // namespace throng
