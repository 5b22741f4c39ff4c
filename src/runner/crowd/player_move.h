// How the crowd moves: the mover carries it down the road, and one finger slides it from side to side on the mover.
#pragma once

#include <optional>

#include "engine/render/visuals.h"
#include "engine/time/tween.h"

namespace throng {

/// The layer of the unseen plane that the finger's ray is cast at.
inline constexpr int kHitPlaneLayer = 8;

class PlayerMoveForward : public Component {
public:
    float currentMoveSpeed = 0;  ///< Units a second.
    float defaultMoveSpeed = 6;

    /// Full speed at once.
    void ResetSpeed() { currentMoveSpeed = defaultMoveSpeed; }
    /// From a standing start.
    void SpeedUp();
    void Stop();

    void OnFrame() override;

private:
    Tween speedingUp;
};

class PlayerMoveController : public Component {
public:
    Handle<Camera> cam;           ///< Touches are cast through it.
    Handle<Node> hitPlane;        ///< The crowd moves as far as the touch moves across it.
    Handle<Node> allCharacterGo;  ///< The crowd.
    float borderValue = 5;        ///< How far from the middle the crowd's outermost unit may go.
    bool availableToMove = false;

    /// The least and the greatest local x of the units, and half the distance between them.
    float boundValueLeft = 0, boundValueRight = 0, boundSize = 0;

    /// Measures the crowd after the delay; any component may host it.
    Routine CalculateBound(float timeDelay);
    void SetActiveHitPlane(bool isActive) { hitPlane->SetActive(isActive); }
    /// Where a screen point lies across the plane, if it meets it.
    std::optional<float> PlaneXAt(Vec2 screenPoint) const;

    void OnFrame() override;

private:
    void MoveLeftRight();
    void DragTo(float planeX);

    Vec3 startTouchPosition{0}, endTouchPosition{0};
    float distanceToMove = 0;
};

}  // namespace throng
