// Assembles the screens of the main scene: the switchboard, the canvas that every popup is laid out on, and the
// currency bar over them.
#pragma once

#include "engine/scene/node.h"

namespace throng {

class UiManager;

/// Adds the switchboard and every screen of the main scene.
UiManager& BuildScreens(Node& scene);

// Each family of screens adds its popups to `canvas`, closed, and sets their handles in `ui`. They are called in
// this order, so a later family lies over an earlier one.
void BuildHomeScreens(Node& canvas, UiManager& ui);
void BuildSkinScreens(Node& canvas, UiManager& ui);
void BuildResultScreens(Node& canvas, UiManager& ui);

}  // namespace throng
