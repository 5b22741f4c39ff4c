// A soak of the whole game by random touch: seeded taps, double taps and drags, mostly on what can be tapped, with
// adverts that pay, close early or never fill, the network coming and going, time away and restarts. Every so often
// it must find its way home by touch. It stops at the first fault the game reports, a balance that wraps or falls
// with no purchase, or a screen with no way home, and says which seed and game time repeat it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

/// The save a soak starts from.
enum class MonkeyStage { Fresh, MidGame, Race, Building };
std::optional<MonkeyStage> MonkeyStageNamed(std::string_view name);

struct MonkeyOptions {
    double seconds = 60;  ///< Of game time.
    uint64_t seed = 1;
    MonkeyStage stage = MonkeyStage::Fresh;
    double homeEvery = 120;   ///< Game seconds between tries to get home.
    double homeWithin = 300;  ///< A try that takes longer than this fails.
};

struct MonkeyFailure {
    double gameTime = 0;  ///< Seconds from the start of the soak.
    std::string what;
    std::vector<std::string> lastLog;  ///< The game's last lines before it.
};

/// Soaks the game and writes a line for each game minute, and the result. Nothing when it holds up.
std::optional<MonkeyFailure> RunMonkey(const MonkeyOptions& options, std::ostream& report);

}  // namespace throng
