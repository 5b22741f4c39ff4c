// Builds the four purchase results into a canvas, closed; the services switch them on. The building scene builds the
// gem ones too.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class IapManager;

/// Also the overlay that covers the screen while the store answers.
void BuildPurchaseResults(Node& canvas, IapManager& store);

}  // namespace throng
