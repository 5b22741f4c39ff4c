// The nations map's designer numbers, from assets/data/building/map/nations.json, read and checked once.
#pragma once

#include <array>
#include <vector>

#include "building/map/nation_art.h"

namespace throng::ChooseMap {

struct MapTuning {
    std::vector<int> rewards;   ///< Gems per completed nation, by NationName.
    std::vector<int> presents;  ///< Gems of the n-th present.
    float regionRadius = 1;
    float regionHeight = 0.4f;
    float regionGap = 0.1f;
    Color locked;
    Color waiting;
    Vec3 cameraPosition{0};
    float fieldOfView = 45;
    std::array<NationLook, kNationCount> looks;
};

const MapTuning& Tuning();
/// NONE dresses as GERMANY, as its castle falls back to the European one.
const NationLook& LookOf(NationName name);

}  // namespace throng::ChooseMap
