// The enemies' chapter of the road's catalogue.
#include "runner/enemies/enemy_prefab.h"

namespace throng {

std::vector<RoadPiece> EnemyPieces() {
    return {
        {"melee", BuildMeleeEnemies},
        {"ranged", BuildRangedEnemies},
        {"tower", BuildTower},
    };
}

}  // namespace throng
