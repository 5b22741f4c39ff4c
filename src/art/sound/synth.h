// Renders a score: mixes its notes, adds the room, closes a loop on itself and sets the level.
#pragma once

#include "art/sound/score.h"
#include "engine/audio/wav.h"

namespace throng::sound {

/// The same score always gives the same samples. A score that makes no sound is a std::runtime_error.
wav::Sound Render(const Score& score);

}  // namespace throng::sound
