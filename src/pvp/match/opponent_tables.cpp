/*
 * Turns the opponent's data file into two fixed arrays and answers lookups in them. The first
 * lookup of either kind loads and checks the whole file; later ones read the same arrays. Callers
 * turn a win rate into a band first, then pass that band on with the league.
 */
#include "pvp/match/opponent_tables.h"

#include <algorithm>
#include <array>

#include "engine/core/data.h"

namespace throng::opponent {
namespace {

constexpr int kBands = 4;
constexpr int kLeagues = UserMultiplayerData::kLeagueCount;
constexpr int kTiers = 5;
constexpr const char* kLeagueNames[kLeagues] = {"Beginner", "Amateur", "Pro", "Master", "God"};

struct Tables {
    std::array<std::array<Row, kBands>, kLeagues> rows{};                       ///< By league, then by band.
    std::array<std::array<std::array<int, kBands>, kLeagues>, kTiers> dodge{};  ///< By tier, then league, then band.
};

Row ReadRow(const Data& entry) {
    // The order of the ten numbers is the order of Row's fields, so a change to one must be made
    // in the other and in the file.
    const std::vector<float> v = entry.Floats(10);
    const Row row{static_cast<int>(v[0]), static_cast<int>(v[1]), v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
    const auto percents = [](float from, float to) { return 0 <= from && from <= to && to <= 100; };
    // The cast drops fractions, so comparing back catches them: 2.5 becomes 2 and fails. Negative
    // counts are allowed.
    entry.Check(v[0] == static_cast<float>(row.countFrom) && v[1] == static_cast<float>(row.countTo) &&
                    row.countFrom <= row.countTo,
                "must add a whole range of units, from the lesser to the greater");
    entry.Check(percents(row.useTrapFrom, row.useTrapTo) && percents(row.gateChanceMin, row.gateChanceMax),
                "must give chances from 0 to 100 per cent, the lesser first");
    entry.Check(row.oneTrapWeight >= 0 && row.twoTrapsWeight >= 0 && row.oneTrapWeight + row.twoTrapsWeight > 0,
                "must weigh one trap and two with weights that are not negative and not both 0");
    entry.Check(0 <= row.trapRatioMin && row.trapRatioMin <= row.trapRatioMax, "must give the lesser ratio first");
    return row;
}

const Tables& Load() {
    // A function's static is initialised once, on the first call, so the returned reference stays
    // valid for later callers.
    static const Tables kTables = [] {
        const Data file = Data::Load("pvp/opponent");
        Tables tables;
        for (int league = 0; league < kLeagues; ++league) {
            // Draws are found by league name, while the dodge chances below go by position alone:
            // tier, league, band.
            const auto bands = file["draws"][kLeagueNames[league]].Items(kBands);
            for (int band = 0; band < kBands; ++band) tables.rows[league][band] = ReadRow(bands[band]);
        }
        const auto tiers = file["dodge"].Items(kTiers);
        for (int tier = 0; tier < kTiers; ++tier) {
            const auto leagues = tiers[tier].Items(kLeagues);
            for (int league = 0; league < kLeagues; ++league) {
                const std::vector<int> chances = leagues[league].Ints(kBands);
                leagues[league].Check(std::ranges::all_of(chances, [](int c) { return c >= 0 && c <= 100; }),
                                      "must be chances from 0 to 100 per cent");
                std::ranges::copy(chances, tables.dodge[tier][league].begin());
            }
        }
        return tables;
    }();
    return kTables;
}

}  // namespace

// Thresholds are tested from the top, so each needs only its lower end: 74 gives 0, 73.9 gives 1,
// and 48.9 falls through to 3.
int WinRateBand(double winRate) {
    if (winRate >= 74) return 0;
    if (winRate >= 66) return 1;
    if (winRate >= 49) return 2;
    return 3;
}

// A league or band outside the table throws std::out_of_range through at().
const Row& RowFor(UserMultiplayerData::League league, int band) {
    return Load().rows.at(static_cast<size_t>(league)).at(band);
}

int DodgeChance(int tier, UserMultiplayerData::League league, int band) {
    // Tiers count from 1 and the array from 0, so tier 5 reads index 4.
    return Load().dodge.at(tier - 1).at(static_cast<size_t>(league)).at(band);
}

}  // namespace throng::opponent
