// Builds the coin shortage popups and the gem shop into the main scene's canvas; the skin shop comes first, so that
// the shop's shortage popup can refresh its Buy.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class PurchaseResultsLink;
class UiManager;

void BuildShortagePopups(Node& canvas, UiManager& ui, PurchaseResultsLink& results);

}  // namespace throng
