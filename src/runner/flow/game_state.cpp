/*
 * Turns a GameState into its name and back through a single table, indexed by the enumerator's
 * value, so the table must keep the enum's order.
 */
#include "runner/flow/game_state.h"

#include <array>

#include "framework/core/enum_names.h"

namespace throng {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    "Starting",
    "Run",
    "FightEnemy",
    "EngageStair",
    "WinGame2Stair",
    "WinGame2Tresure",
    "EngageBoss",
    "FightBoss",
    "WinGame3Boss",
    "EngageMineShaft",
    "TapMineShaft",
    "WinGame1MineShaft",
    "EngagePinball",
    "ShootPinball",
    "WinGame4Pinball",
    "LoseGame4Pinball",
    "StartingMulti",
    "FindingOpponent",
    "ReadyToRun",
    "EngageBattlefield",
    "FightOpponent",
    "DrawMulti",
    "WinMulti",
    "LoseMulti",
    "Lose",
    "StartHomeBasic",
});
// Catches a state added before the last one without a name: 26 names against 25 + 1. Two names in
// swapped places would still pass.
static_assert(kNames.size() == static_cast<size_t>(GameState::StartHomeBasic) + 1);

}  // namespace

std::string_view NameOf(GameState state) {
    // A value outside the table throws instead of reading past its end.
    return kNames.at(static_cast<size_t>(state));
}

std::optional<GameState> GameStateNamed(std::string_view name) {
    return ValueIn<GameState>(kNames, name);
}

}  // namespace throng
