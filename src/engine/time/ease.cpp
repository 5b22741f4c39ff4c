/*
 * Bends progress from 0 to 1 into eased progress. The power, sine, expo and back shapes are
 * written once in their slow-start form; Out mirrors them and InOut joins both halves, while Eased
 * picks the formula and pins the two ends.
 */
#include "engine/time/ease.h"

namespace throng {
namespace {

constexpr float kOvershoot = 1.70158f;  ///< Swings ten per cent past the end.

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    // At 0 this gives 2^-10, about 0.001; Eased answers the ends itself, so the start is still
    // exactly 0.
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    // At 0.5 this is about -0.088: it draws back below 0 first.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // With Quad, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5 because `in` gives
    // 1 at 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall and three ever smaller hops, each a parabola.
float Bounce(float t) {
    const float x = t * 2.75f;
    // Each height is the square of half the hop's width, 0.25 for a width of 1, so a hop starts
    // and lands at 1.
    const auto hop = [x](float top, float height) { return Quad(x - top) + 1 - height; };
    if (x < 1) return Quad(x);
    if (x < 2) return hop(1.5f, 0.25f);
    return x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuint: return Quad(t) * Quad(t) * t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
        case Ease::OutBounce: return Bounce(t);
        case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace throng
