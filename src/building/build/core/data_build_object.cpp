/*
 * Builds the run's list of plots from the data file and reads and writes the keys each plot keeps
 * in the save. A plot's name, prerequisite and production key all come from its position in the
 * file, so moving an entry there moves it in the build order and ties it to another plot's saved
 * progress.
 */
#include "building/build/core/data_build_object.h"

#include <fmt/format.h>

#include "building/build/core/build_values.h"
#include "engine/core/data.h"
#include "engine/core/per_run.h"
#include "framework/saves/player_prefs.h"

namespace throng {

// The default depends on the name, so in a fresh save plot "01" already has its prerequisite
// built.
bool DataBuildObject::Status() const {
    return JRPlayerPrefs::GetBool(PlotKey("Status", Name), Name == "00");
}

void DataBuildObject::SetStatus(bool built) const {
    JRPlayerPrefs::SetBool(PlotKey("Status", Name), built);
}

void DataBuildObject::SetUnitScripteObj(float units) const {
    JRPlayerPrefs::SetFloat(PlotKey("UnitScripteObj", Name), units);
}

namespace {

std::vector<DataBuildObject> LoadPlots() {
    const Data file = Data::Load("building/build/plots");
    const auto items = file["plots"].Items(12);
    std::vector<DataBuildObject> plots;
    for (size_t i = 0; i < items.size(); ++i) {
        const Data& item = items[i];
        DataBuildObject plot;
        plot.Name = fmt::format("{:02}", i);
        // Entry 3 becomes plot "03" and requires "02", which chains the plots one after another.
        plot.requirement.Name = i == 0 ? "" : fmt::format("{:02}", i - 1);
        plot.requirement.CostWith = item["gems"].Float();
        // The price is a float but has to survive a cast to int: 40 passes, 40.5 is refused.
        item["gems"].Check(
            plot.requirement.CostWith >= 0 && plot.requirement.CostWith == static_cast<int>(plot.requirement.CostWith),
            "must be a whole number of gems");
        plot.MaxLoad = item["maxLoad"].Float();
        item["maxLoad"].Check(plot.MaxLoad >= 3 && plot.MaxLoad <= 45, "must be 3 to 45 units");
        // One production key per plot: "00" has Increase_Unit_01, "11" Increase_Unit_12.
        plot.CoolDown =
            static_cast<COOL_DOWN_KEY>(static_cast<int>(COOL_DOWN_KEY::Increase_Unit_01) + static_cast<int>(i));
        plots.push_back(plot);
    }
    items[1]["gems"].Check(plots[1].requirement.CostWith <= 40, "must be affordable with the starting gems (40)");
    return plots;
}

}  // namespace

std::vector<DataBuildObject>& BuildPlotAssets() {
    // Per run: the building scene writes MaxTime from the Warrior's skill, which belongs to this run's save alone.
    struct Plots {
        std::vector<DataBuildObject> list = LoadPlots();
    };
    // Other code keeps references to these elements, as LinkBuildRecords does, so the list must
    // not grow or shrink after loading.
    return PerRun<Plots>().list;
}

}  // namespace throng
