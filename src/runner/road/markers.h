// Small components that levels and arenas carry.
#pragma once

#include "engine/scene/prefab.h"

namespace throng {

/// A trigger under an arena: it returns the dead units that fall into it to the pool, and updates nothing else.
class BattleFloor : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Marks the first hand-made level.
class VeryFirstLevel : public Component {};

class GenerateHexFloor : public Component {
public:
    Prefab Hexagon;
};

}  // namespace throng
