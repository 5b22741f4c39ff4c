/*
 * Keeps the run's time in one PerRun set of counters. Advance moves real time, and game time by
 * the scale, once a frame; NextStep is then called until it returns false, handing out physics
 * steps until they catch up with game time. The wall clock is the system's until a time is
 * injected, and from then on follows real time.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/core/per_run.h"

namespace throng::clock {
namespace {

struct Clocks {
    double game = 0, real = 0;
    float gameDelta = 0, realDelta = 0;
    float scale = 1;
    int64_t frames = 0;
    int64_t steps = 0;
    // Stays true until NextStep returns false, so a loop left early would keep Delta at kStep for
    // game time.
    bool inStep = false;

    std::optional<WallTime> injectedWall;  ///< As of `injectedAt` on the real clock.
    double injectedAt = 0;
    std::chrono::seconds injectedZone{};
};

Clocks& Get() {
    return PerRun<Clocks>();
}

}  // namespace

double Now(Clock which) {
    return which == Clock::Game ? Get().game : Get().real;
}

float Delta(Clock which) {
    if (which == Clock::Real) return Get().realDelta;
    return Get().inStep ? kStep : Get().gameDelta;
}

int64_t FrameCount() {
    return Get().frames;
}

float TimeScale() {
    return Get().scale;
}

void SetTimeScale(float scale) {
    Get().scale = std::max(scale, 0.0f);
}

WallTime Wall() {
    using namespace std::chrono;
    const Clocks& clocks = Get();
    if (!clocks.injectedWall) return time_point_cast<microseconds>(system_clock::now());
    return *clocks.injectedWall + round<microseconds>(duration<double>(clocks.real - clocks.injectedAt));
}

std::chrono::seconds ZoneOffset() {
    if (Get().injectedWall) return Get().injectedZone;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void InjectWall(WallTime now, std::chrono::seconds zoneOffset) {
    Get().injectedWall = now;
    Get().injectedAt = Get().real;
    Get().injectedZone = zoneOffset;
}

void SkipWall(std::chrono::microseconds span) {
    InjectWall(Wall() + span, ZoneOffset());
}

void Advance(double seconds) {
    Clocks& clocks = Get();
    // A frame of 0.25 seconds counts as 0.1 and a negative one as 0, so neither clock runs
    // backwards.
    const double real = std::clamp<double>(seconds, 0, kLongestFrame);
    const double game = real * clocks.scale;
    clocks.real += real;
    clocks.game += game;
    clocks.realDelta = static_cast<float>(real);
    clocks.gameDelta = static_cast<float>(game);
    ++clocks.frames;
}

bool NextStep() {
    constexpr double kRounding = 1e-7;
    Clocks& clocks = Get();
    // Compares the total of steps with the total of game time instead of carrying a remainder, so
    // errors do not add up.
    clocks.inStep = static_cast<double>(clocks.steps + 1) * kStep <= clocks.game + kRounding;
    if (clocks.inStep) ++clocks.steps;
    return clocks.inStep;
}

float StepProgress() {
    const Clocks& clocks = Get();
    // With 0.05 seconds of game time and 2 steps done, 2.5 - 2 gives 0.5. NextStep may grant a
    // step a hair early, hence the lower bound.
    return static_cast<float>(std::clamp(clocks.game / kStep - static_cast<double>(clocks.steps), 0.0, 1.0));
}

}  // namespace throng::clock
