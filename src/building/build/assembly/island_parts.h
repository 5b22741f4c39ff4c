// What the island's world hands to its interface when the scene is put together.
#pragma once

#include <vector>

#include "engine/render/visuals.h"

namespace throng {

class BuildManager;
class battleship;
class LandManager;
class CameraFollowT;
class IapBuild;

struct IslandParts {
    BuildManager* build = nullptr;
    battleship* ship = nullptr;
    CameraFollowT* rig = nullptr;
    IapBuild* iap = nullptr;
    Camera* camMain = nullptr;
    std::vector<LandManager*> lands;                               ///< All twelve, "00" first.
    Handle<Node> tutorialHand, tutorialFrame, sendHand, plotHand;  ///< Over plot "01".
    Handle<Node> heroesWarrior, heroesCaptain;
};

}  // namespace throng
