// How fast the game is where a player feels it: the launch, the home screen's frames, the frames of a whole level
// played by the bot with a large crowd, the rebuilding of levels one after another, and the memory all that holds.
// Every frame is drawn offscreen by the real renderer, at the driver's size, and waited for.
#pragma once

#include <iosfwd>
#include <vector>

#include "playtest/driver.h"

namespace throng {

struct SpeedOptions {
    int level = 12;                ///< The level played; a generated road, long and full.
    std::vector<int> crowds{300};  ///< Units at the start of it: it is played once with each.
    int lastJump = 200;            ///< Levels 1 to this are rebuilt one after another, for their time and their memory.
    int memoryFrom = 20;           ///< The memory held at the last level is compared with what it was at this one.
    double homeSeconds = 3;        ///< Of home frames measured.
    int framesPerJump = 30;        ///< Drawn after each rebuild: its meshes and pictures are made, and what is prepared
                                   ///< ahead of need at start has had its frames, as in play.
};

/// Writes a line for each measure with its limit; false if one is missed.
bool MeasureSpeed(const SpeedOptions& speed, const DriverOptions& options, std::ostream& report);

}  // namespace throng
