// Builds the four purchase results into a canvas, closed; the services switch them on. The building scene builds the
// gem ones too.
#pragma once

#include "engine/scene/node.h"

namespace throng {

struct PurchaseResults {
    Handle<Node> Succees_BuyGem, Error_BuyGem, Succees_BuyCoinPvP, Error_BuyCoinPvP;
};

PurchaseResults BuildPurchaseResults(Node& canvas);

}  // namespace throng
