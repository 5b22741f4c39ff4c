// The root of the island scene: the plot assets in build order, the lands of the plots that can be bought, the two
// hero figures that stand on the island, and the scene's small state machine. Every other part of the island reads
// the plots through BuildManager::Instance().
#pragma once

#include <vector>

#include <any>
#include "building/build/core/data_build_object.h"

#include "framework/core/singleton.h"
#include "framework/events/event_name.h"

namespace throng {

class LandManager;

/// Plots lie on this layer, and taps are cast against it.
inline constexpr int kPlotLayer = 6;
/// What the tutorial lifts above its dark backdrop: a second camera draws this layer over it.
inline constexpr int kTutorialLayer = 5;

/// Switches a piece of the scene that may be missing.
template <class T>
void SetShown(const Handle<T>& piece, bool shown) {
    if (!piece) return;
    if constexpr (std::is_same_v<T, Node>) {
        piece->SetActive(shown);
    } else {
        piece->node().SetActive(shown);
    }
}

class BuildManager : public Singleton<BuildManager> {
public:
    BuildingMode::Build::GameState State = BuildingMode::Build::GameState::Starting;
    std::vector<DataBuildObject*> lst_databuild;       ///< All plots, "00" first.
    std::vector<Handle<LandManager>> lst_LandManager;  ///< The lands of plots "01" on: entry k needs lst_databuild[k].
    Handle<Node> heroesWarrior, heroesCaptain;

    void OnCreate() override;
    void OnStart() override;

    void ChangeState(BuildingMode::Build::GameState newState);
    /// Shows the figures of the bought Warrior and Captain; never hides them.
    void SetEnaleAnimHeroes();
    /// Every house's production time from the Warrior's skill: 150 s less that many percent.
    void SetMaxTimeSpawnUnit();
};

/// Listens to the island's state; kept for the scene's walkers, which read nothing of it yet.
class OrvikUnitBase : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStateChanged(EventName, const std::any& state);
    void OnStateChanged2(EventName, const std::any& state);

    bool _canMove = false;
};

/// The saved gem balance, as the island's prices compare with it.
float GemBalance();
inline bool HasGems(float price) {
    return GemBalance() >= price;
}

}  // namespace throng
