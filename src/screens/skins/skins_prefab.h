// Everything of the skins, shortages, purchases and the network in the main scene: the progress queue and the
// popups, laid into `canvas` and handed to the switchboard.
#pragma once

#include "engine/scene/node.h"
#include "screens/purchase/purchase_layout.h"

namespace throng {

class UiManager;

/// Returns the purchase results, for the services to switch on.
PurchaseResults BuildSkinScreens(Node& scene, Node& canvas, UiManager& ui);

}  // namespace throng
