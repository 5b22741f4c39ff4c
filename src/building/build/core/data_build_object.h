// The plot assets of the island, one per plot in build order, read from assets/data/building/build/plots.json. The
// designer values are fixed at load, except MaxTime, which the scene sets for every plot from the Warrior's skill.
// Whether a plot is built, and the copy of its stock, are stored under keys that end with the plot's name.
#pragma once

#include <string>
#include <vector>

#include "framework/time/cool_down.h"

namespace throng {

namespace BuildingMode::Build {
/// The island's own states, apart from the runner's.
enum class GameState { Starting = 0, SpawningHeroes = 1 };
}  // namespace BuildingMode::Build

enum class MyCostType { none = 0, GOLD = 1 };
enum class MyBuyWith { none = 0, GEM = 1 };
enum class MyType {};

/// A plot's price and prerequisite.
struct Requirement {
    std::string Name;  ///< The plot that must be built first; empty for the first plot.
    MyCostType CostType = MyCostType::none;
    float Cost = 0;  ///< Unused.
    MyBuyWith BuyWith = MyBuyWith::GEM;
    float CostWith = 0;  ///< Gems.
};

struct DataBuildObject {
    std::string Name;  ///< Two digits, "00" first; every per-plot key ends with it.
    MyType Type{};
    int level = 0;
    Requirement requirement;
    float BuildTime = 0;
    float MaxTime = 150;  ///< Seconds in which the house fills its stock from empty.
    float MaxLoad = 10;   ///< Units the house holds.
    COOL_DOWN_KEY CoolDown = COOL_DOWN_KEY::NONE;

    /// Units per second.
    float ProductionSpeed() const { return MaxLoad / MaxTime; }

    /// The house is built; the plot "00" always reads as built until something says otherwise.
    bool Status() const;
    void SetStatus(bool built) const;
    /// A copy of the stock after each production tick.
    void SetUnitScripteObj(float units) const;
};

/// This run's plots in build order, checked at load. MaxTime may be changed through this list, for this run only.
std::vector<DataBuildObject>& BuildPlotAssets();

}  // namespace throng
