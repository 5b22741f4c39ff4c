// Assembles a math gate: posts, two panes of light with their numbers, its trigger and its update zone.
#pragma once

#include "runner/road/catalogue.h"

namespace throng {

class ChoiceClaimObstacle;

inline constexpr float kGateHeight = 2.5f;
inline constexpr float kGateDepth = 0.5f;
/// How far before a gate its numbers are rolled. An enemy sizes itself by the gates of the block before it, 10 and 20
/// ahead of it: its own zone must begin more than 21, and less than 10 plus this, ahead.
inline constexpr float kGateRolledAhead = 30;

/// The options are "left" and "right", as in "+10", "-5", "x2" and ":2"; with "left" alone it spans half the road.
ChoiceClaimObstacle& BuildGate(Node& root, const PieceOptions& options);

}  // namespace throng
