// The surface that cameras draw into, at the quality level's resolution, and its way onto the screen.
#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/stage.h"

namespace throng {

class SceneTarget {
public:
    SceneTarget();

    /// Binds it and sets the viewport. An overlay starts clear, and lets through what is on the screen already.
    void Begin(glm::ivec2 screenSize, const quality::Profile& profile, bool overlay);
    /// Scales or smooths the picture into `screen`, and leaves that bound.
    void End(GLuint screen);

private:
    struct Storage {
        Storage(glm::ivec2 size, int samples);

        glm::ivec2 size;
        int samples;
        gl::Texture picture;
        gl::Renderbuffer depth;
        std::optional<gl::Renderbuffer> sampledColor;
        gl::Framebuffer drawn, resolved;
    };

    gl::Program copy, smooth;
    gl::VertexArray noVertices;
    std::optional<Storage> storage;
    glm::ivec2 outputSize;
    bool filtersEdges = false;
    bool isOverlay = false;
};

}  // namespace throng
