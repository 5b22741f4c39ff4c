/*
 * Draws repeatable numbers from a seeded state that each call of Next moves on. The functions in
 * rng share one generator per run, so an added or dropped draw shifts all that follow.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace throng {

// SplitMix64: small, and the same on every standard library.
uint64_t Random::Next() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int Random::Int(int a, int b) {
    // Equal bounds use up no draw, and the remainder below never divides by zero.
    if (a == b) return a;
    // Worked in 64 bits, as the distance between two ints may not fit in one. Int(5, 2) has
    // distance 3 and gives 5, 4 or 3.
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(int64_t{b} - a)));
    return static_cast<int>(a < b ? a + step : a - step);
}

float Random::Float(float a, float b) {
    constexpr float kLargest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by their largest value lets `b` itself
    // come up.
    return std::lerp(a, b, static_cast<float>(Next() >> 40) / kLargest);
}

Vec3 Random::InsideUnitSphere() {
    // Points of the cube outside the sphere are thrown away, so the number of draws varies.
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace rng {

void Seed(uint64_t seed) {
    PerRun<Random>() = Random(seed);
}

int Int(int a, int b) {
    return PerRun<Random>().Int(a, b);
}

float Float(float a, float b) {
    return PerRun<Random>().Float(a, b);
}

Vec3 InsideUnitSphere() {
    return PerRun<Random>().InsideUnitSphere();
}

}  // namespace rng
}  // namespace throng
