// Builds the coin shortage popups and the gem shop into the main scene's canvas; the skin shop comes first, so that
// the shop's shortage popup can refresh its Buy.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class IapManager;
class UiManager;

void BuildShortagePopups(Node& canvas, UiManager& ui, IapManager& store);

}  // namespace throng
