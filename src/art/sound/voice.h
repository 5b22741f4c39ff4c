// Turns one note of one instrument into samples: oscillator, filter, envelope.
#pragma once

#include <vector>

#include "art/sound/score.h"

namespace throng::sound {

inline constexpr int kSampleRate = 44100;

/// One channel, from the note's start to the end of its release, before the note's own gain and pan.
std::vector<float> RenderNote(const Instrument& instrument, const Note& note);

}  // namespace throng::sound
