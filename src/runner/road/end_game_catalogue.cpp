// The end-games' chapter of the road's catalogue.
#include "pvp/finish/battlefield_prefab.h"
#include "runner/endgames/end_game_prefabs.h"
#include "runner/endgames/pinball/pinball_prefab.h"
#include "runner/road/catalogue.h"

namespace throng {

std::vector<RoadPiece> EndGamePieces() {
    return {
        {"stairs", BuildStairs},       {"boss", BuildBossZone},           {"mine", BuildMineShaft},
        {"pinball", BuildPinballZone}, {"battlefield", BuildBattlefield},
    };
}

}  // namespace throng
