// The modes of the main scene. GameManager is the only one to change between them; they are never saved.
#pragma once

#include <optional>
#include <string_view>

namespace throng {

enum class GameState {
    Starting,           ///< A level is being built; the home screen is shown.
    Run,                ///< The crowd runs and can be steered.
    FightEnemy,         ///< It has met an enemy group or a tower, and stands still.
    EngageStair,        ///< It has reached the stairs.
    WinGame2Stair,      ///< The last unit has stopped on a step.
    WinGame2Tresure,    ///< The crowd has reached the chest at the top.
    EngageBoss,         ///< It has reached the boss; the bonus meter runs.
    FightBoss,          ///< It fights the boss.
    WinGame3Boss,       ///< The boss is dead.
    EngageMineShaft,    ///< The crowd has reached the mine.
    TapMineShaft,       ///< Every unit has gone down the shaft.
    WinGame1MineShaft,  ///< The mine is won.
    EngagePinball,      ///< The crowd has reached the pinball stage.
    ShootPinball,       ///< The cannon fires it as balls.
    WinGame4Pinball,    ///< The pinata is destroyed.
    LoseGame4Pinball,   ///< The balls ran out first.
    StartingMulti,      ///< A race is being built; the lobby is shown.
    FindingOpponent,    ///< The search for an opponent runs.
    ReadyToRun,         ///< The countdown runs.
    EngageBattlefield,  ///< The crowd has reached the race's finish.
    FightOpponent,      ///< It fights the opponent's crowd.
    DrawMulti,          ///< The race is drawn.
    WinMulti,           ///< The race is won.
    LoseMulti,          ///< The race is lost.
    Lose,               ///< The crowd is empty: the level is lost.
    StartHomeBasic,     ///< Back from the lobby to the plain home screen.
};

std::string_view NameOf(GameState state);
std::optional<GameState> GameStateNamed(std::string_view name);

}  // namespace throng
