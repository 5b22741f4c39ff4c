// The table by which a generated road's math gates are rolled, and how far ahead of the crowd that happens, as the
// designers set them in assets/data/runner/gates.json, read and checked once.
#pragma once

#include <optional>
#include <vector>

namespace throng::gates {

/// Both ends are drawn.
struct Range {
    int least = 0, most = 0;
};

/// Where a gate stands and what comes at it, as the roll table asks.
struct Situation {
    bool first = false;          ///< The road's first gate.
    bool race = false;           ///< A race is being run.
    bool secondOfBlock = false;  ///< The second gate of its block.
    int place = 0;               ///< Among the road's obstacles, from 0.
    int crowd = 0;               ///< Units.
};

/// One row of the table: what it asks of the gate, and the numbers it deals.
struct Roll {
    std::optional<bool> first, race, secondOfBlock;
    std::vector<int> places;  ///< Any of these; empty for any place.
    int crowdAbove = -1;      ///< Units; -1 for any crowd.
    Range plus;
    std::optional<Range> multi;  ///< Without it, both options add.

    bool Fits(const Situation& gate) const;
};

/// Metres before a gate at which its numbers are rolled.
float RolledAhead();
/// The chance, from 0 to 1, that an option of a roll with multiplications adds all the same.
float PlusChance();
/// The first row that fits; the table's last row fits every gate.
const Roll& RollFor(const Situation& gate);

}  // namespace throng::gates
