// Draws the canvases with OpenGL ES. The renderer owns one and calls it between and inside its cameras' passes.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/display.h"

namespace throng {

class Camera;
class Environment;

namespace ui {

/// Every draw leaves blending, the scissor test and face culling off, and the depth test and depth writes as it found
/// them.
class CanvasPass {
public:
    /// Needs a current context, as does everything below.
    CanvasPass();
    ~CanvasPass();

    /// The distinct orders of the enabled screen canvases, rising.
    std::vector<int> ScreenOrders() const;
    /// Whether an opaque full-screen image of this order hides all that lies under it.
    bool CoversScreen(int order) const;
    /// Into the bound framebuffer, whose viewport is screen::Size.
    void DrawScreen(int order, DrawStats& stats);
    /// The world canvases on the camera's layers, far to near, inside that camera's pass.
    void DrawWorld(const Camera& camera, const Environment* environment, DrawStats& stats);
    /// Meets one more of the states that the software driver builds a shader for, ahead of need: into the bound
    /// screen, or with `world` into the bound camera picture, which is about to be cleared or covered. False once all
    /// have been met.
    bool WarmUpShaders(bool world);
    /// Drops old pictures, and spends a moment on those that hidden widgets will need.
    void EndFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace ui
}  // namespace throng
