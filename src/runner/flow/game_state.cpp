#include "runner/flow/game_state.h"

#include <array>

namespace throng {

std::string_view NameOf(GameState state) {
    static constexpr auto kNames = std::to_array<std::string_view>({
        "Starting",      "Run",           "FightEnemy",      "EngageStair",      "WinGame2Stair", "WinGame2Tresure",
        "EngageBoss",    "FightBoss",     "WinGame3Boss",    "EngageMineShaft",  "TapMineShaft",  "WinGame1MineShaft",
        "EngagePinball", "ShootPinball",  "WinGame4Pinball", "LoseGame4Pinball", "StartingMulti", "FindingOpponent",
        "ReadyToRun",    "EngageBattlefield", "FightOpponent", "DrawMulti",      "WinMulti",      "LoseMulti",
        "Lose",          "StartHomeBasic",
    });
    static_assert(kNames.size() == static_cast<size_t>(GameState::StartHomeBasic) + 1);
    return kNames.at(static_cast<size_t>(state));
}

}  // namespace throng
