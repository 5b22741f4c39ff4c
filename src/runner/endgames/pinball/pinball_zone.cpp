/*
 * Starts the pinball end-game when the crowd arrives, fills the table from random templates and
 * answers ball hits. Set-up is driven by switching nodes on: the stage lays a field, while the
 * obstacle manager activates one group, whose own enabling then creates its obstacle.
 */
#include "runner/endgames/pinball/pinball_zone.h"

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/util/helpers.h"
#include "runner/endgames/pinball/cannon.h"
#include "runner/flow/game_manager.h"
#include "runner/road/road_manager.h"

namespace throng {
namespace {

constexpr float kCapSwell = 1.25f;
constexpr float kCapSwellSeconds = 0.08f;

}  // namespace

void PinballZone::OnEnable() {
    cannonControl->availableToMove = false;
    RoadManager::Instance()->finalDestination = node();
}

void PinballZone::OnTriggerEnter(Collider& other) {
    if (isTriggered || !IsHeroInPlay(other)) return;
    isTriggered = true;
    GameManager::Instance()->ChangeState(GameState::EngagePinball);
}

void PinballStage::OnEnable() {
    // The flag is set even when the list is empty, so templates must be filled in before the first
    // enabling.
    if (std::exchange(laid, true) || stages.empty()) return;
    Instantiate(rng::Pick(stages), &node());
}

void PinballObstacleSpawn::OnEnable() {
    if (std::exchange(spawned, true) || obstacles.empty()) return;
    Instantiate(rng::Pick(obstacles), &node());
}

void PinballObstacleManager::OnEnable() {
    if (std::exchange(chosen, true) || groupObtacles.empty()) return;
    const int group = Helpers::RandomByWeight({25, 25, 25, 25});
    // With fewer than four groups the last takes the surplus draws: of three, it answers to both 2
    // and 3.
    groupObtacles.at(std::min<size_t>(group, groupObtacles.size() - 1))->node().SetActive(true);
}

void PinballObstacleManager::MoveUp() {
    tween::MoveLocal(node(), posAbove, kMoveSeconds);
}

void PinballObstacleManager::MoveDown() {
    tween::MoveLocal(node(), posBelow, kMoveSeconds);
}

void PinballSurface::TakeDamage(Node& go) {
    if (!IsPinballBullet(go)) return;
    // The hit shows every time; only the sound waits for the quiet period.
    ShowHit();
    if (!canPlayFX) return;
    canPlayFX = false;
    if (audioSource) Music::Instance()->PlaySound(*audioSource, wallHitAudioClip);
    After(quietSeconds, [this] { canPlayFX = true; });
}

void PinataObstacle::ShowHit() {
    if (!cap) return;
    // A hit during a swell would otherwise start from the enlarged scale and yoyo back to that
    // instead of 1.
    tween::Kill(*cap);
    cap->SetLocalScale(1);
    tween::Scale(*cap, kCapSwell, kCapSwellSeconds).Loops(2, Loop::Yoyo);
}

}  // namespace throng
