// The one random source of the game. The same seed and the same input give the same run.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/fault.h"
#include "engine/core/math.h"

namespace throng {

/// A sequence of its own, for art that must look the same every time and for effects that must not disturb play.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}

    /// In [a, b). With reversed bounds, in (b, a]; with equal ones, a.
    int Int(int a, int b);
    /// In [a, b], whichever is the larger.
    float Float(float a = 0, float b = 1);
    Vec3 InsideUnitSphere();

private:
    uint64_t Next();

    uint64_t state;
};

namespace rng {

void Seed(uint64_t seed);
int Int(int a, int b);
float Float(float a = 0, float b = 1);
Vec3 InsideUnitSphere();

/// One of the items, each as likely.
template <class List>
auto& Pick(List& items) {
    Require(!std::empty(items), "a pick from an empty list");
    return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items))));
}

}  // namespace rng
}  // namespace throng
