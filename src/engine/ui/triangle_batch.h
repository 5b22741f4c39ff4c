// Gathers the canvases' triangles and sends them to GL, one draw for each run that shares its state.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/display.h"
#include "engine/ui/raster_cache.h"

namespace throng::ui {

class TriangleBatch {
public:
    /// Colours are premultiplied.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 tint;
        Vec3 outline;
    };

    struct State {
        Raster* raster = nullptr;  ///< None for a flat colour.
        bool outlined = false;
        bool minified = false;  ///< Shown so small that it is drawn from its smaller copies.
        bool blends = true;
        bool testsDepth = false;
        std::optional<Area> scissor;

        bool operator==(const State&) const = default;
    };

    TriangleBatch();

    /// The state of the vertices that follow.
    void Use(const State& state);
    void Add(const Vertex& vertex) {
        vertices.push_back(vertex);
        ++runs.back().count;
    }
    void Flush(const Mat4& viewProjection, DrawStats& stats);

    /// What a batch is drawn into: the screen, or a camera's picture for the world canvases.
    enum class Target { Screen, World };
    /// The software driver builds a shader the first time it meets each state, target and kind of texture, which costs
    /// tens of milliseconds. This meets the next state that the canvases may use in `target`, ahead of need, by drawing
    /// a dot of nothing in its corner. Call it where the target is bound and is about to be cleared or covered; it
    /// leaves the same GL state as Flush. False once all have been met.
    bool WarmUp(Target target);

private:
    struct Run {
        State state;
        int count = 0;
    };

    void Apply(const State& state);

    /// A tiny texture for each kind that the driver tells apart: each side a power of two or not.
    std::vector<Raster> warmUpTextures;
    std::vector<State> warmUpStates[2];  ///< For each target; the next is last.

    gl::Program flat, textured, outlined;
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace throng::ui
