/*
 * Batches triangles and draws them in the order they came. Use opens a run when the state changes
 * and Add counts a vertex into the newest run, so a Use must precede the first Add after a Flush.
 * Flush uploads the vertices in one go, then walks the runs, letting Apply set GL up for each.
 * WarmUp sends a triangle of its own along the same path, so it belongs between batches: its Flush
 * would draw waiting vertices under its own projection.
 */
#include "engine/ui/triangle_batch.h"

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"

namespace throng::ui {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

TriangleBatch::TriangleBatch()
    : flat("canvas.vert", "canvas.frag", "#define FLAT\n"),
      textured("canvas.vert", "canvas.frag"),
      outlined("canvas.vert", "canvas.frag", "#define OUTLINED\n") {
    layout.Bind();
    buffer.Bind(GL_ARRAY_BUFFER);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, tint));
    gl::Attribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, outline));
    glBindVertexArray(0);
}

// The state is compared with the last run's and no further back. A, B, A makes three runs, because
// merging the two As would change which triangles cover which.
void TriangleBatch::Use(const State& state) {
    if (runs.empty() || runs.back().state != state) runs.push_back({state});
}

void TriangleBatch::Flush(const Mat4& viewProjection, DrawStats& stats) {
    if (runs.empty()) return;
    const bool testedDepth = glIsEnabled(GL_DEPTH_TEST);
    GLboolean wroteDepth = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &wroteDepth);
    // Canvases may be hidden by the depth already there but add none, so they do not cut holes in
    // what is drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const gl::Program* program : {&flat, &textured, &outlined}) {
        program->Use();
        program->Set("viewProjection", viewProjection);
    }
    layout.Bind();
    buffer.Upload(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);

    for (int first = 0; const Run& run : runs) {
        Apply(run.state);
        // The runs lie end to end in the buffer: counts of 6, 3 and 12 start at 0, 6 and 9.
        glDrawArrays(GL_TRIANGLES, first, run.count);
        first += run.count;
        ++stats.drawCalls;
        stats.triangles += run.count / 3;
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    Switch(GL_DEPTH_TEST, testedDepth);
    glDepthMask(wroteDepth);
    vertices.clear();
    runs.clear();
}

bool TriangleBatch::WarmUp(Target target) {
    auto& states = warmUpStates[static_cast<int>(target)];
    // The first call fills the lists for both targets. The textures are all pushed before a state
    // points at one, since a growing vector would move them.
    if (warmUpTextures.empty()) {
        for (const glm::ivec2& size : {glm::ivec2(3, 3), glm::ivec2(3, 4), glm::ivec2(4, 3), glm::ivec2(4, 4)}) {
            const std::vector<uint8_t> clear(static_cast<size_t>(size.x * size.y) * 4, 0);
            warmUpTextures.push_back({gl::Texture::Levelled(size.x, size.y, clear.data()), Vec2(size), 1, false});
        }
        // Screen canvases are drawn without the depth test, and only opaque pictures without blending. World
        // canvases are seen from a distance, so always minified, and blended.
        for (const bool blends : {true, false}) warmUpStates[0].push_back({.blends = blends});
        for (const bool testsDepth : {true, false}) warmUpStates[1].push_back({.testsDepth = testsDepth});
        // With the two flat states above, this makes 22 states for the screen and 18 for the
        // world. One is met per call, so the 22nd screen call returns false.
        for (Raster& raster : warmUpTextures) {
            for (const bool outlined : {false, true}) {
                for (const bool minified : {false, true}) {
                    warmUpStates[0].push_back({&raster, outlined, minified});
                    if (!outlined && !minified) warmUpStates[0].push_back({&raster, false, false, false});
                }
                for (const bool testsDepth : {true, false}) {
                    warmUpStates[1].push_back({&raster, outlined, true, true, testsDepth});
                }
            }
        }
    }
    if (states.empty()) return false;

    // A corner pixel on the screen, a sliver of one in the world, whose projection is left out.
    const Vec2 size = target == Target::Screen ? screen::Size() : Vec2(2);
    const Vec2 corner = target == Target::Screen ? Vec2(0) : Vec2(-1);
    // In the world's range of -1 to 1, this is half a pixel on a target 1000 pixels wide.
    const float pixel = target == Target::Screen ? 1 : 1e-3f;
    Use(states.back());
    for (const Vec2& offset : {Vec2(0), Vec2(pixel, 0), Vec2(0, pixel)}) {
        Add({.position = Vec3(corner + offset, 0), .uv = Vec2(0), .tint = Vec4(0), .outline = Vec3(0)});
    }
    states.pop_back();
    DrawStats unseen;
    Flush(target == Target::Screen ? glm::ortho(0.0f, size.x, 0.0f, size.y) : Mat4(1), unseen);
    return !states.empty();
}

void TriangleBatch::Apply(const State& state) {
    (!state.raster ? flat : state.outlined ? outlined : textured).Use();
    if (state.raster) {
        state.raster->texture.Bind();
        // The filter belongs to the texture, not the program, so a run that shows the same raster
        // at another size must set it again.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, state.minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
    Switch(GL_BLEND, state.blends);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) {
        // The edges are rounded, not the size, so areas that touch still share an edge: 10.4 to
        // 20.6 becomes 10 to 21, and a neighbour from 20.6 starts at 21.
        const glm::ivec2 min = glm::round(state.scissor->min), max = glm::round(state.scissor->max);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    }
}

}  // namespace throng::ui
