/*
 * Turns a touch into a volley and the volley into a verdict. CannonControl casts the aiming finger
 * onto the aim layer, moves the target there and asks for the shooting state. Cannon turns toward
 * that target each frame while its Shoot routine spends the stock ball by ball, and the balls pass
 * their hits to the damageable they meet. When the stock is gone, the pinata's health picks the
 * win or lose state, so bulletNumber must be set before StartShoot.
 */
#include "runner/endgames/pinball/cannon.h"

#include "framework/audio/music.h"
#include "runner/crowd/player_manager.h"
#include "runner/endgames/pinball/pinata.h"
#include "runner/endgames/pinball/slider_pinball.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

// Tries the node that was hit first, then the one that holds its rigid body, so a collider on a
// child part still finds the damageable above it. Null means that the hit hurts nothing.
IDamageable* DamageableOf(const Collider& collider) {
    if (auto* part = collider.node().TryGet<IDamageable>()) return part;
    const RigidBody* body = collider.AttachedBody();
    return body ? body->node().TryGet<IDamageable>() : nullptr;
}

}  // namespace

// ---- The cannon.

void Cannon::StartShoot(float _duration) {
    if (std::exchange(isShot, true)) return;
    StartRoutine(Shoot(_duration));
}

Routine Cannon::Shoot(float duration) {
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("Fire");
    }
    // Float division: an empty stock gives an endless interval, and the loop below never waits on it.
    const float interval = duration / static_cast<float>(bulletNumber);
    // The stock is read again on each pass, so setting it to 0 from outside, as StopShoot and a
    // dying pinata do, ends the volley after the current wait. The interval stays as first
    // computed: 40 balls over 8 seconds leave 0.2 seconds apart.
    while (bulletNumber > 0) {
        FireOne();
        co_await Seconds(interval);
    }
    if (animator) animator->SetEnabled(false);
    co_await Seconds(kVerdictDelay);
    const auto pinata = PinballZone::Instance() ? PinballZone::Instance()->pinata : Handle<Pinata>();
    // A pinata that no longer exists counts as destroyed and wins the level.
    const bool destroyed = !pinata || pinata->currentHealth <= 0;
    GameManager::Instance()->ChangeState(destroyed ? GameState::WinGame4Pinball : GameState::LoseGame4Pinball);
}

void Cannon::FireOne() {
    Node& ball = pool::Spawn(pinBallBullet, nullptr, firePos->Position(), firePos->Rotation());
    Music::Instance()->PlaySound(*Music::Instance()->audioSrc_BG, cannonShootAudioClip);
    ball.SetParent(bulletPool.Get());
    ball.Get<PinBallBullet>().PushBullet();
    if (muzzleFX) muzzleFX->Play();
    --bulletNumber;
    if (SliderPinball::Instance) SliderPinball::Instance->InitCoin(std::to_string(bulletNumber));
}

void Cannon::OnFrame() {
    if (!target) return;
    const Vec3 toTarget = target->Position() - node().Position();
    // With the target on top of the cannon there is no direction to normalize, so the barrel keeps
    // its heading.
    if (glm::length(toTarget) < 1e-3f) return;
    node().SetRotation(Lerp(node().Rotation(), LookRotation(glm::normalize(toTarget)), smoothSpeed));
}

// ---- Aiming.

void CannonControl::OnFrame() {
    if (!availableToMove) return;
    const std::optional<Touch> aiming = AimingTouch();
    if (!aiming) return;
    if (!cam) cam = Camera::Main();
    if (!cam) return;
    touch = *aiming;
    ray = cam->ScreenPointToRay(touch.position);
    hit = physics::Raycast(ray, MaskOf(kPinballAimLayer));
    if (!hit || (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved)) return;

    // Only x and z come from the hit; the height is this node's own, which keeps the target level
    // with it.
    newPos = {hit->point.x, node().Position().y, hit->point.z};
    cannonTarget->SetPosition(newPos);
    // The first touch fires; a touch after the verdict (on its popup, say) only aims.
    const GameManager& game = *GameManager::Instance();
    if (touch.phase == TouchPhase::Began && game.State() != GameState::ShootPinball && !game.IsDecided()) {
        GameManager::Instance()->ChangeState(GameState::ShootPinball);
    }
}

std::optional<Touch> CannonControl::AimingTouch() {
    const std::span<const Touch> touches = input::Touches();
    if (touches.empty()) return std::nullopt;
    // Searched from the back, so that of two touches that begin in one frame the later in the list
    // takes the aim. If finger 0 rests and finger 1 lands, 1 aims; once 1 is lifted, the fallback
    // below returns to the first touch still listed.
    const auto began = std::ranges::find(touches.rbegin(), touches.rend(), TouchPhase::Began, &Touch::phase);
    if (began != touches.rend()) aimingFinger = began->finger;
    const auto held = std::ranges::find(touches, aimingFinger, &Touch::finger);
    if (held != touches.end()) return *held;
    aimingFinger = touches.front().finger;
    return touches.front();
}

// ---- A ball.

void PinBallBullet::OnEnable() {
    meshRenderer->material = PlayerManager::Instance()->CrowdMaterial();
}

void PinBallBullet::PushBullet() {
    rgbody->AddForce(node().Forward() * bulletForce, ForceMode::Impulse);
}

void PinBallBullet::OnCollisionEnter(const Collision& collision) {
    if (IDamageable* part = DamageableOf(collision.other)) part->TakeDamage(node());
    // Counted after the damage, so the eighth contact still hurts what it hits.
    if (++collisionCount >= kLastCollision) pool::Recycle(node());
}

void PinBallBullet::ResetBullet() {
    rgbody->velocity = Vec3(0);
    rgbody->angularVelocity = Vec3(0);
    collisionCount = 0;
    node().SetRotation(kNoRotation);
}

void PinBallBullet::OnDisable() {
    // A pooled ball is used again, so speed, spin and contact count are cleared here; otherwise
    // the next shot would add its impulse to the old motion and vanish early.
    ResetBullet();
    if (!node().IsSceneLoaded() || !burstFX) return;
    const Vec3 at = node().Position();
    pool::Spawn(burstFX, nullptr, {at.x, 0.01f, at.z});
}

}  // namespace throng
