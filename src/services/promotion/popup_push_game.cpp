/*
 * Decides after a level whether to open the push popup, and handles the popup's buttons. ShowPushs
 * combines the remote switch and the taken mark from WQ_PushMoreGames with the thresholds in
 * WQ_Interface, and keeps its progress in VariableSystem. The opened popup fills itself from
 * WQ_PushMoreGames in OnEnable.
 */
#include "services/promotion/popup_push_game.h"

#include "engine/core/log.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "runner/camera/camera_follow.h"
#include "screens/ui_manager.h"
#include "services/facade/wq_interface.h"
#include "services/promotion/wq_push_more_games.h"
#include "services/rating/popup_rate.h"

namespace throng {
namespace {

void Cue(MusicState cue) {
    if (auto music = Music::Instance(); music && VariableSystem::isSound.Get()) music->CallbackSound(cue);
}

}  // namespace

void ShowPush::ShowPushs() {
    // One below the saved level: with 6 saved, 5 is compared with levelStartShowPush.
    level = VariableSystem::currentLevel.Get() - 1;
    auto push = WQ_PushMoreGames::current;
    auto facade = WQ_Interface::current;
    if (!push || !facade) return;
    log::Info("WQ_PushMoreGames.current.isPush :{}", push->isPush);
    const bool taken = push->CheckDownloadedGame();
    log::Info(" CheckDownloadedGame{}", taken);
    // An unnamed package also counts as taken, so nothing opens before a configuration names a
    // game.
    if (!push->isPush || taken) return;
    log::Info("Level Current: {} | LevelFirst: {} | IsShowFirst: {}", level, facade->levelStartShowPush,
              VariableSystem::_isShowFirst.Get());
    auto ui = UiManager::Instance();
    const auto rating = ShowRate::instance ? ShowRate::instance->PopupRateStar : Handle<Node>();
    // True once the first push has been shown. From then on calls are counted: with indexShowPush
    // at 3, counts 1 and 2 return, and 3 opens the popup and resets to 0.
    if (VariableSystem::_isShowFirst.Get()) {
        const int count = VariableSystem::CountMatchShowPushs.Get() + 1;
        VariableSystem::CountMatchShowPushs.Set(count);
        // The count is already saved, so an open rating popup only postpones the push to a later
        // call.
        if (rating && rating->IsActiveSelf()) return;
        if (count < facade->indexShowPush) return;
        if (ui) ui->ShowPush();
        VariableSystem::CountMatchShowPushs.Set(0);
        return;
    }
    if (level != facade->levelStartShowPush) return;
    // The first push closes the rating popup instead of yielding to it.
    if (rating && rating->IsActiveSelf()) rating->SetActive(false);
    if (ui) ui->ShowPush();
    VariableSystem::_isShowFirst.Set(true);
}

void PopupPushGame::OnEnable() {
    UiManager::Instance()->isUi = true;
    // Without a web link the icon and name set by the layout stay.
    if (auto push = WQ_PushMoreGames::current; push && push->linkPush.find("http") != std::string::npos) {
        push->CreateIconPush(imgIconPush);
        txtNameGame->Set(push->nameGame);
    }
    CameraFollow::SetCameraOn(false);
}

void PopupPushGame::OnDisable() {
    if (auto ui = UiManager::Instance()) ui->isUi = false;
    CameraFollow::SetCameraOn(true);
}

void PopupPushGame::_OnClickDownloadGame() {
    Cue(MusicState::PopupButtonPress);
    Cue(MusicState::AddCoin);
    VariableSystem::PlusCoin(kReward);
    if (auto push = WQ_PushMoreGames::current) push->OnDownloadedGame();
    Close();
}

void PopupPushGame::_OnclickMusic() {
    Cue(MusicState::PopupButtonPress);
}

}  // namespace throng
