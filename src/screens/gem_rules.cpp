/*
 * Builds the campaign's GemRules on the first call of CampaignGems, checks each number, and gives
 * every later caller the same object.
 */
#include "screens/gem_rules.h"

#include "engine/core/data.h"

namespace throng {

const GemRules& CampaignGems() {
    // Initialised once, even if several threads make the first call together; a change of the file
    // shows only after a restart.
    static const GemRules kRules = [] {
        const Data file = Data::Load("screens/gems");
        const Data first = file["firstGems"], boss = file["boss"], pinball = file["pinball"];
        const GemRules rules{
            .firstGemLevel = first["level"].Int(),
            .firstGems = static_cast<uint64_t>(first["gems"].Int()),
            .firstGemsBalanceUpTo = static_cast<uint64_t>(first["balanceUpTo"].Int()),
            .bossRaiseEvery = boss["every"].Int(),
            .bossRaise = boss["raise"].Int(),
            .levelsPerPinballGem = pinball["levelsPerGem"].Int(),
            .pinballBaseGems = pinball["base"].Float(),
        };
        first["level"].Check(rules.firstGemLevel >= 1, "must be a level from 1");
        // Tested on the Int as read, not on rules.firstGems: cast to unsigned, -1 would be a huge
        // positive number and pass.
        first["gems"].Check(first["gems"].Int() > 0, "must be positive");
        first["balanceUpTo"].Check(first["balanceUpTo"].Int() >= 0, "must be a balance of gems");
        boss["every"].Check(rules.bossRaiseEvery >= 1, "must be at least 1");
        boss["raise"].Check(rules.bossRaise >= 0, "must not be negative");
        pinball["levelsPerGem"].Check(rules.levelsPerPinballGem >= 1, "must be at least 1");
        pinball["base"].Check(rules.pinballBaseGems >= 0, "must not be negative");
        return rules;
    }();
    return kRules;
}

}  // namespace throng
