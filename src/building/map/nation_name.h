// The seven nations of the building mode, in conquest order, and the look that each lends to the map, the castle and
// the fight's backdrop. The nations map, the castle and the backdrop all choose by these tables, so a nation's style is
// decided here once.
#pragma once

#include <array>
#include <string_view>

#include "framework/core/enum_names.h"

namespace throng {

/// Stored by name under "PP_CURRENT_NATION"; the numbers are indices into every per-nation list.
enum class NationName : int {
    CHINA = 0,
    EGYPT = 1,
    GERMANY = 2,
    INDIA = 3,
    JAV = 4,
    RUSSIA = 5,
    USA = 6,
    NONE = 999,
};

inline constexpr int kNationCount = 7;
inline constexpr NationName kLastNation = NationName::USA;

/// The names of CHINA to USA, as they are saved. NONE has none of its own and is written as its number.
inline constexpr std::array<std::string_view, kNationCount> kNationNames{"CHINA", "EGYPT",  "GERMANY", "INDIA",
                                                                         "JAV",   "RUSSIA", "USA"};

inline constexpr EnumNames NationNames() {
    return kNationNames;
}

/// CHINA to USA.
constexpr bool IsNation(NationName name) {
    const int index = static_cast<int>(name);
    return index >= 0 && index < kNationCount;
}

/// The five building traditions that castles and backdrops come in.
enum class CastleStyle : int { Asian, Egypt, Europe, India, Russia };

/// NONE dresses as Europe, as the castle and the backdrop both fall back to it.
constexpr CastleStyle StyleOf(NationName name) {
    switch (name) {
        case NationName::CHINA:
        case NationName::JAV: return CastleStyle::Asian;
        case NationName::EGYPT: return CastleStyle::Egypt;
        case NationName::INDIA: return CastleStyle::India;
        case NationName::RUSSIA: return CastleStyle::Russia;
        case NationName::GERMANY:
        case NationName::USA:
        case NationName::NONE: break;
    }
    return CastleStyle::Europe;
}

}  // namespace throng
