// What every road trap and enemy obstacle keeps of its kills. In a race, the first kills of a trap cost the simulated
// opponent units in proportion.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class TrapBase : public Component {
public:
    int killedHeroes = 0;            ///< Only grows.
    bool isStartedKillHero = false;  ///< Set by the first kill.

    /// Credits `value` kills. The first call of a race starts the opponent's loss, which counts the kills made
    /// within half a second of it.
    void UpdateKilledHero(int value);

private:
    Routine IEOpponentLoss();
};

}  // namespace throng
