// The small components round the crowd: its counter, its splash, the bonus ring, and two aids for the boss's arena.
#pragma once

#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/visuals.h"

namespace throng {

/// Keeps the count's canvas over the crowd, facing the camera.
class AllUnitsCanvas : public Component {
public:
    Handle<Node> target;
    Vec3 offset{0};  ///< From the target, in the world; taken from the local position at start, and may be tweened.

    void OnStart() override { offset = node().LocalPosition(); }
    void OnLateFrame() override;
};

/// Gives a dead unit's splash the crowd's colour.
class FxDieHero : public Component {
public:
    Handle<MeshRenderer> blop;
    Handle<ParticleSystem> splash;

    void OnEnable() override;
};

/// A ring that spreads over the floor and fades. Move its node, then play it.
class RingIndicator : public Component {
public:
    Handle<MeshRenderer> ring;

    void Play();
};

/// Turns the boss's health bar to the camera.
class SliderBoss : public Component {
public:
    void OnFrame() override;
};

/// Replaces the engine's gravity on its node's body with a multiple of it.
class CustomGravity : public Component {
public:
    static constexpr float globalGravity = -9.81f;
    float gravityScale = 1;

    void OnEnable() override;
    void OnStep() override { m_rb->AddForce(kUp * (globalGravity * gravityScale), ForceMode::Acceleration); }

private:
    Handle<RigidBody> m_rb;
};

}  // namespace throng
