// Assembles the three enemy obstacles: a melee group, a ranged group and a tower, each with the gate that stands in
// the slot behind it. A hand-made level presets the population and the gate; a generated road rolls both.
#pragma once

#include "runner/road/catalogue.h"

namespace throng {

/// Options: "population", and "gate" with the gate's own options.
void BuildMeleeEnemies(Node& root, const PieceOptions& options);
void BuildRangedEnemies(Node& root, const PieceOptions& options);
void BuildTower(Node& root, const PieceOptions& options);

}  // namespace throng
