// What a frame spent on work that comes now and then rather than every frame: pictures made, shaders built, meshes
// copied to the GPU, levels built. The code that does such work counts it here; the speed tool takes it after each
// frame and names it beside a slow one. Nothing in the game reads it.
#pragma once

#include <array>
#include <chrono>
#include <string>

namespace throng::frame_costs {

enum class Kind { Picture, Shader, Mesh, Level };
inline constexpr int kKinds = 4;

struct Costs {
    std::array<double, kKinds> ms{};
    std::array<int, kKinds> count{};

    /// As "a level built 9.1 ms, 3 pictures made 4.2 ms", the longest first; empty when there was none. A level's
    /// time holds whatever was made while it was built.
    std::string Described() const;
};

/// Counts its own lifetime against `kind`; one inside another of the same kind is not counted again.
class Span {
public:
    explicit Span(Kind kind);
    ~Span();
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

private:
    Kind kind;
    bool outermost;
    std::chrono::steady_clock::time_point start;
};

/// What was counted since the last call; counting starts afresh.
Costs Take();

}  // namespace throng::frame_costs
