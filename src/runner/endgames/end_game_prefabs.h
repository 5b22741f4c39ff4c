// The builders of the end-games that the road's catalogue lists. Each builds on the empty root of an end-game, whose
// origin lies 10 beyond the road's last block: it lays its own floor from local z -10.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PieceOptions;

void BuildStairs(Node& root, const PieceOptions& options);
void BuildBossZone(Node& root, const PieceOptions& options);
void BuildMineShaft(Node& root, const PieceOptions& options);

}  // namespace throng
