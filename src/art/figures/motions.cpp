/*
 * Computes joint angles from a phase by arithmetic alone. No state is kept, so the same phase
 * gives the same pose and phases may be sampled in whatever order suits the caller. The cyclic
 * movements come from sine waves that are back at their start at phase 1, the gestures from keyed
 * curves that use the phase as their clock. Limbs hang on the body, so a limb that should not tip
 * with the body has the lean subtracted from its own angle.
 */
#include "art/figures/figure.h"

namespace throng::motion {
namespace {

/// Degrees by which the arms stand off from the plump body.
constexpr float kArmSpread = 20;

// One full turn per unit of phase: 0 at 0, 1 at 0.25, -1 at 0.75.
float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

// Squaring the swing brings the bounce twice a cycle, once per step. At phase 0.25 Run has its
// left leg at -56 - 4.8 = -60.8, forward, and its left arm at 62 - 12 = 50, back.
Pose Stride(float phase, float legSwing, float armSwing, float lean, float bounce) {
    const float swing = Wave(phase);
    return {.offset = {0, bounce * swing * swing, 0},
            .body = {lean, swing * armSwing * 0.13f, Wave(phase + 0.25f) * 3},
            .head = {-lean * 0.6f, -swing * armSwing * 0.1f, 0},
            .leftArm = {swing * armSwing - lean, 0, -kArmSpread - 4},
            .rightArm = {-swing * armSwing - lean, 0, kArmSpread + 4},
            .leftLeg = {-swing * legSwing - lean * 0.4f, 0, 0},
            .rightLeg = {swing * legSwing - lean * 0.4f, 0, 0}};
}

}  // namespace

// The legs pitch against the body by the same 1.5 degrees, so breathing does not rock the feet.
// Breath minus 1 keeps the offset between -0.016 and 0.
Pose Idle(float phase) {
    const float breath = Wave(phase);
    return {.offset = {0, 0.008f * (breath - 1), 0},
            .body = {breath * -1.5f, Wave(phase + 0.25f) * 3, 0},
            .head = {Wave(phase - 0.15f) * -3, 0, Wave(phase + 0.25f) * 2.5f},
            .leftArm = {breath * 3, 0, -kArmSpread - breath * 4},
            .rightArm = {breath * 3, 0, kArmSpread + breath * 4},
            .leftLeg = {breath * 1.5f, 0, -3},
            .rightLeg = {breath * 1.5f, 0, 3}};
}

Pose Walk(float phase) {
    return Stride(phase, 30, 26, 3, -0.018f);
}

Pose Run(float phase) {
    return Stride(phase, 56, 62, 12, 0.045f);
}

Pose Cheer(float phase) {
    const float jump = std::sin(kPi * phase), arms = 112 + jump * 26;
    return {.offset = {0, jump * 0.2f, 0},
            .body = {-6 * jump, 0, Wave(phase) * 4},
            .head = {-12 * jump, 0, 0},
            .leftArm = {0, 0, -arms},
            .rightArm = {0, 0, arms},
            .leftLeg = {18 * jump, 0, -3 - 16 * jump},
            .rightLeg = {18 * jump, 0, 3 + 16 * jump}};
}

Pose Strike(float phase) {
    constexpr float kRaised = 0.38f, kRecovering = 0.7f;
    // Rest at both ends lets the blow loop, and the landed value is held from 0.55 to 0.7 so that
    // the hit can be seen.
    const auto beat = [&](float rest, float raised, float landed) {
        return Curve{
            {0, rest}, {kRaised, raised}, {kStrikePhase, landed, Ease::InQuad}, {kRecovering, landed}, {1, rest}}
            .Evaluate(phase);
    };
    const float lean = beat(0, -12, 24);
    // The head's yaw works against the body's: 24 - 18 = 6 when raised, -22 + 16 = -6 when landed,
    // so the face stays near the target.
    return {.offset = {0, beat(0, 0.015f, -0.025f), beat(0, -0.04f, 0.09f)},
            .body = {lean, beat(0, 24, -22), 0},
            .head = {-lean * 0.5f, beat(0, -18, 16), 0},
            .leftArm = {beat(0, -50, 35), 0, -kArmSpread - beat(0, 12, 8)},
            .rightArm = {beat(0, -175, -55), 0, beat(kArmSpread, 28, 6)},
            .leftLeg = {beat(0, -8, 22) - lean, 0, -4},
            .rightLeg = {beat(0, 14, -24) - lean, 0, 4}};
}

Pose Shoot(float phase) {
    constexpr float kLoosed = kStrikePhase + 0.07f;
    const float draw =
        Curve{{0, 0}, {kStrikePhase - 0.1f, 1}, {kStrikePhase, 1}, {kLoosed, 1.25f}, {1, 0}}.Evaluate(phase);
    // The first key is at the release, so this relies on the curve holding 0 before it.
    const float recoil = Curve{{kStrikePhase, 0}, {kLoosed, 1}, {0.85f, 0}}.Evaluate(phase);
    const float turn = 22 + 14 * draw;
    return {.offset = {0, 0, -0.025f * recoil},
            .body = {-3 * draw - 4 * recoil, turn, 0},
            .head = {0, -turn, 0},
            .leftArm = {-86 - 6 * draw, -turn + 8, 0},
            .rightArm = {-88, -60 + 75 * draw, 0},
            .leftLeg = {-8, 0, -9},
            .rightLeg = {10, 0, 9}};
}

Pose Die(float phase) {
    constexpr float kLanded = 0.65f;
    const float fall = Curve{{0, 0}, {kLanded, 1, Ease::OutSine}}.Evaluate(phase);
    const float height =
        Curve{{0, 0}, {0.25f, 0.14f, Ease::OutQuad}, {kLanded, -0.18f, Ease::InQuad}, {0.8f, -0.13f}, {1, -0.18f}}
            .Evaluate(phase);
    // The flail is 0 at both ends, so the limbs come to rest with the arms 20 + 65 = 85 degrees
    // out.
    const float flail = std::sin(kPi * phase), arms = kArmSpread + 65 * fall;
    return {.offset = {0, height, -0.18f * fall},
            .body = {-86 * fall, 0, 0},
            .head = {18 * flail, 20 * fall, 0},
            .leftArm = {-70 * flail, 0, -arms},
            .rightArm = {-50 * flail, 0, arms},
            .leftLeg = {-45 * flail, 0, -20 * fall},
            .rightLeg = {-25 * flail, 0, 16 * fall}};
}

}  // namespace throng::motion
