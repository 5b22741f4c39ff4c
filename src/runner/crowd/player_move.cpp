/*
 * Moves the crowd in two directions that do not mix: one component pushes its own node forward
 * each frame, the other turns finger movement into a sideways shift of the crowd's local position.
 * The sideways limit uses the width stored by CalculateBound, so it is only as fresh as the last
 * measuring.
 */
#include "runner/crowd/player_move.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kSpeedUpSeconds = 1.5f;

}  // namespace

void PlayerMoveForward::SpeedUp() {
    speedingUp.Kill();
    speedingUp = tween::Field(*this, currentMoveSpeed, defaultMoveSpeed, kSpeedUpSeconds);
}

void PlayerMoveForward::Stop() {
    // A speed-up still running would set the crowd moving again after the 0.
    speedingUp.Kill();
    currentMoveSpeed = 0;
}

void PlayerMoveForward::OnFrame() {
    if (currentMoveSpeed != 0) node().Translate(node().Forward() * (currentMoveSpeed * clock::Delta()));
}

Routine PlayerMoveController::CalculateBound(float timeDelay) {
    co_await Seconds(timeDelay);
    const Node& crowd = *allCharacterGo;
    boundValueLeft = boundValueRight = crowd.ChildCount() > 0 ? crowd.Child(0).LocalPosition().x : 0;
    for (int i = 1; i < crowd.ChildCount(); ++i) {
        const float x = crowd.Child(i).LocalPosition().x;
        boundValueLeft = std::min(boundValueLeft, x);
        boundValueRight = std::max(boundValueRight, x);
    }
    boundSize = (boundValueRight - boundValueLeft) / 2;
}

void PlayerMoveController::OnFrame() {
    const UiManager& screens = *UiManager::Instance();
    if (availableToMove && !screens.isPopupHome && !screens.isPopupShop && !screens.isUi) MoveLeftRight();
}

std::optional<float> PlayerMoveController::PlaneXAt(Vec2 screenPoint) const {
    const auto hit = physics::Raycast(cam->ScreenPointToRay(screenPoint), MaskOf(kHitPlaneLayer));
    if (!hit) return std::nullopt;
    return hit->collider->node().ToLocal(hit->point).x;
}

void PlayerMoveController::MoveLeftRight() {
    const auto touch = input::FirstTouch();
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        if (const auto x = PlaneXAt(touch->position)) startTouchPosition = endTouchPosition = {*x, 0, 0};
    } else if (touch->phase == TouchPhase::Moved) {
        if (const auto x = PlaneXAt(touch->position)) DragTo(*x);
    } else if (touch->phase == TouchPhase::Ended) {
        startTouchPosition = endTouchPosition = Vec3(0);
    }
}

void PlayerMoveController::DragTo(float planeX) {
    // The last end becomes the new start, so each drag moves by the step since the previous touch
    // point: from 1 to 1.4, the shift is 0.4.
    startTouchPosition = std::exchange(endTouchPosition, {planeX, 0, 0});
    distanceToMove = endTouchPosition.x - startTouchPosition.x;

    // A crowd that has grown past the border may stay where it is, but gets no farther out.
    const float x = allCharacterGo->LocalPosition().x;
    // With a border of 5 and a boundSize of 2 the limit is 3. A crowd already at 3.5 gets a limit
    // of 3.5, so it is not snapped inward.
    const float limit = std::max(borderValue - boundSize, std::abs(x));
    allCharacterGo->SetLocalPosition({std::clamp(x + distanceToMove, -limit, limit), 0, 0});
}

}  // namespace throng
