// The race's lobby, its energy popup and the three result popups in the main scene's canvas.
#pragma once

#include "engine/ui/sprite.h"

namespace throng {

class Node;
class UiManager;
class HomePvP;
class PopupNotEnoughPower;

/// The lobby, the not-enough-energy popup and the result popups, closed, with their handles set in `ui`.
void BuildLobbyScreens(Node& canvas, UiManager& ui);

HomePvP& BuildLobby(Node& canvas);
PopupNotEnoughPower& BuildNotEnoughPower(Node& canvas);
void BuildResults(Node& canvas, UiManager& ui);

/// The badge of a league, 0 to 4, or of the top of the ladder.
inline constexpr int kTopBadge = 5;
Sprite LeagueBadge(int league);

}  // namespace throng
