/*
 * Turns the map's data asset into a single MapTuning, checking the values as it goes. The first
 * call of Tuning() does the reading, and later calls return a reference to the same object, so
 * changes to the asset during a run are not picked up. LookOf() goes through Tuning() too and can
 * be the call that triggers the load.
 */
#include "building/map/map_tuning.h"

#include "engine/core/data.h"

namespace throng::ChooseMap {
namespace {

std::vector<int> Gems(const Data& list) {
    std::vector<int> gems = list.Ints(kNationCount);
    for (int gem : gems) list.Check(gem >= 0, "gems cannot be negative");
    return gems;
}

MapTuning Read() {
    const Data data = Data::Load("building/map/nations");
    MapTuning tuning;
    tuning.rewards = Gems(data["rewards"]);
    tuning.presents = Gems(data["presents"]);
    const Data region = data["region"];
    tuning.regionRadius = region["radius"].Float();
    tuning.regionHeight = region["height"].Float();
    tuning.regionGap = region["gap"].Float();
    region.Check(tuning.regionRadius > 0.5f && tuning.regionHeight > 0 && tuning.regionGap >= 0,
                 "needs a radius above 0.5, a height and a gap");
    tuning.locked = data["locked"].Rgba();
    tuning.waiting = data["waiting"].Rgba();
    tuning.cameraPosition = data["camera"]["position"].Vector3();
    tuning.fieldOfView = data["camera"]["fieldOfView"].Float();
    data["camera"].Check(tuning.fieldOfView > 10 && tuning.fieldOfView < 90, "field of view in degrees");
    const auto looks = data["looks"].Items(kNationCount);
    for (int i = 0; i < kNationCount; ++i) {
        const Data& look = looks[i];
        // Looks are stored by position and LookOf() finds them by enum value, so an entry out of
        // order would dress one nation in another's colours. Comparing the names catches that at
        // load.
        look.Check(look["name"].Text() == kNationNames[i], "looks run in conquest order");
        tuning.looks[i] = {.ground = look["ground"].Rgba(),
                           .region = look["region"].Rgba(),
                           .accent = look["accent"].Rgba(),
                           .stone = look["stone"].Rgba(),
                           .sea = look["sea"].Rgba(),
                           .flora = look["flora"].Rgba()};
    }
    return tuning;
}

}  // namespace

const MapTuning& Tuning() {
    // A local static is initialised once, by the first caller, even if several threads arrive
    // together.
    static const MapTuning kTuning = Read();
    return kTuning;
}

const NationLook& LookOf(NationName name) {
    return Tuning().looks[static_cast<size_t>(IsNation(name) ? name : NationName::GERMANY)];
}

}  // namespace throng::ChooseMap
