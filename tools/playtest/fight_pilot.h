// The bot on the castle fight's board: while the board waits it drags one finger through the path that gives the
// largest crowd, one node per row, as a player would.
#pragma once

#include <string_view>
#include <vector>

#include "playtest/finger.h"

namespace throng {

namespace fight {
class MathNode;
}

/// Once before each frame. False outside the castle fight, where the other pilots play.
bool PlayFight(std::string_view state, Finger& finger);

/// The node of each row, in row order, that ends with the most units from `start`; the rows must not be empty.
std::vector<const fight::MathNode*> BestPath(int start);

}  // namespace throng
