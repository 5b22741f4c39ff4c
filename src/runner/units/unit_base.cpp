/*
 * Ties a unit to the fixed tick while it is enabled, steps its baked mesh animation there, and may
 * leave a mark on the road when it is disabled during play.
 */
#include "runner/units/unit_base.h"

#include "engine/core/random.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

constexpr float kFallenHeight = -2;  ///< Below this a unit has left the road, and leaves no mark on it.
constexpr float kDieFXHeight = 0.01f;

bool IsDeadly(GameState state) {
    using enum GameState;
    return state == Run || state == FightEnemy || state == FightBoss || state == FightOpponent;
}

}  // namespace

void UnitBase::OnStart() {
    gameManager = GameManager::Instance();
    isLoopingMesh = true;
    frameTime = 1.0f / static_cast<float>(fps);
}

void UnitBase::OnEnable() {
    isSpawnDieFX = true;
    EventDispatcher::Instance().AddListener(EventName::OnFixedUpdate, *this, &UnitBase::FixedUpdateMe);
}

void UnitBase::OnDisable() {
    // Comes before the early return, so the listener is removed whether or not a mark is left.
    StopTicking();
    if (!LeavesDieFX()) return;
    const Vec3 place = node().Position();
    pool::Spawn(FXDiePrefab, nullptr, {place.x, kDieFXHeight, place.z});
}

void UnitBase::StopTicking() {
    EventDispatcher::Instance().RemoveListener(EventName::OnFixedUpdate, *this, &UnitBase::FixedUpdateMe);
}

bool UnitBase::LeavesDieFX() const {
    // The random roll stands last, so it is made only when all the other conditions hold.
    return node().IsSceneLoaded() && gameManager && IsDeadly(gameManager->State()) &&
           node().Position().y > kFallenHeight && FXDiePrefab && isSpawnDieFX && rng::Int(0, 2) == 1;
}

void UnitBase::FixedUpdateMe(EventName, const std::any&) {
    if (currentMeshList) DoAnimation(*currentMeshList);
}

void UnitBase::DoAnimation(const MeshList& meshsList) {
    if (meshsList.empty()) return;
    // Until a frame's time is up, a tick only adds to the timer.
    if (frameTime > frameTimer) {
        frameTimer += clock::kStep;
        return;
    }
    const int count = static_cast<int>(meshsList.size());
    // The list may have changed for a shorter one since the last tick.
    if (currentFrame >= count) currentFrame = 0;
    meshFilter->mesh = meshsList[currentFrame];
    currentFrame = (currentFrame + 1) % count;
    // Without looping the last mesh is held: of 4, index 3 wraps to 0 and is set back to 3.
    if (currentFrame == 0 && !isLoopingMesh) currentFrame = count - 1;
    frameTimer = 0;
}

void UnitBase::MoveToTarget(const Node& target, float centripetalSpeed) {
    rigidBody->AddForce(Normalized(target.Position() - node().Position()) * centripetalSpeed);
}

}  // namespace throng
