// The simulated opponent of the present race. Gates, traps and enemies change its count as the player meets them.
#pragma once

#include <algorithm>

#include "engine/scene/node.h"

namespace throng {

class OpponentData : public Component {
public:
    /// Per cent: the range of its chance to take the better side of a gate.
    float probBetterPlusGateMin = 0, probBetterPlusGateMax = 0;
    /// The range of what a trap costs it, as a share of what it cost the player.
    float lostUnitTrapRatioMin = 0, lostUnitTrapRatioMax = 0;
    float probUseTrap = 0;  ///< Per cent: the chance that the road gets its traps.
    int countUseTraps = 0;

    /// How many units it has now.
    int StartUnitOpp() const { return startUnitOpp; }
    // TODO(pvp): show the count and pulse its label.
    void SetStartUnitOpp(int value) { startUnitOpp = std::max(value, 0); }

private:
    int startUnitOpp = 0;
};

}  // namespace throng
