// The templates of the castle fight, as a player sees them: the two crowds' units, the Knight, Vader and his cannons,
// shells and arrows, the four traps, the board's discs, arrows and walls, and the castle in its five styles.
#pragma once

#include "engine/core/data.h"
#include "engine/scene/prefab.h"

namespace throng::fight {

class Castle;
class MathNode;
class IndicatorArrow;
class Wall;

Prefab FriendlyUnitPrefab(float push);
Prefab EnemyUnitPrefab(float push);
/// `hero` is "knight" or "vader", with its tuning.
Prefab KnightPrefab(const Data& tuning, Vec3 spawnPos);
Prefab VaderPrefab(const Data& tuning, Vec3 spawnPos);
Prefab CannonPrefab(const Data& tuning, Vec3 spawnPos);
Prefab ArrowPrefab();

/// In the order of their difficulty, the easiest last.
std::vector<Prefab> TrapPrefabs();

MathNode& BuildMathNode(Node& row, Vec3 position);
IndicatorArrow& BuildIndicatorArrow(Node& parent);
Wall& BuildWall(Node& parent, Vec3 position, float length);

/// The castle, its five looks, its flag, its health bar and its trigger.
Castle& BuildCastle(Node& scene, Vec3 position, float maxHealth);

}  // namespace throng::fight
