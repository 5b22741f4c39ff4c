// The three clocks: game time, which the time scale slows or stops; real time, which it does not; and the wall clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace throng {

using WallTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

enum class Clock { Game, Real };

namespace clock {

inline constexpr float kStep = 0.02f;         ///< Seconds of game time in one physics step.
inline constexpr float kLongestFrame = 0.1f;  ///< A longer frame counts as this, so physics never spirals.

/// Seconds since the run began, as of this frame.
double Now(Clock which = Clock::Game);
/// The length of this frame. Inside a physics step, game time gives kStep.
float Delta(Clock which = Clock::Game);
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

/// UTC.
WallTime Wall();
/// Local time minus UTC.
std::chrono::seconds ZoneOffset();

/// From now on the wall clock starts at `now` and moves only with the frames and with SkipWall.
void InjectWall(WallTime now, std::chrono::seconds zoneOffset = {});
void SkipWall(std::chrono::microseconds span);

/// For the engine: begins a frame of `seconds` of real time.
void Advance(double seconds);
/// For the engine: true while another physics step is due in this frame.
bool NextStep();
/// For the engine: the part of a step, from 0 to 1, that has gone by since the last one.
float StepProgress();

}  // namespace clock
}  // namespace throng
