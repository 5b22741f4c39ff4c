#include "building/map/nation_manager.h"

namespace throng::ChooseMap {

Prefab NationMapPrefab(NationName name) {
    return {std::string(NameIn(NationNames(), name)) + "Map", [](Node&) {}};
}

}  // namespace throng::ChooseMap
