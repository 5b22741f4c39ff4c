// The simulated opponent of the present race: a unit count and the odds by which it runs the same road as the player.
// The match manager draws it at the start of a race; the gates, traps and enemies change its count as the player meets
// them, and the traps that the player throws cut it unless it dodges.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace throng {

namespace ui {
class Text;
}

class OpponentData : public Component {
public:
    /// Per cent: the range of its chance to take the better side of a gate.
    float probBetterPlusGateMin = 0, probBetterPlusGateMax = 0;
    /// The range of what a trap costs it, as a share of what it cost the player.
    float lostUnitTrapRatioMin = 0, lostUnitTrapRatioMax = 0;
    float probUseTrap = 0;  ///< Per cent: the chance that the road gets its traps.
    int countUseTraps = 0;  ///< 0, 1 or 2.
    /// Who it is, drawn once when it is found: the search, the race's badge and its end all show the same one.
    std::string name;
    int avatarID = 0, countryID = 0;
    /// The count on the race screen; its parent is the badge that pulses.
    Handle<ui::Text> opponentNumberText;

    /// How many units it has now.
    int StartUnitOpp() const { return startUnitOpp; }
    /// Never below 0. Shows the count and pulses its badge, also when the count stays as it was.
    void SetStartUnitOpp(int value);

    /// A fresh draw on every call: its chance, from 0 to 1, of taking a gate's better side.
    float ProbBetterPlusGate() const;
    /// A fresh draw on every call.
    float LostUnitTrapRatio() const;

private:
    int startUnitOpp = 0;
};

}  // namespace throng
