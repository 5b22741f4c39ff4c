// The pinball stage's cannon, the touch control that aims it, and its balls. The state machine gives the cannon its
// stock at engagement and starts the one volley at the first touch on the table; the volley's end decides the level.
#pragma once

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/visuals.h"
#include "engine/scene/prefab.h"
#include "engine/time/animator.h"

namespace throng {

class Cannon : public Component {
public:
    static constexpr float kVerdictDelay = 3.5f;  ///< Seconds from an empty stock to the verdict.

    Handle<Node> target;  ///< The aim point that the barrel turns toward.
    Handle<Node> firePos;
    Handle<Node> bulletPool;
    Prefab pinBallBullet;
    bool isShot = false;
    Handle<Animator> animator;  ///< Recoils while the volley lasts.
    int bulletNumber = 0;       ///< Balls left to fire.
    AudioClip cannonShootAudioClip;
    Handle<ParticleSystem> muzzleFX;  ///< Puffs at each shot; optional.
    float smoothSpeed = 0.125f;  ///< The share of the turn toward the target taken each frame, whatever its length.

    /// Fires the whole stock evenly over `_duration` seconds; only the first call does anything.
    void StartShoot(float _duration);
    void StopShoot() { bulletNumber = 0; }

    void OnFrame() override;

private:
    Routine Shoot(float duration);
    void FireOne();
};

/// Turns a finger on the aim surface into the cannon's target; the first touch that begins there starts the volley.
/// The first finger down aims, but one that comes down while another rests elsewhere takes the aim over: a thumb left
/// on the glass must not keep the volley waiting.
class CannonControl : public Component {
public:
    Handle<Node> cannonTarget;
    Handle<Cannon> cannon;
    bool availableToMove = false;  ///< Set by the last unit to reach the cannon.
    Handle<Camera> cam;

    // The last touch and what it found.
    Touch touch;
    Ray ray;
    std::optional<RayHit> hit;
    Vec3 newPos{0};

    void OnStart() override { cam = Camera::Main(); }
    void OnFrame() override;

private:
    /// The touch that aims in this frame, if any finger is down.
    std::optional<Touch> AimingTouch();

    int aimingFinger = -1;
};

/// One ball. It carries the crowd's colour, hurts what it hits and is gone on its eighth contact.
class PinBallBullet : public Component {
public:
    static constexpr int kLastCollision = 8;

    Handle<RigidBody> rgbody;
    float bulletForce = 10;
    int collisionCount = 0;
    Prefab burstFX;  ///< Left on the table where it vanishes.
    Handle<MeshRenderer> meshRenderer;

    void PushBullet();
    void ResetBullet();

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace throng
