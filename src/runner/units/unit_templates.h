// The flip-books of each kind of unit: ordered lists of meshes, shared by every unit of the kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace throng {

struct UnitBaseScriptTableObject {
    MeshList idleMeshList;
    MeshList runMeshList;
};

/// One skin of the player's crowd.
struct HeroUnitBaseScriptTableObject : UnitBaseScriptTableObject {
    std::string ID;  ///< The skin's number in decimal, from "1".
    MeshList dieMeshList;
};

struct EnemyUnitBaseScriptTableObject : UnitBaseScriptTableObject {};
struct MeleeEnemyScriptTableObject : EnemyUnitBaseScriptTableObject {};
struct RangedEnemyScriptTableObject : EnemyUnitBaseScriptTableObject {
    MeshList attackMeshList;
};

/// Also the payload of OnChangeSkin.
using HeroTemplateRef = std::shared_ptr<const HeroUnitBaseScriptTableObject>;

/// Every skin, in order: skin n is entry n - 1.
const std::vector<HeroTemplateRef>& SkinTemplates();
const MeleeEnemyScriptTableObject& MeleeEnemyTemplate();
const RangedEnemyScriptTableObject& RangedEnemyTemplate();

}  // namespace throng
