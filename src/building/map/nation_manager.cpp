/*
 * Keeps the conquest's position as two saved values, the current nation and a region counter, and
 * reads them from the prefs on each call, so no copy here can go stale. A nation's enum value
 * doubles as its index into `nations`, so the builder must fill that list in enum order. Changing
 * the nation leaves the region counter as it was; a caller that moves on has to reset it too.
 */
#include "building/map/nation_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/string_safe_access.h"

namespace throng::ChooseMap {

const NationTemplate* NationManager::CurrentNation() const {
    if (nations.empty()) return nullptr;
    const auto saved =
        JRPlayerPrefs::GetEnumValue(StringSafeAccess::PP_CURRENT_NATION, NationNames(), NationName::CHINA);
    const auto index = static_cast<size_t>(saved);
    // An index past the list, such as NONE's 999, falls back to the first nation.
    return index < nations.size() ? &nations[index] : &nations.front();
}

NationName NationManager::CurrentNationName() const {
    const NationTemplate* current = CurrentNation();
    return current ? current->nationName : NationName::NONE;
}

// A damaged save reads as the nearest region that exists, so that a win's step to the next one cannot overflow.
int NationManager::CurrentRegion() const {
    return std::clamp(prefs::GetInt(StringSafeAccess::PP_NATION_PROGESS, 0), 0, kRegionsPerNation);
}

void NationManager::SetCurrentRegion(int value) {
    prefs::SetInt(StringSafeAccess::PP_NATION_PROGESS, value);
}

void NationManager::ChangeCurrentNation(NationName name) {
    const auto index = static_cast<size_t>(name);
    if (!IsNation(name) || index >= nations.size()) {
        log::Warn("No nation {} to change to", static_cast<int>(name));
        return;
    }
    JRPlayerPrefs::SetEnumValue(StringSafeAccess::PP_CURRENT_NATION, NationNames(), nations[index].nationName);
}

void BuildNationManager(Node& scene) {
    auto& manager = scene.AddChild("NationManager").Add<NationManager>();
    for (int i = 0; i < kNationCount; ++i) {
        const auto name = static_cast<NationName>(i);
        manager.nations.push_back({.nationName = name, .iD = i + 1, .map = NationMapPrefab(name)});
    }
}

}  // namespace throng::ChooseMap
