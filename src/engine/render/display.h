// The window, or a surface without one, and the renderer that draws the scene into it. Only the programs own one.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace throng {

struct Picture;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Display {
public:
    enum class Kind { Window, Offscreen };

    /// What happened to the window, besides input.
    struct Status {
        bool closed = false;
        bool minimised = false;
    };

    /// Sizes itself after screen::Size; a window is made smaller if the desktop is, and can be resized.
    /// Throws a std::runtime_error with one clear line when there is no display or no OpenGL ES 3.
    Display(Kind kind, std::string_view title);
    ~Display();

    /// Feeds the mouse, touches and keys to `input` and the window's size to `screen`. While minimised it sleeps until
    /// something happens, a quarter of a second at most.
    Status PumpEvents();
    /// Draws every camera and canvas. It only reads the scene.
    DrawStats Draw();
    /// Shows what was drawn; offscreen, waits until the drawing is done.
    void Present();
    /// What was drawn. In a window, ask before Present.
    Picture ReadPicture();
    /// Writes what was drawn as a PNG. Throws when the file cannot be written.
    void SavePicture(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace throng
