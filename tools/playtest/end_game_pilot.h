// The bot at the end-games. The stairs and the mine play themselves; before the boss it stops the bonus meter with a
// tap, as a player would, once the meter has run for a moment.
#pragma once

#include <string_view>

#include "playtest/finger.h"

namespace throng {

/// Once before each frame, with the runner's state.
void PlayEndGames(std::string_view state, Finger& finger);

}  // namespace throng
