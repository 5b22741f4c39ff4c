// The tables by which the simulated opponent is drawn and dodges, by league and by the player's win rate, as the
// designers set them in assets/data/pvp/opponent.json, read and checked once.
#pragma once

#include "pvp/record/user_multiplayer_data.h"

namespace throng::opponent {

/// The win rate's bands, best first: 74 and up, 66 up to 74, 49 up to 66, below 49.
int WinRateBand(double winRate);

/// One way an opponent is drawn from the third match on.
struct Row {
    int countFrom, countTo;  ///< Added to the player's starting crowd; both ends can be drawn.
    float useTrapFrom, useTrapTo;
    float oneTrapWeight, twoTrapsWeight;
    float gateChanceMin, gateChanceMax;
    float trapRatioMin, trapRatioMax;
};
const Row& RowFor(UserMultiplayerData::League league, int band);

/// Per cent. `tier` from 1 to 5.
int DodgeChance(int tier, UserMultiplayerData::League league, int band);

}  // namespace throng::opponent
