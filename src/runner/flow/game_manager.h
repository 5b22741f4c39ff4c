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

    /// Any state may follow any other, itself included, until the level or the race has its result: from then on
    /// only the building of the next one is taken, so that no late contact, timer or tap opens a second ending. The
    /// bus hears of a change before and after the handler runs; a refused one is only logged.
    void ChangeState(GameState newState);

    /// True from a result (a win, a loss, the pinball's verdict, the race's) until the next level or race is built.
    bool IsDecided() const { return decided; }
    /// A result with no state of its own: the boss's win over the crowd, whose popup the boss opens.
    void DecideWithoutState();
    /// The states that are results, and those that begin anew after one.
    static bool IsVerdict(GameState state);
    static bool BeginsAnew(GameState state);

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
    bool decided = false;
};

/// The root that holds the main scene's managers.
class Systems : public Singleton<Systems> {};

struct UnitResult {};

}  // namespace throng
