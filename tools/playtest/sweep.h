// Plays many levels with the bot, each in a fresh run of the game, to measure how hard they are and to find any that
// never end.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "playtest/driver.h"

namespace throng {

struct LevelTrial {
    int level = 1;
    int startingCrowd = 1;
    uint64_t seed = 1;
    Steering steering = Steering::Knowing;
};

struct LevelOutcome {
    enum class Kind { Won, Lost, Broken };

    Kind kind = Kind::Broken;
    std::string how;    ///< The state that it ended in, or what went wrong.
    int survivors = 0;  ///< The crowd as it left the road.
    float z = 0;        ///< Where that was.
};

/// The result of the level in play, once it has one.
std::optional<LevelOutcome::Kind> LevelResult();

/// From the home screen to the level's result.
LevelOutcome PlayLevel(const LevelTrial& trial);

struct SweepOptions {
    int runs = 0;
    int firstLevel = 11, lastLevel = 310;  ///< The runs go round these.
    int largestCrowd = 1;                  ///< Starting crowds rise from 1 to this.
    bool noSteering = false;
    bool newPlayer = false;  ///< Steers for the better gate alone, knowing nothing of the traps.
};

/// Run n has the seed `firstSeed` + n. Writes a line for each and a summary; false if any reached no result.
bool Sweep(const SweepOptions& options, uint64_t firstSeed, std::ostream& report);

}  // namespace throng
