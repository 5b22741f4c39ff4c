// The plain ways through the game that the played tests share: out of every popup to the home screen, and a level
// played by the bot to its result.
#pragma once

#include "playtest/driver.h"

namespace throng {

/// Takes the plain way out of every popup in turn until the home screen's play control can be tapped.
bool ToHome(Driver& game);

/// Plays the level on the home screen with the bot until its result, and goes home again.
void PlayALevel(Driver& game);

}  // namespace throng
