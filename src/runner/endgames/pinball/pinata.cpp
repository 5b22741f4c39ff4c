/*
 * Breaks the pinata apart as balls hit it. Body receives the hit and hands it to Pinata, which
 * takes one health point, moves the slider and compares what is left with the shares set by
 * SetPinataHealth to decide whether a limb or a shard goes. Limbs are freed by breaking their
 * hinge, while shards gain a collider and a rigid body only when they fall. PinataHook must have
 * run first, as it gives the zone its pinata and the shards their new parent.
 */
#include "runner/endgames/pinball/pinata.h"

#include "engine/core/random.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "runner/endgames/pinball/cannon.h"
#include "runner/endgames/pinball/slider_pinball.h"

namespace throng {
namespace {

constexpr float kShardVanishes = 1.0f / 3;
constexpr float kShardVanishSeconds = 2;

AudioSource& StageSource() {
    return *Music::Instance()->audioSrc_BG;
}

}  // namespace

// ---- Limbs and shards.

void Limb::Detach() {
    if (limbHingeJoint) limbHingeJoint->breakForce = 0;  // It falls at the next step.
    if (limbParticleSystem) limbParticleSystem->node().SetActive(true);
    if (audioSource) {
        audioSource->SetEnabled(true);
        Music::Instance()->PlaySound(*audioSource, popAudioClip);
    }
    Vibration::Instance()->CallbackVibration();
}

void BodyShard::FallOut() {
    node().SetParent(newParentTransform.Get());
    // The box is fitted to the mesh but kept at least 0.1 thick on each axis, so a nearly flat
    // shard still has a solid to land on.
    const Bounds extent = node().Get<MeshRenderer>().mesh->bounds;
    auto& box = node().Add<BoxCollider>(glm::max(extent.Size(), Vec3(0.1f)), extent.Center());
    box.material = bodyShardPhysicMaterial;
    box.meets = ~MaskOf(kPinataLayer);  // It starts inside the body that it leaves.
    auto& body = node().Add<RigidBody>();
    body.mass = kMass;
    body.AddForce(Vec3(rng::Int(-200, 200), rng::Int(800, 1000), rng::Int(-200, 200)), ForceMode::Impulse);
    Music::Instance()->PlaySound(StageSource(), falloutAudioclip);
    if (rng::Float() < kShardVanishes) StartRoutine(VanishLater());
}

Routine BodyShard::VanishLater() {
    co_await Seconds(kShardVanishSeconds);
    if (!diableFX.empty() && newParentTransform) {
        // The effect becomes a child of the zone, so the shard's world position is converted to
        // the zone's own space first.
        Instantiate(rng::Pick(diableFX), newParentTransform.Get(), newParentTransform->ToLocal(node().Position()));
    }
    Destroy(node());
}

void BodyShardPool::RandomChooseShardToFallOut() {
    if (bodyShards.empty()) return;
    // The count equals the full number only until the first erase below, so this swap happens
    // once.
    if (bodyShards.size() == kShardCount) {  // The first to fall: the whole body gives way to its pieces.
        bodyMeshRenderer->SetEnabled(false);
        node().SetActive(true);
    }
    const auto chosen = bodyShards.begin() + rng::Int(0, static_cast<int>(bodyShards.size()));
    Handle<BodyShard> shard = *chosen;
    bodyShards.erase(chosen);
    shard->FallOut();
}

// ---- The pinata.

void Pinata::SetPinataHealth(float _health) {
    // The shares are measured against the pieces attached now, so this belongs before the first
    // hit. With 68 health, four limbs stand for 17 each and 17 shards for 4 each.
    startHealth = currentHealth = _health;
    healthPerLimb = _health / static_cast<float>(limbs.size());
    healthPerBodyShard = _health / static_cast<float>(bodyShardTransform->ChildCount());
}

void Pinata::CalculateDamage(Node& go) {
    if (!IsPinballBullet(go)) return;
    // Read before the point is taken. Later hits push the health below 0, and this keeps the burst
    // to the one hit that crosses it.
    const bool wasWhole = currentHealth > 0;
    Music::Instance()->PlaySound(StageSource(), pinataHitAudioClip);
    currentHealth -= 1;
    if (SliderPinball::Instance) SliderPinball::Instance->slider_Ball->SetValue(startHealth - currentHealth);

    // Each limb and each shard stands for an equal share of the health: one goes as each share is used up.
    if (currentHealth < healthPerLimb * static_cast<float>(std::ssize(limbs) - 1)) Disarm();
    // FallOut moves a shard out from under this node, so ChildCount counts those still in place
    // and the threshold steps down by itself. With 68 health the first shard goes below 64, at the
    // fifth hit, and the next below 60.
    if (currentHealth < healthPerBodyShard * static_cast<float>(bodyShardTransform->ChildCount() - 1)) {
        bodyShardPool->RandomChooseShardToFallOut();
    }
    if (currentHealth <= 0) {
        Music::Instance()->PlaySound(StageSource(), pinataDieAudioClip);
        if (auto cannon = PinballZone::Instance() ? PinballZone::Instance()->cannon : Handle<Cannon>()) {
            cannon->bulletNumber = 0;
        }
        if (wasWhole && burstFX) burstFX->Play();
    }
}

void Pinata::Disarm() {
    // Balls still in flight keep hitting a broken pinata, so the list may be empty by now.
    if (limbs.empty()) return;
    const auto chosen = limbs.begin() + rng::Int(0, static_cast<int>(limbs.size()));
    Handle<Limb> limb = *chosen;
    // Taken off the list before it is detached, so no limb can be drawn twice and the size test
    // below counts those left.
    limbs.erase(chosen);
    limb->Detach();
    if (limbs.size() == 1 && threeStarFX) threeStarFX->SetActive(true);
}

void Pinata::HangPinataToHook(RigidBody& hook) {
    hangPointHingeJoint->connectedBody = hook;
}

void Body::TakeDamage(Node& go) {
    pinata->CalculateDamage(go);
    if (pinataHitFX && PinballZone::Instance()) {
        Node& zone = PinballZone::Instance()->node();
        pool::Spawn(pinataHitFX, &zone, zone.ToLocal(go.Position()));
    }
}

void PinataHook::OnEnable() {
    // The flag is set before anything else, so enabling the node again never hangs a second
    // pinata.
    if (std::exchange(hung, true) || pinatas.empty()) return;
    Node& hung = Instantiate(rng::Pick(pinatas), &_rbHookPoint->node(), {0, -hangDepth, 0});
    auto& pinata = hung.Get<Pinata>();
    pinata.HangPinataToHook(*_rbHookPoint);
    auto* zone = node().FindInParents<PinballZone>();
    if (!zone) return;
    zone->pinata = pinata;
    // The templates are built without knowing their zone, so the shards learn here where to go
    // when they fall.
    for (const auto& shard : pinata.bodyShardPool->bodyShards) shard->newParentTransform = zone->node();
}

}  // namespace throng
