// Assembles the three enemy obstacles: a melee group, a ranged group and a tower, each with the gate that stands in
// the slot behind it. A hand-made level presets the population and the gate; a generated road rolls both.
#pragma once

#include "runner/road/catalogue.h"

namespace throng {

/// Options: "population", and "gate" with the gate's own options.
void BuildMeleeEnemies(Node& root, const PieceOptions& options);
void BuildRangedEnemies(Node& root, const PieceOptions& options);
void BuildTower(Node& root, const PieceOptions& options);

class EnemyUnitBase;
class MeleeEnemyGroup;
/// A brawler's body, in the enemies' red, for a melee unit of any class.
void AddMeleeBody(EnemyUnitBase& unit);
/// A melee group of `unit` under `root`, with its count and standards but no zone: its owner lays its units out.
MeleeEnemyGroup& AddMeleeGroup(Node& root, Prefab unit);

}  // namespace throng
