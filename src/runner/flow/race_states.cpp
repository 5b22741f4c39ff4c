// The state machine's handlers for a race against the simulated opponent.
#include "engine/core/memory.h"
#include "framework/audio/music.h"
#include "framework/util/helpers.h"
#include "pvp/finish/battlefield.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/match/opponent_data.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/race/popup_ready_to_run.h"
#include "runner/camera/camera_follow.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/road/level_manager.h"
#include "runner/road/road_manager.h"
#include "runner/world/curve_world.h"
#include "runner/world/world_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"

namespace throng {

// Follows the order of HandleStarting: clear, load, give back memory, then place the crowd. The
// loading popup is not used here.
void GameManager::HandleStartMulti() {
    ClearLevel();
    // Set ahead of the rest of the build. HandleRun later reads it to leave out the level bar, and
    // the gates read it to roll for a race and to move the opponent's count.
    MultiplayerManager::Instance()->isOnMultiMode = true;
    // ClearLevel deals with the pool and the TrapManager's children; those of the road are given
    // back here, before the race's road is loaded.
    Helpers::RecycleAllChilds(RoadManager::Instance()->node());
    MultiplayerManager::Instance()->CalculateOpponentData();
    UiManager::Instance()->ShowHomePvp();
    if (auto profile = UiManager::Instance()->frorilePvP) profile->CheckShow();
    WorldManager::Instance()->LoadWorldMulti();
    CurveWorld::Instance()->RandomCurveWorld();
    LevelManager::Instance()->LoadLevelMulti();
    RoadManager::Instance()->SpawnTrapMulti();
    memory::GiveBackFree();  // The old road's holes; the race's is built.
    PlaceCrowdAtStart();
    // The lobby, the search and the countdown all come before the run, and steering stays off
    // until HandleRun allows it.
    PlayerManager::Instance()->AllowSteering(false);
    if (auto bar = PopupIngame::instance) bar->ChangeIngameDefaultPose();
}

void GameManager::HandleFindingOpponent() {
    MultiplayerManager::Instance()->LookingForOpponent();
    UiManager::Instance()->HideHomePvp();
}

void GameManager::HandleReadyToRun() {
    UiManager::Instance()->HidePopupFindingOppnent();
    UiManager::Instance()->ShowPopupReadyToRun();
    MultiplayerManager::Instance()->CountDownToRun();
}

// The crowd is centred but not stopped; HandleFightOpponent stops it.
void GameManager::HandleEngageBattlefield() {
    PlayerManager::Instance()->CenterAlign();
    PlayerManager::Instance()->AllowSteering(false);
    CameraFollow::Instance()->TriggerMultiFightCamera();
    UiManager::Instance()->HidePopupReadyToRun();
}

void GameManager::HandleFightOpponent() {
    PlayerManager::Instance()->PlayerMoveForward->Stop();
    PlayerManager::Instance()->shouldReinformCentre = true;
}

void GameManager::HandleDrawMulti() {
    EndRace(false, IEDelayDrawMulti());
}

void GameManager::HandleWinMulti() {
    EndRace(false, IEDelayWinMulti());
}

void GameManager::HandleLoseMulti() {
    EndRace(true, IEDelayLoseMulti());
}

/// A draw is celebrated like a win.
void GameManager::EndRace(bool lost, Routine showResult) {
    PlayerManager::Instance()->shouldReinformCentre = false;
    PlayerManager::Instance()->Halt();
    Music::Instance()->audioSrc_Running_Bg->Stop();
    // A race can also be decided on the road, by a gate that leaves the opponent with nobody, so
    // the battlefield is not taken for granted: without one, the effect is skipped.
    if (auto finish = Battlefield::Instance()) lost ? finish->PlayEffectLose() : finish->PlayEffectWin();
    // The routine is moved out of the parameter, which must not be used after this line.
    StartRoutine(std::move(showResult));
    // Won because the opponent ran out: its badge is left a moment at 0, so that the player sees why.
    const auto* opponent = MultiplayerManager::Instance()->opponentData.Get();
    const auto& overlay = UiManager::Instance()->popupReadyToRun;
    // Only a win on the road gets here: by the final fight HandleEngageBattlefield has hidden the
    // overlay, so a win there takes the other branch even with the opponent at 0.
    if (!lost && opponent && opponent->StartUnitOpp() == 0 && overlay && overlay->node().IsActive()) {
        overlay->ShowOpponentOut();
    } else {
        UiManager::Instance()->HidePopupReadyToRun();
    }
    Music::Instance()->CallbackSound(lost ? MusicState::Defeat : MusicState::Victory);
}

// Swaps the screens and builds nothing. ChangeState takes this state even after a result, and the
// latch is cleared by it.
void GameManager::HandleStartHomeBasic() {
    UiManager::Instance()->HideHomePvp();
    UiManager::Instance()->ShowHome();
    if (auto bar = PopupIngame::instance) bar->LoadImageInGame();
}

}  // namespace throng
