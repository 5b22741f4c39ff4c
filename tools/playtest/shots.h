// A picture of every screen of the game, each reached in a fresh run from a new save, so that one screen that cannot
// be reached leaves the others alone. The way to each screen is a list in shots.cpp: by touch where that is quick,
// through the screens' own show operations where the way is long.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace throng {

struct ShotsOptions {
    std::filesystem::path folder;   ///< Where NAME.png goes for each screen.
    std::string language;           ///< A name that the settings' language list knows; empty keeps English.
    std::vector<std::string> only;  ///< Just these screens; empty for all of them.
    bool adverts = false;           ///< Rectangle adverts fill too, as the settings can let them.
};

/// The screen is not in the game: reported, not a failure.
struct Absent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The names of all the screens, in the order they are shot.
std::vector<std::string> ShotNames();

/// Prepares the save for the named screen, lets `beforeBoot` change it further, boots and takes the way there. Throws
/// Absent for a screen that the game lacks, and what else stopped the way.
void ReachScreen(std::string_view name, Driver& game, const std::function<void()>& beforeBoot = {});

/// Writes a line for each screen (shot, failed with why, or absent from the game), under it each fault found on it
/// (screen_faults.h), and a summary. False if a screen that the game has could not be shot or has a fault.
bool TakeShots(const ShotsOptions& shots, const DriverOptions& options, std::ostream& report);

}  // namespace throng
