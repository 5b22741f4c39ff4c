// The finish area at the end of a race's road, for the road's catalogue.
#pragma once

#include "runner/road/catalogue.h"

namespace throng {

/// A checkered arch over the road just before the finish line, the arena behind the line where the opponent's group
/// stands up, and the effects of the summons, the win and the loss.
void BuildBattlefield(Node& root, const PieceOptions& options);

}  // namespace throng
