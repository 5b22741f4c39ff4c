// The enemies' chapter of the road's catalogue.
#include "runner/road/catalogue.h"
#include "runner/road/obstacle.h"

namespace throng {

std::vector<RoadPiece> EnemyPieces() {
    // TODO(traps): the real enemies. Options: "population", and "gate" for BuildGate(child, options.Within("gate")).
    std::vector<RoadPiece> pieces;
    for (const char* name : {"melee", "ranged", "tower"}) {
        pieces.push_back({name, [](Node& root, const PieceOptions&) { root.Add<Obstacle>(); }});
    }
    return pieces;
}

}  // namespace throng
