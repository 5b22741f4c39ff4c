/*
 * Picks a level's bend and publishes it to the current Environment, if there is one. Every change,
 * each step of the reset tween included, goes through ImmediatelyChangeCurve. CurveFakePosition
 * reads the same turn and offset each frame to shift its node's x.
 */
#include "runner/world/curve_world.h"

#include "engine/core/random.h"
#include "engine/render/visuals.h"
#include "engine/time/tween.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"

namespace throng {
namespace {

constexpr float kResetSeconds = 1;

/// -1 is left, 0 straight and 1 right.
int BendSide(int level) {
    constexpr std::array kOpeningLevels{0, -1, 0, 1, 0, -1, 0, 0, 0, 1};
    // Levels count from 1. The first ten are fixed, so level 2 bends left and level 4 right; from
    // level 11 on the side is drawn, straight being twice as likely as left or right.
    if (level <= std::ssize(kOpeningLevels)) return kOpeningLevels.at(level - 1);
    return Helpers::RandomByWeight({25, 50, 25}) - 1;
}

}  // namespace

void CurveWorld::OnStart() {
    if (isBuildScene) ImmediatelyChangeCurve(0);
}

void CurveWorld::RandomCurveWorld() {
    const int side = BendSide(VariableSystem::currentLevel.Get());
    ImmediatelyChangeCurve(side == 0 ? 0 : side * rng::Float(minCurve, maxCurve));
}

void CurveWorld::ImmediatelyChangeCurve(float index) {
    startTurn = currentTurn = index;
    if (Environment* environment = Environment::Current()) {
        environment->bendTurn = currentTurn;
        environment->bendOffset = currentOffset;
    }
}

void CurveWorld::SmoothResetCurve() {
    startTurn = 0;
    tween::Value(*this, currentTurn, 0, kResetSeconds, [this](float turn) { ImmediatelyChangeCurve(turn); });
}

void CurveFakePosition::OnStart() {
    // Taken once, before any shift; the frames start from this value, so the shifts do not add up.
    objX0 = node().Position().x;
}

void CurveFakePosition::OnFrame() {
    const Camera* camera = Camera::Main();
    const Handle<CurveWorld> world = CurveWorld::Instance();
    if (!camera || !world) return;
    Vec3 position = node().Position();
    const float dz = position.z - camera->node().Position().z;
    // The shift grows with the square of the distance: 20 ahead at a turn of 0.2 gives 400 * 0.2 /
    // 100 = 0.8 to the right.
    objX1 = objX0 + dz * dz * world->currentTurn / 100;
    position.x = std::abs(dz) <= world->currentOffset ? objX0 : objX1;
    node().SetPosition(position);
}

}  // namespace throng
