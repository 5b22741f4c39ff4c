// The pinball end-game: the crowd runs into its zone and is loaded into a cannon, the player aims by dragging on the
// table, and the balls batter a pinata hung over it. The zone is the stage's singleton; the state machine reads its
// parts at each phase (engaging, shooting, the verdict) and the crowd's units walk to its aim control.
//
// This file holds the table itself: the zone, the field, the obstacles that rise out of it, and the parts that balls
// bounce off. The pinata is in pinata.h, the cannon and its balls in cannon.h.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/prefab.h"
#include "framework/core/singleton.h"
#include "runner/crowd/hero_sensor.h"

namespace throng {

class Cannon;
class CannonControl;
class Pinata;
class PinballObstacleManager;

/// The physics layers of the stage. Balls pass through one another and through the table's floor, which holds only
/// what falls: limbs and shards.
inline constexpr int kPinballBulletLayer = 12;
inline constexpr int kPinballAimLayer = 13;
inline constexpr int kPinballFloorLayer = 11;
/// The pinata and its limbs, which its loose shards pass through.
inline constexpr int kPinataLayer = 10;

/// What a ball can hurt or sound on. `go` is the ball.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(Node& go) = 0;
};

/// True for a ball of the cannon.
inline bool IsPinballBullet(const Node& node) {
    return node.layer == kPinballBulletLayer;
}

class PinballZone : public Singleton<PinballZone> {
public:
    bool isTriggered = false;  ///< The crowd has entered.
    Handle<CannonControl> cannonControl;
    Handle<Pinata> pinata;  ///< Set by the hook when it hangs one.
    Handle<Cannon> cannon;
    Handle<PinballObstacleManager> pinballObstacleManager;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Lays one of its field templates, drawn uniformly, as its child.
class PinballStage : public Component {
public:
    std::vector<Prefab> stages;

    void OnEnable() override;

private:
    bool laid = false;
};

/// Creates one of its templates, drawn uniformly, as its child when it is switched on.
class PinballObstacleSpawn : public Component {
public:
    std::vector<Prefab> obstacles;

    void OnEnable() override;

private:
    bool spawned = false;
};

/// The block of obstacles that rises out of the table while the crowd is shot, and sinks at the verdict.
class PinballObstacleManager : public Component {
public:
    static constexpr float kMoveSeconds = 2;

    Vec3 posAbove{0}, posBelow{0};                            ///< Local positions.
    std::vector<Handle<PinballObstacleSpawn>> groupObtacles;  ///< Inactive until one is chosen.

    /// Switches one group on: the first four take part, each as likely as the others.
    void OnEnable() override;
    void MoveUp();
    void MoveDown();

private:
    bool chosen = false;
};

/// A part that sounds when a ball hits it, once in so many seconds however fast the hits come. Subclasses also show
/// the hit, as a bumper does by swelling.
class PinballSurface : public Component, public IDamageable {
public:
    AudioClip wallHitAudioClip;
    Handle<AudioSource> audioSource;
    bool canPlayFX = true;

    void TakeDamage(Node& go) override;

protected:
    explicit PinballSurface(float quietSeconds) : quietSeconds(quietSeconds) {}
    virtual void ShowHit() {}

private:
    float quietSeconds;
};

/// A wall of the field.
class WallPinball : public PinballSurface {
public:
    WallPinball() : PinballSurface(0.04f) {}
};

/// An obstacle that rises out of the table: a bumper, a post, a kicker.
class PinataObstacle : public PinballSurface {
public:
    Handle<Node> cap;  ///< Swells for a moment at each hit; optional.

    PinataObstacle() : PinballSurface(0.1f) {}

protected:
    void ShowHit() override;
};

}  // namespace throng
