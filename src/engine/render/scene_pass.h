// Draws what one camera sees: meshes, sky, shadows and particles. Colours leave it with premultiplied alpha.
#pragma once

#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_cache.h"

namespace throng {

class ScenePass {
public:
    ScenePass();

    /// Drops the copies of dead meshes and makes those wanted ahead.
    void BeginFrame();
    /// Into the bound framebuffer, whose depth it clears and leaves filled. Its colour stays under a camera without
    /// sky.
    void Draw(const Camera& camera, DrawStats& stats);

private:
    const gl::Program& ProgramFor(const Batch& batch, const GpuMesh& mesh) const;
    void DrawBatches(std::span<const Batch> batches, const Viewpoint& view, DrawStats& stats);
    void DrawSky(const Viewpoint& view, DrawStats& stats) const;

    /// A software driver rasterises nothing until it is flushed, and then on other threads: flushed every so many
    /// triangles, it draws the first of the picture while the rest is still being sent, rather than all of it after.
    /// Each flush costs the thread that sends a tenth of a millisecond.
    static constexpr int kTrianglesPerFlush = 12000;

    gl::Program vertexLit, pixelLit, water, glintingWater, spot, shadow, sky;
    gl::VertexArray noVertices;
    gl::Buffer instances;
    MeshCache meshes;
    DrawList list;
    Mat4 fromWindow{1};  ///< This frame's, for the pixels lit one by one.
    int unflushed = 0;   ///< Triangles sent since the driver was last flushed.
};

}  // namespace throng
