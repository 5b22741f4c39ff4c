// The system's window with its GL context, and the events that come from it. Display owns one.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/render/display.h"

namespace throng {

class Window {
public:
    /// Leaves its context current.
    Window(Display::Kind kind, std::string_view title);
    ~Window();

    /// Once the connection to the display is lost, says the window is closed; from then on it touches nothing of it.
    Display::Status PumpEvents();
    void Swap();

    glm::ivec2 PixelSize() const;
    /// The bottom left corner of the game's screen. A window too wide or too tall for the game has bars beside it.
    glm::ivec2 ScreenOrigin() const;

private:
    struct Video {
        explicit Video(Display::Kind kind);
        ~Video();
    };

    Display::Status Disconnected();
    void FitScreen() const;
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleTouch(const SDL_TouchFingerEvent& event);
    /// From shares of the window's size, measured from its top left corner.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 MouseToScreen(int x, int y) const;

    Display::Kind kind;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    Display::Status status;
    bool mouseDown = false;
};

}  // namespace throng
