// The sideways bend that makes the straight road seem to curve ahead of the crowd. It is only drawn: positions and
// physics stay straight. The state machine chooses it for each level.
#pragma once

#include "framework/core/singleton.h"

namespace throng {

class CurveWorld : public Singleton<CurveWorld> {
public:
    float startTurn = 0;      ///< The last bend applied at once.
    float currentTurn = 0;    ///< Positive bends to the right.
    float currentOffset = 0;  ///< How far ahead of the camera the bend starts.
    float minCurve = 0.05f, maxCurve = 0.2f;
    bool isBuildScene = false;

    void RandomCurveWorld();
    void ImmediatelyChangeCurve(float index);
    /// Straightens the world over a second.
    void SmoothResetCurve();

    void OnStart() override;
};

/// Moves something that is drawn unbent sideways, so that it stays on the bent road.
class CurveFakePosition : public Component {
public:
    float objX0 = 0;  ///< Its x on the straight road.
    float objX1 = 0;  ///< Its x on the bent one.

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace throng
