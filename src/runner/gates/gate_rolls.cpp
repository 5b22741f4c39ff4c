/*
 * Loads the roll table on first use and picks the row that deals a gate's numbers. Each accessor
 * goes through Load, which parses and checks the data once and keeps it in a static. Its checks
 * carry a promise that RollFor depends on: the last row asks nothing, so a search always ends on a
 * row.
 */
#include "runner/gates/gate_rolls.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/data.h"

namespace throng::gates {
namespace {

struct Table {
    float rolledAhead = 0;
    float plusChance = 0;
    // In the file's order, which counts: an earlier row wins over a later one that also fits.
    std::vector<Roll> rolls;
};

// The words a row may use. A misspelt condition would otherwise go unnoticed, and its row would
// fit more gates than intended.
constexpr std::array<std::string_view, 7> kKeys = {"first",      "race", "secondOfBlock", "places",
                                                   "crowdAbove", "plus", "multi"};

Range ReadRange(const Data& entry, int least) {
    const std::vector<int> ends = entry.Ints(2);
    // Equal ends are allowed: [5, 5] always deals 5.
    entry.Check(least <= ends[0] && ends[0] <= ends[1],
                fmt::format("must be a range from {} up, the lesser first", least));
    return {ends[0], ends[1]};
}

Roll ReadRoll(const Data& entry) {
    for (const std::string& key : entry.Keys()) {
        entry[key].Check(std::ranges::find(kKeys, key) != kKeys.end(), "is not a word of the roll table");
    }
    Roll roll;
    // A missing flag differs from a false one: without "race" the row fits either way, with false
    // it fits only outside a race.
    const auto flag = [&](std::string_view key) {
        return entry.Has(key) ? std::optional(entry[key].Bool()) : std::nullopt;
    };
    roll.first = flag("first");
    roll.race = flag("race");
    roll.secondOfBlock = flag("secondOfBlock");
    if (entry.Has("places")) {
        roll.places = entry["places"].Ints();
        // An empty list is refused because an empty `places` already means any place.
        entry["places"].Check(!roll.places.empty() && std::ranges::all_of(roll.places, [](int p) { return p >= 0; }),
                              "must name places from 0");
    }
    if (entry.Has("crowdAbove")) {
        roll.crowdAbove = entry["crowdAbove"].Int();
        entry["crowdAbove"].Check(roll.crowdAbove >= 0, "must be a count of units");
    }
    roll.plus = ReadRange(entry["plus"], 1);
    // Starts from 2, since multiplying or dividing by 1 would change nothing.
    if (entry.Has("multi")) roll.multi = ReadRange(entry["multi"], 2);
    return roll;
}

const Table& Load() {
    static const Table kTable = [] {
        const Data file = Data::Load("runner/gates");
        Table table{.rolledAhead = file["rolledAhead"].Float(), .plusChance = file["plusChance"].Float(), .rolls = {}};
        // The gate's update zone is this long less one metre, so a smaller value would leave it no
        // length.
        file["rolledAhead"].Check(table.rolledAhead > 1, "must be more than a metre");
        file["plusChance"].Check(table.plusChance >= 0 && table.plusChance <= 1, "must be a chance from 0 to 1");
        const auto rows = file["rolls"].Items();
        file["rolls"].Check(!rows.empty(), "must hold a row");
        for (const Data& row : rows) table.rolls.push_back(ReadRoll(row));
        const Roll& last = table.rolls.back();
        rows.back().Check(
            !last.first && !last.race && !last.secondOfBlock && last.places.empty() && last.crowdAbove < 0,
            "must name nothing but its numbers, so that every gate is rolled");
        return table;
    }();
    return kTable;
}

}  // namespace

// Every condition must hold, and one that was not set holds by itself. The crowd must be strictly
// larger: with crowdAbove at 50, a crowd of 50 does not fit and 51 does. The default of -1 lets in
// any count from 0.
bool Roll::Fits(const Situation& gate) const {
    const auto holds = [](const std::optional<bool>& asked, bool is) { return !asked || *asked == is; };
    return holds(first, gate.first) && holds(race, gate.race) && holds(secondOfBlock, gate.secondOfBlock) &&
           (places.empty() || std::ranges::find(places, gate.place) != places.end()) && gate.crowd > crowdAbove;
}

float RolledAhead() {
    return Load().rolledAhead;
}

float PlusChance() {
    return Load().plusChance;
}

const Roll& RollFor(const Situation& gate) {
    const auto& rolls = Load().rolls;
    // Dereferenced without a test for the end, which relies on the unconditional last row and on a
    // crowd of at least 0.
    return *std::ranges::find_if(rolls, [&](const Roll& roll) { return roll.Fits(gate); });
}

}  // namespace throng::gates
