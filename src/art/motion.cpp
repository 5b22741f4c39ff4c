/*
 * Moves nodes a little each frame by the real clock's delta, as components or as a routine.
 */
#include "art/motion.h"

namespace throng {

void Spin::OnFrame() {
    node().SetLocalRotation(
        glm::normalize(node().LocalRotation() * Euler(degreesPerSecond * clock::Delta(Clock::Real))));
}

void Oscillation::OnFrame() {
    // Wrapping the phase below 1 keeps the sine's argument small, however long it runs.
    phase = std::fmod(phase + clock::Delta(Clock::Real) / period, 1.0f);
    Write(rest + reach * std::sin(2 * kPi * phase));
}

void PopIn::OnEnable() {
    StartRoutine(Spring());
}

Routine PopIn::Spring() {
    constexpr float kStartScale = 0.5f;
    if (delay > 0) {
        node().SetLocalScale(0);
        co_await RealSeconds(delay);
    }
    for (float time = 0; time < seconds; time += clock::Delta(Clock::Real)) {
        node().SetLocalScale(Lerp(kStartScale, 1.0f, Eased(Ease::OutBack, time / seconds)));
        co_await NextFrame();
    }
    // The loop ends before time / seconds reaches 1, so full size is set here.
    node().SetLocalScale(1);
}

}  // namespace throng
