// Where the player stands in the conquest of the seven nations: the nation being conquered and the region to attack
// next, both saved. It holds the seven nation templates and outlives scene loads, so the castle fight can dress its
// castle by the current nation in any scene. Every scene of the building mode builds one; the first one stays.
#pragma once

#include <vector>

#include "building/map/nation_name.h"
#include "engine/scene/prefab.h"
#include "framework/core/singleton.h"

namespace throng {
namespace ChooseMap {

inline constexpr int kRegionsPerNation = 10;

/// One nation's template: its identity and the map that the nations map shows for it.
struct NationTemplate {
    NationName nationName = NationName::NONE;
    int iD = 0;  ///< Counted from 1 in conquest order; shown as the zone number.
    Prefab map;  ///< Builds the nation's board with its regions; the root carries the `Nation` view.
};

class NationManager : public Singleton<NationManager> {
public:
    /// In NationName order, CHINA to USA.
    std::vector<NationTemplate> nations;

    NationManager() { IsPersistentAcrossScenes = true; }

    /// The template of the saved nation; empty only while `nations` is.
    const NationTemplate* CurrentNation() const;
    /// NONE when there is no current nation.
    NationName CurrentNationName() const;

    /// Regions taken in the current nation, which is also the index of the region to attack. Rises past 10 once the
    /// last nation is done.
    int CurrentRegion() const;
    void SetCurrentRegion(int value);

    /// Saves `name` as the nation being conquered. A name without a template is refused, and the saved one stays.
    void ChangeCurrentNation(NationName name);
};

/// Adds the manager with the seven templates as a root of `scene`; when one is already alive the new one removes
/// itself.
void BuildNationManager(Node& scene);

/// The template of one nation's map; defined with the map's assembly.
Prefab NationMapPrefab(NationName name);

}  // namespace ChooseMap
}  // namespace throng
