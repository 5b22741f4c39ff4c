/*
 * Carries out a change of mode: ChangeState tests it against the `decided` latch, stores it, runs
 * the handler that belongs to it and tells the event bus on both sides. The handlers reach the
 * crowd, the camera, the screens and the music through singletons, so those must exist before the
 * first change. A handler for a result starts a timed routine that ends in a popup, and the latch
 * then holds off other changes until a state that begins anew. Handlers lean on one another: what
 * one switches off, such as steering or the hit plane, stays off until a later one switches it on.
 */
#include "runner/flow/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/loading/load_scene.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/camera/camera_follow.h"
#include "runner/crowd/player_manager.h"
#include "runner/endgames/boss/boss.h"
#include "runner/endgames/mine/mine_shaft.h"
#include "runner/endgames/pinball/cannon.h"
#include "runner/endgames/pinball/pinata.h"
#include "runner/endgames/pinball/slider_pinball.h"
#include "runner/road/level_manager.h"
#include "runner/road/obstacle.h"
#include "runner/world/curve_world.h"
#include "runner/world/world_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

// Dereferences the singleton at once, with no test for null, so it may be called only while the
// scene has its player.
PlayerManager& Player() {
    return *PlayerManager::Instance();
}

AudioSource& RunMusic() {
    return *Music::Instance()->audioSrc_Running_Bg;
}

}  // namespace

void GameManager::ChangeState(GameState newState) {
    // After Lose, for instance, a late WinGame3Boss stops here, while Starting passes. Let
    // through, the second result would start its own routine and open a popup over the first
    // one's.
    if (decided && !BeginsAnew(newState)) {
        log::Info("{} refused: {} has decided", NameOf(newState), NameOf(state));
        return;
    }
    // Sent before `state` is assigned: a listener that asks State() still gets the old mode, and
    // finds the new one in the argument.
    EventDispatcher::Instance().Dispatch(EventName::OnBeforeStateChanged, newState);
    state = newState;
    // Assigned before the handler runs, so that a change asked for from inside the handler is
    // already judged by the new state. The same line clears the latch, because none of the states
    // that begin anew is a verdict.
    decided = IsVerdict(newState);
    log::Info("{}", NameOf(newState));
    // Runs to its end before the next event goes out. Only the routines it starts carry on after
    // this call.
    RunHandler(newState);
    EventDispatcher::Instance().Dispatch(EventName::OnAfterStateChanged, newState);
    UiManager::Instance()->HideAllUI();
}

// Sets the latch and nothing else: `state` keeps its value, no handler runs and the bus hears
// nothing. Called during FightBoss, it leaves the state at FightBoss but has a later WinGame3Boss
// refused.
void GameManager::DecideWithoutState() {
    decided = true;
    log::Info("{} decided", NameOf(state));
}

// A new result state has to be listed here. The default answers false, so a result left out would
// leave the latch open and a second ending could follow it.
bool GameManager::IsVerdict(GameState state) {
    using enum GameState;
    switch (state) {
        case WinGame2Stair:
        case WinGame2Tresure:
        case WinGame3Boss:
        case WinGame1MineShaft:
        case WinGame4Pinball:
        case LoseGame4Pinball:
        case DrawMulti:
        case WinMulti:
        case LoseMulti:
        case Lose: return true;
        default: return false;
    }
}

// No state may be in both this list and IsVerdict's: it would get past the latch and set it again
// in the same call.
bool GameManager::BeginsAnew(GameState state) {
    return state == GameState::Starting || state == GameState::StartingMulti || state == GameState::StartHomeBasic;
}

// There is no default label, so a compiler that checks switches over enums can point out a state
// without a handler.
void GameManager::RunHandler(GameState newState) {
    switch (newState) {
        case GameState::Starting: return HandleStarting();
        case GameState::Run: return HandleRun();
        case GameState::FightEnemy: return HandleFightEnemy();
        case GameState::EngageStair: return HandleEngageStair();
        case GameState::WinGame2Stair: return HandleWinGame2Stair();
        case GameState::WinGame2Tresure: return HandleWinGame2Tresure();
        case GameState::EngageBoss: return HandleEngageBoss();
        case GameState::FightBoss: return HandleFightBoss();
        case GameState::WinGame3Boss: return HandleWinGame3Boss();
        case GameState::EngageMineShaft: return HandleEngageMineShaft();
        case GameState::TapMineShaft: return HandleTapMineShaft();
        case GameState::WinGame1MineShaft: return HandleWinGame1MineShaft();
        case GameState::EngagePinball: return HandleEngagePinball();
        case GameState::ShootPinball: return HandleShootPinball();
        case GameState::WinGame4Pinball: return HandleWinPinball();
        case GameState::LoseGame4Pinball: return HandleLosePinball();
        case GameState::StartingMulti: return HandleStartMulti();
        case GameState::FindingOpponent: return HandleFindingOpponent();
        case GameState::ReadyToRun: return HandleReadyToRun();
        case GameState::EngageBattlefield: return HandleEngageBattlefield();
        case GameState::FightOpponent: return HandleFightOpponent();
        case GameState::DrawMulti: return HandleDrawMulti();
        case GameState::WinMulti: return HandleWinMulti();
        case GameState::LoseMulti: return HandleLoseMulti();
        case GameState::Lose: return HandleLose();
        case GameState::StartHomeBasic: return HandleStartHomeBasic();
    }
}

// ---- Building a level.

void GameManager::HandleStarting() {
    // Covers the build. DelayDisableLoading, started as the last step, takes it down again.
    LoadingPopup::Instance()->node().SetActive(true);
    // HandleRun and the gates read this flag; left over from a race, it would have them treat the
    // level as one.
    MultiplayerManager::Instance()->isOnMultiMode = false;
    // Has to run before anything of the new level is taken from the pool, since it recycles the
    // whole pool.
    ClearLevel();
    WorldManager::Instance()->LoadWorld();
    CurveWorld::Instance()->RandomCurveWorld();
    LevelManager::Instance()->LoadLevel();
    memory::GiveBackFree();  // The old level's holes; the new one is built.
    PlaceCrowdAtStart();
    UiManager::Instance()->ShowHome();
    UiManager::Instance()->HideSliderRace();
    RunMusic().Stop();
    // HandleEngagePinball switches the plane off, and it stays off until this line.
    Player().playerMoveController->SetActiveHitPlane(true);
    if (auto bar = PopupIngame::instance) bar->ChangeIngameDefaultPose();
    StartRoutine(DelayDisableLoading());
}

// Shared by the level's and the race's build: pooled objects are recycled first, then the children
// of the TrapManager are destroyed.
void GameManager::ClearLevel() {
    Guarded([] { pool::RecycleAll(); });
    // At once, not at the frame's end: a retried level's end-game must not meet the old one's singleton.
    Helpers::DestroyChildren(TrapManager::Instance()->node());
}

void GameManager::PlaceCrowdAtStart() {
    CameraFollow::Instance()->ResetCamera();
    Player().ReturnToStart();
    SpawningHeroes();
}

void GameManager::SpawningHeroes() {
    Player().ShowCounter(true);
    Player().heroGroup->SpawnHeroInGroup();
}

// ---- On the road.

void GameManager::HandleRun() {
    PlayerManager& player = Player();
    // A fight sets this flag; the run that follows clears it.
    player.shouldReinformCentre = false;
    // Exactly 0 means that the crowd still stands where the level began, so this is a fresh run.
    // Resumed after a fight, at z = 42 for instance, the run takes the other branch.
    if (player.heroGroup->node().Position().z == 0) {
        player.PlayerMoveForward->SpeedUp();
    } else {
        player.PlayerMoveForward->ResetSpeed();
    }
    // Undoes the ban set by LeaveTheRoad or by the building of a race.
    player.AllowSteering(true);
    if (!MultiplayerManager::Instance()->isOnMultiMode) UiManager::Instance()->ShowSliderRace();
    StartRoutine(player.playerMoveController->CalculateBound(0));
    Music::Instance()->PlayMusic(RunMusic());
}

// Both ways out of a fight, Run and Lose, clear the flag set here.
void GameManager::HandleFightEnemy() {
    Player().Halt();
    Player().shouldReinformCentre = true;
}

void GameManager::HandleLose() {
    Player().shouldReinformCentre = false;
    Player().Halt();
    // The popup comes 4.4 seconds after the loss: 2 to the advert, then kAdvertToPopup.
    StartRoutine(DelayTimeLevelFail(2));
    RunMusic().Stop();
    VariableSystem::isPassAtLeatOneLevel() = true;
}

// ---- The end-games.

/// What every end-game begins with: the steering, the counter, the level bar and the run's music are put away.
void GameManager::LeaveTheRoad() {
    Player().ShowCounter(false);
    Player().AllowSteering(false);
    UiManager::Instance()->HideSliderRace();
    RunMusic().Pause();
}

/// The mine and the pinball stage are seen straight on, with the crowd standing before them.
void GameManager::HaltBeforeStage() {
    LeaveTheRoad();
    Player().shouldReinformCentre = false;
    Player().Halt();
    Player().CenterAlign();
    // The road stays straight until the next build draws a new curve.
    CurveWorld::Instance()->SmoothResetCurve();
}

// Unlike the other end-games, this one does not halt the crowd: it keeps moving up the stairs
// until one of the two stair results stops it.
void GameManager::HandleEngageStair() {
    LeaveTheRoad();
    Player().CenterAlign();
    Player().PyramidFormation();
    Player().shouldReinformCentre = false;
    CameraFollow::Instance()->TriggerEndgameStairCamera();
}

void GameManager::HandleWinGame2Stair() {
    Player().PlayerMoveForward->Stop();
    StartRoutine(DelayTimeLevelComplete(2));
}

void GameManager::HandleWinGame2Tresure() {
    Player().PlayerMoveForward->Stop();
    StartRoutine(DelayTimeLevelCompleteOpenStar(4.5f));
}

// The boss stands frozen while the meter runs: its animator is disabled here, and
// delayHandleFightBoss enables it again.
void GameManager::HandleEngageBoss() {
    LeaveTheRoad();
    Player().Halt();
    // Only a boss level has one; the meter can be tried without.
    if (const Handle<BossZone> zone = BossZone::Instance())
        zone->boss->bossAnamationControl->bossAnimator->SetEnabled(false);
    UiManager::Instance()->ShowLuckyBonus();
}

void GameManager::HandleFightBoss() {
    StartRoutine(delayHandleFightBoss());
}

void GameManager::HandleWinGame3Boss() {
    Player().shouldReinformCentre = false;
    StartRoutine(DelayTimeBossDefeat(3));
}

void GameManager::HandleEngageMineShaft() {
    CameraFollow::Instance()->TriggerEngageMineShaftCamera();
    HaltBeforeStage();
}

void GameManager::HandleTapMineShaft() {
    UiManager::Instance()->ShowTaptoEarn();
}

// The trolley has the 5 seconds before the advert and the 2.4 after it, until DelayTimeTaptoEarn
// swaps the tap screen for the reward.
void GameManager::HandleWinGame1MineShaft() {
    StartRoutine(DelayTimeTaptoEarn(5));
    MineShaft::Instance()->ShowTrolley();
}

void GameManager::HandleEngagePinball() {
    CameraFollow::Instance()->TriggerEngagePinballCamera();
    HaltBeforeStage();
    PinballZone& zone = *PinballZone::Instance();
    zone.pinballObstacleManager->MoveUp();
    Player().playerMoveController->SetActiveHitPlane(false);
    // Integer arithmetic throughout: a crowd of 1 has no ball, and a pinata of 0 health.
    const int balls = Player().heroGroup->Count() * 80 / 100;
    // The upper bound is exclusive, so the factor is 66 to 100 percent, rounded down. A crowd of
    // 50 gives 40 balls and a health of 26 to 40; a roll of 80 gives 32. The health thus never
    // exceeds the number of balls.
    zone.pinata->SetPinataHealth(static_cast<float>(rng::Int(66, 101) * balls / 100));
    zone.cannon->bulletNumber = balls;
    UiManager::Instance()->ShowSliderPinball();
    SliderPinball& hud = *UiManager::Instance()->sliderPinBall;
    hud.TextMove(balls, 1, std::to_string(balls));
    hud.slider_Ball->maxValue = zone.pinata->startHealth;
}

void GameManager::HandleShootPinball() {
    PinballZone::Instance()->cannon->StartShoot(6);
    UiManager::Instance()->sliderPinBall->Tutorial_Zelk->SetActive(false);
    UiManager::Instance()->sliderPinBall->Tutorial_Zelk_fake->SetActive(false);
}

// Lowers the obstacles that HandleEngagePinball raised. A loss takes the same steps and differs in
// the routine, which pays and shows something else.
void GameManager::HandleWinPinball() {
    PinballZone::Instance()->pinballObstacleManager->MoveDown();
    CameraFollow::Instance()->TriggerEndPinballCamera();
    StartRoutine(IEDelayWinPinBall());
}

void GameManager::HandleLosePinball() {
    CameraFollow::Instance()->TriggerEndPinballCamera();
    PinballZone::Instance()->pinballObstacleManager->MoveDown();
    StartRoutine(IEDelayLosePinBall());
}

}  // namespace throng
