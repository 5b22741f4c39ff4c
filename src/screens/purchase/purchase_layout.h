// Builds the four purchase results into a canvas, closed; the services switch them on. The building scene builds the
// gem ones too.
#pragma once

#include "engine/scene/node.h"

namespace throng {

/// Hands the four results to the store's IapManager, wherever the services put it, once the scene has started.
class PurchaseResultsLink : public Component {
public:
    Handle<Node> Succees_BuyGem, Error_BuyGem, Succees_BuyCoinPvP, Error_BuyCoinPvP;

    /// Also before a purchase from the gem shop: the store may have come after the start.
    void Link();

    void OnStart() override { Link(); }
};

void BuildPurchaseResults(Node& canvas, PurchaseResultsLink& store);

}  // namespace throng
