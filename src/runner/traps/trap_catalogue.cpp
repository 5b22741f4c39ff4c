// The traps' chapter of the road's catalogue.
#include "runner/road/catalogue.h"
#include "runner/road/obstacle.h"

namespace throng {

std::vector<RoadPiece> TrapPieces() {
    // TODO(traps): the real traps; bridge, pit, pingPong and ramp have bringsFloor.
    std::vector<RoadPiece> pieces;
    for (const char* name : {"blade", "bridge", "hammer", "pit", "saw", "spike", "clubRotate", "wall", "thorn", "disk",
                             "pingPong", "ramp", "sawRun", "clubHorizontal", "clubVertical", "fakeTrap"}) {
        pieces.push_back({name, [](Node& root, const PieceOptions&) { root.Add<Obstacle>(); }});
    }
    return pieces;
}

}  // namespace throng
