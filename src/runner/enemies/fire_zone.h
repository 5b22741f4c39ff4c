// The archers' volleys. While the crowd crosses the approach to a ranged group, the group looses its arrows in a few
// volleys, each arrow flying at one unit of the crowd and taking it.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"

namespace throng {

class RangedEnemyGroup;

class FireZone : public Component {
public:
    /// Both measured along z, in the node's space; the volleys are spread over the way from the outer zone's near
    /// edge to the inner's. Only the outer one is a live trigger.
    Handle<BoxCollider> outerZone, innerZone;
    Prefab arrowPrefab;
    Handle<RangedEnemyGroup> rangedEnemy;
    float fireZoneZ = 0;
    float timeEachShot = 0;  ///< Seconds.
    int numberOfShot = 3;    ///< At least 2.
    bool isTriggered = false;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine IEDelayShot();
};

/// Flies at its target as it moves, and takes it on arrival if it is still one of the crowd. The flight itself is
/// straight; the shaft draws an arc above it.
class Arrow : public Component {
public:
    Handle<Node> target;
    float speed = 10;        ///< Units a second.
    float arcShare = 0.15f;  ///< The arc's height, as a share of the first distance.
    Handle<Node> shaft;

    /// Aims at a unit of the crowd, as it is now: one that has left it by the arrival is spared.
    void Aim(Node& unit);

    void OnFrame() override;

private:
    void Land();
    void DrawArc(float progress);

    unsigned targetGeneration = 0;
    float travelled = 0, firstDistance = 0;
};

}  // namespace throng
