// A picture of every screen of the game, each reached in a fresh run from a new save, so that one screen that cannot
// be reached leaves the others alone. The way to each screen is a list in shots.cpp: by touch where that is quick,
// through the screens' own show operations where the way is long.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace throng {

struct ShotsOptions {
    std::filesystem::path folder;   ///< Where NAME.png goes for each screen.
    std::string language;           ///< A name that the settings' language list knows; empty keeps English.
    std::vector<std::string> only;  ///< Just these screens; empty for all of them.
};

/// The names of all the screens, in the order they are shot.
std::vector<std::string> ShotNames();

/// Writes a line for each screen (shot, failed with why, or absent from the game), the texts that overflow, and a
/// summary. False if a screen that the game has could not be shot.
bool TakeShots(const ShotsOptions& shots, const DriverOptions& options, std::ostream& report);

}  // namespace throng
