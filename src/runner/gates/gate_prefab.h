// Assembles a math gate: posts, two panes of light with their numbers, its trigger and its update zone.
#pragma once

#include "runner/road/catalogue.h"

namespace throng {

class ChoiceClaimObstacle;

inline constexpr float kGateHeight = 2.5f;
inline constexpr float kGateDepth = 0.5f;

/// The options are "left" and "right", as in "+10", "-5", "x2" and ":2"; with "left" alone it spans half the road.
ChoiceClaimObstacle& BuildGate(Node& root, const PieceOptions& options);

}  // namespace throng
