// The pinata of the pinball stage: a body hung on a hinge from a hook, limbs hinged to the body, and a shell of body
// shards. Each ball that hits the body costs one health point; as the health falls, limbs come off and shards burst
// out, and at 0 the cannon's stock is emptied. The state machine sets its health at engagement and reads it at the
// verdict.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/visuals.h"
#include "engine/scene/prefab.h"
#include "runner/endgames/pinball/pinball_zone.h"

namespace throng {

class BodyShardPool;

/// A limb hangs on a hinge until it is detached, then falls.
class Limb : public Component {
public:
    Handle<HingeJoint> limbHingeJoint;
    Handle<ParticleSystem> limbParticleSystem;  ///< Off until the limb comes off.
    Handle<AudioSource> audioSource;            ///< Off until the limb comes off.
    AudioClip popAudioClip;

    void Detach();
};

/// One piece of the body's shell. While it is in place it is only seen; once out, it is a falling body of its own.
class BodyShard : public Component {
public:
    static constexpr float kMass = 50;

    PhysicsMaterial bodyShardPhysicMaterial;
    Handle<Node> newParentTransform;  ///< Where it goes once it falls out: the zone.
    std::vector<Prefab> diableFX;     ///< One of them shows where it vanishes.
    AudioClip falloutAudioclip;

    void FallOut();

private:
    Routine VanishLater();
};

/// The shards still in place, and the intact body that stands for them until the first one falls.
class BodyShardPool : public Component {
public:
    static constexpr int kShardCount = 17;

    std::vector<Handle<BodyShard>> bodyShards;
    Handle<MeshRenderer> bodyMeshRenderer;

    void RandomChooseShardToFallOut();
};

class Pinata : public Component {
public:
    float startHealth = 0, currentHealth = 0;
    float healthPerLimb = 0;
    float healthPerBodyShard = 0;
    Handle<HingeJoint> hangPointHingeJoint;
    std::vector<Handle<Limb>> limbs;  ///< Still attached.
    AudioClip pinataHitAudioClip, pinataDieAudioClip;
    Handle<Node> threeStarFX;         ///< Shown when one limb is left.
    Handle<Node> bodyShardTransform;  ///< The shards in place; inactive until the first falls.
    Handle<ParticleSystem> burstFX;   ///< The sweets that fly at its death.
    PhysicsMaterial bodyShardPhysicMaterial;
    Handle<BodyShardPool> bodyShardPool;

    /// Health at engagement: the limbs and shards each stand for an equal share of it.
    void SetPinataHealth(float _health);
    float GetLoseHealth() const { return startHealth - currentHealth; }
    /// A hit by a ball: one health point, and what falls with it.
    void CalculateDamage(Node& go);
    /// Detaches one limb drawn at random. With no limb left it does nothing.
    void Disarm();
    void HangPinataToHook(RigidBody& hook);
    void ChangeCrackPinata() {}
};

/// The hit surface of the pinata.
class Body : public Component, public IDamageable {
public:
    Handle<Pinata> pinata;
    Prefab pinataHitFX;

    void TakeDamage(Node& go) override;
};

/// Hangs one pinata, drawn uniformly, from its hook point when the stage is built.
class PinataHook : public Component {
public:
    std::vector<Prefab> pinatas;
    Handle<RigidBody> _rbHookPoint;
    float hangDepth = 0;  ///< From the hook down to the middle of the pinata's body.

    void OnEnable() override;

private:
    bool hung = false;
};

}  // namespace throng
