// The main scene's state machine. Zones, traps, fights and popups never act on a change of mode themselves: they call
// ChangeState, and the state's handler sets up the crowd, the camera, the screens and the music.
//
// The handlers are in game_manager.cpp (a level) and race_states.cpp (a race); the timed routines that lead from a
// result to its popup are in level_end.cpp.
#pragma once

#include "framework/core/singleton.h"
#include "runner/flow/game_state.h"

namespace throng {

class GameManager : public Singleton<GameManager> {
public:
    GameState State() const { return state; }

    /// Any state may follow any other, itself included. The bus hears of it before and after the handler runs.
    void ChangeState(GameState newState);

    /// True once the level is lost or the race has its result.
    bool IsDecided() const;
    /// For whatever may still happen after a result, such as a late arrow or the end of a fight: a level is lost, and
    /// a race ends, only once.
    void ChangeStateUnlessDecided(GameState newState);

    /// Places the starting crowd and shows its counter.
    void SpawningHeroes();
    /// Enters the present state again; a development aid.
    void UpdateStateEditor() { ChangeState(state); }
    void SpawningMapObject() {}

    void OnStart() override { ChangeState(GameState::Starting); }

private:
    void RunHandler(GameState newState);

    void HandleStarting();
    void HandleRun();
    void HandleFightEnemy();
    void HandleEngageStair();
    void HandleWinGame2Stair();
    void HandleWinGame2Tresure();
    void HandleEngageBoss();
    void HandleFightBoss();
    void HandleWinGame3Boss();
    void HandleEngageMineShaft();
    void HandleTapMineShaft();
    void HandleWinGame1MineShaft();
    void HandleEngagePinball();
    void HandleShootPinball();
    void HandleWinPinball();
    void HandleLosePinball();
    void HandleLose();

    void HandleStartMulti();
    void HandleFindingOpponent();
    void HandleReadyToRun();
    void HandleEngageBattlefield();
    void HandleFightOpponent();
    void HandleDrawMulti();
    void HandleWinMulti();
    void HandleLoseMulti();
    void HandleStartHomeBasic();

    void ClearLevel();
    void PlaceCrowdAtStart();
    void LeaveTheRoad();
    void HaltBeforeStage();
    void EndRace(bool lost, Routine showResult);

    Routine DelayDisableLoading();
    Routine delayHandleFightBoss();
    Routine DelayTimeLevelComplete(float time);
    Routine DelayTimeLevelCompleteOpenStar(float time);
    Routine DelayTimeBossDefeat(float time);
    Routine DelayTimeTaptoEarn(float time);
    Routine DelayTimeLevelFail(float time);
    Routine IEDelayWinPinBall();
    Routine IEDelayLosePinBall();
    Routine IEDelayDrawMulti();
    Routine IEDelayWinMulti();
    Routine IEDelayLoseMulti();
    Routine DelayShowAds();
    Routine DelaytimeShowRate();
    Routine DelaytimeShowpush();
    void AskForRatingAndPush();

    GameState state = GameState::Starting;
};

/// The root that holds the main scene's managers.
class Systems : public Singleton<Systems> {};

struct UnitResult {};

}  // namespace throng
