// The gems that the campaign pays, as the designers set them in assets/data/screens/gems.json, read and checked once.
// The home screen and the result popups share the first gems.
#pragma once

#include <cstdint>

namespace throng {

struct GemRules {
    int firstGemLevel;              ///< The level at which the first gems are given.
    uint64_t firstGems;             ///< Gems.
    uint64_t firstGemsBalanceUpTo;  ///< The boss's result gives them only to a balance of no more than this.
    int bossRaiseEvery;             ///< Boss defeats.
    int bossRaise;                  ///< Gems.
    int levelsPerPinballGem;
    float pinballBaseGems;
};

const GemRules& CampaignGems();

}  // namespace throng
