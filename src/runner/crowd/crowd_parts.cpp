/*
 * Per-frame and on-enable behaviour of the crowd's small helpers, each working on its own node
 * without calling the others.
 */
#include "runner/crowd/crowd_parts.h"

#include "runner/crowd/player_manager.h"

namespace throng {
namespace {

constexpr float kRingSeconds = 0.8f;
constexpr float kRingRadius = 5;

}  // namespace

void AllUnitsCanvas::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    node().SetPosition(target->Position() + offset);
    node().SetRotation(camera->node().Rotation());
}

void FxDieHero::OnEnable() {
    blop->tint = splash->tint = PlayerManager::Instance()->CrowdColor();
}

void RingIndicator::Play() {
    // Stops a ring still spreading, so that its ending cannot hide the new one.
    tween::Kill(node());
    ring->node().SetActive(true);
    tween::Value(*this, 0, 1, kRingSeconds, [this](float t) {
        ring->node().SetLocalScale({kRingRadius * t, 1, kRingRadius * t});
        // Fades slowly at first: halfway the radius is 2.5 and the alpha still 0.75.
        ring->tint.a = 1 - t * t;
    }).OnComplete(*this, [this] { ring->node().SetActive(false); });
}

void SliderBoss::OnFrame() {
    if (const Camera* camera = Camera::Main()) node().SetRotation(camera->node().Rotation());
}

void CustomGravity::OnEnable() {
    m_rb = node().Get<RigidBody>();
    // Switched off so that only the force added in OnStep pulls the body down.
    m_rb->useGravity = false;
}

}  // namespace throng
