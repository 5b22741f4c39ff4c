/*
 * Keeps the opponent's unit count together with its display, and draws its odds afresh from the
 * stored ranges.
 */
#include "pvp/match/opponent_data.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "engine/ui/graphics.h"

namespace throng {
namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

void OpponentData::SetStartUnitOpp(int value) {
    startUnitOpp = std::max(value, 0);
    if (!opponentNumberText) return;
    opponentNumberText->SetNumber(startUnitOpp);
    if (Node* badge = opponentNumberText->node().Parent()) {
        // Two yoyo loops grow the badge to 1.3 and bring it back.
        tween::Scale(*badge, kPulseScale, kPulseSeconds).Loops(2, Loop::Yoyo);
    }
}

float OpponentData::ProbBetterPlusGate() const {
    // From per cent to a share: 30 gives 0.3.
    return rng::Float(probBetterPlusGateMin, probBetterPlusGateMax) / 100;
}

float OpponentData::LostUnitTrapRatio() const {
    return rng::Float(lostUnitTrapRatioMin, lostUnitTrapRatioMax);
}

}  // namespace throng
