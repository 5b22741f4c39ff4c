// What a player would find wrong with the screen as it stands, seen from what is drawn and where a finger lands: a
// text that does not fit, a control too small for a finger, a popup covered by one opened before it, one counter drawn
// twice, two controls under one finger, a popup's part left on the screen while its popup is hidden, a piece that
// gives way to an advert yet reaches the advert's frame, a badge half off its button, and a button's tap area painted
// under its face.
#pragma once

#include <string>
#include <vector>

namespace throng {

/// One line for each fault, naming the widgets; empty when there is none.
std::vector<std::string> ScreenFaults();

}  // namespace throng
