/*
 * Lets a camera draw into an off-screen framebuffer, then carries the picture to the screen with a
 * single triangle. Begin must come before End: it readies the storage and notes the output size,
 * edge filter and overlay flag that End reads. With multisampling the drawing goes to a
 * renderbuffer, which End resolves into the texture; otherwise it goes straight into the texture.
 */
#include "engine/render/scene_target.h"

namespace throng {

SceneTarget::Storage::Storage(glm::ivec2 size, int samples)
    : size(size), samples(samples), picture(size.x, size.y), depth(GL_DEPTH_COMPONENT24, size.x, size.y, samples) {
    if (samples > 0) {
        resolved.Attach(GL_COLOR_ATTACHMENT0, picture);
        drawn.Attach(GL_COLOR_ATTACHMENT0, sampledColor.emplace(GL_RGBA8, size.x, size.y, samples));
    } else {
        drawn.Attach(GL_COLOR_ATTACHMENT0, picture);
    }
    drawn.Attach(GL_DEPTH_ATTACHMENT, depth);
}

SceneTarget::SceneTarget()
    : copy("present.vert", "present.frag"), smooth("present.vert", "present.frag", "#define SMOOTH_EDGES") {}

void SceneTarget::Begin(glm::ivec2 screenSize, const quality::Profile& profile, bool overlay) {
    outputSize = screenSize;
    filtersEdges = profile.filtersEdges;
    isOverlay = overlay;
    // Rounded up, so that a small screen cannot come to zero pixels: 101 by 201 at 0.67 gives 68
    // by 135.
    const glm::ivec2 size = glm::ceil(Vec2(screenSize) * profile.resolution);
    // Kept from frame to frame while size and sample count hold; emplace destroys the old storage
    // before it makes the new.
    if (!storage || storage->size != size || storage->samples != profile.samples)
        storage.emplace(size, profile.samples);

    storage->drawn.Bind();
    glViewport(0, 0, size.x, size.y);
    if (overlay) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void SceneTarget::End(GLuint screen) {
    const glm::ivec2 size = storage->size;
    if (storage->samples > 0) {
        storage->drawn.Bind(GL_READ_FRAMEBUFFER);
        storage->resolved.Bind(GL_DRAW_FRAMEBUFFER);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(0, 0, outputSize.x, outputSize.y);
    glDisable(GL_DEPTH_TEST);
    isOverlay ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // Takes the picture as premultiplied, so an overlay's untouched pixels, all zero, leave the
    // screen as it was.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const gl::Program& program = filtersEdges ? smooth : copy;
    program.Use();
    program.Set("texel", 1.0f / Vec2(size));
    storage->picture.Bind();
    noVertices.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // A software driver then draws the picture while what covers it is still being sent.
    glFlush();
}

}  // namespace throng
