#include "engine/ui/triangle_batch.h"

#include <cstddef>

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

void TriangleBatch::Use(const State& state) {
    if (state.raster && state.minified && !std::exchange(state.raster->hasMipmaps, true)) {
        state.raster->texture.GenerateMipmaps();
    }
    if (runs.empty() || runs.back().state != state) runs.push_back({state});
}

void TriangleBatch::Flush(const Mat4& viewProjection, DrawStats& stats) {
    if (runs.empty()) return;
    const bool testedDepth = glIsEnabled(GL_DEPTH_TEST);
    GLboolean wroteDepth = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &wroteDepth);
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

void TriangleBatch::Apply(const State& state) {
    (!state.raster ? flat : state.outlined ? outlined : textured).Use();
    if (state.raster) {
        state.raster->texture.Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, state.minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    }
    Switch(GL_BLEND, state.blends);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) {
        const glm::ivec2 min = glm::round(state.scissor->min), max = glm::round(state.scissor->max);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    }
}

}  // namespace throng::ui
