// The zones of a sweeping bar: a marker runs along a bar, and where it is read fixes a reward. The result popups'
// multiplier needles and the boss's bonus meter differ only in these tables.
#pragma once

#include <optional>
#include <vector>

namespace throng {

struct SweepZones {
    float min = 0;  ///< The bar's ends, in the marker's local x; both belong to the bar.
    float max = 0;
    /// The right border of each zone but the last, which ends at `max`. A border belongs to the zone on its left.
    std::vector<float> borders;
    std::vector<int> values;  ///< One per zone.

    /// The zone under x, or none beyond the bar's ends.
    std::optional<int> ZoneAt(float x) const {
        if (x < min || x > max) return std::nullopt;
        int zone = 0;
        while (zone < static_cast<int>(borders.size()) && x > borders[zone]) ++zone;
        return zone;
    }
};

/// x2, x5 and x3, on the result popups.
inline const SweepZones kMultiplierZones{-209, 209, {-33, 119}, {2, 5, 3}};
/// +10, +40, +80 and +40 units, before the boss fight.
inline const SweepZones kBossMeterZones{-200, 200, {-135, -11, 119}, {10, 40, 80, 40}};

}  // namespace throng
