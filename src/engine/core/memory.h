// The heap's free memory, given back to the system at moments when the game knows that much was just freed.
#pragma once

namespace throng::memory {

/// Returns the heap's free pages to the system, those between blocks in use as well as those at its top. It takes a
/// millisecond or two, so it is for a moment such as a level's rebuild: what an old level freed in many small holes
/// would otherwise stay resident, and the heap would creep from level to level.
void GiveBackFree();

}  // namespace throng::memory
