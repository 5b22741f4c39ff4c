// The main scene's manager of the race against a simulated opponent. The state machine drives it.
#pragma once

#include "framework/core/singleton.h"
#include "pvp/match/opponent_data.h"

namespace throng {

class MultiplayerManager : public Singleton<MultiplayerManager> {
public:
    bool isOnMultiMode = false;  ///< From StartingMulti until the next Starting.
    Handle<OpponentData> opponentData;

    // TODO(pvp): the opponent's generation, the search and the countdown.
    void CalculateOpponentData() {}
    void LookingForOpponent() {}
    void CountDownToRun() {}
};

}  // namespace throng
