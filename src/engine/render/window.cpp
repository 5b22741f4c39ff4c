#include "engine/render/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/display_connection.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace throng {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kMinimisedWaitMs = 250;
constexpr float kDesktopShare = 0.92f;  ///< Leaves room for the title bar.
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr float kNarrowestAspect = 9.0f / 21;
constexpr float kWidestAspect = 3.0f / 4;

/// The software rasteriser draws on a thread for every core, beside the thread that feeds it, as the scene flushes it
/// while it is sent. With every core taken, that thread and the rasteriser's slowest waited for cores: a fifth of them
/// are left to the game. A count set already has the last word.
void LeaveCoresToTheGame() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int left = std::max(cores / 5, 1);
    if (cores > left) setenv("LP_NUM_THREADS", std::to_string(cores - left).c_str(), 0);
}

[[noreturn]] void FailWithSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

glm::ivec2 SizeOnDesktop() {
    const Vec2 wanted = screen::Size();
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / wanted;
    return glm::round(wanted * std::min({1.0f, room.x, room.y}));
}

/// A leak check names only what is still mapped at exit, and the GL driver unloads its libraries when the context
/// goes. Under the sanitizers, whatever is loaded once the context stands stays loaded for good.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (*info->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const auto& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

Window::Video::Video(Display::Kind kind) {
    LeaveCoresToTheGame();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Display::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithSdlError("there is no display to open a window on");
}

Window::Video::~Video() {
    if (!display_connection::Lost()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Window::Window(Display::Kind kind, std::string_view title) : kind(kind), video(kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool shown = kind == Display::Kind::Window;
    const glm::ivec2 size = shown ? SizeOnDesktop() : kSmallestWindow;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                  size.y, SDL_WINDOW_OPENGL | flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) FailWithSdlError("OpenGL ES 3 is not available");
    KeepLibrariesLoaded();
    if (!shown) return;
    display_connection::Watch(window.get());

    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // A late frame is better shown at once than held for the next refresh; not every driver can do that.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    FitScreen();
}

Window::~Window() {
    if (!display_connection::Lost()) return;
    // What the window system held went with the connection; asking it to let go would only fail.
    (void)context.release();
    (void)window.release();
}

void Window::Swap() {
    if (!display_connection::Lost()) SDL_GL_SwapWindow(window.get());
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::ScreenOrigin() const {
    return (PixelSize() - glm::ivec2(screen::Size())) / 2;
}

void Window::FitScreen() const {
    const Vec2 room = glm::max(PixelSize(), 1);
    const Vec2 size = glm::round(glm::min(room, Vec2(room.y * kWidestAspect, room.x / kNarrowestAspect)));
    if (size != screen::Size()) screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

Display::Status Window::PumpEvents() {
    if (kind == Display::Kind::Offscreen || status.closed) return status;
    if (display_connection::Lost()) return Disconnected();
    if (input::WantsText() != bool(SDL_IsTextInputActive())) {
        input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (status.minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (display_connection::Lost()) return Disconnected();
    FitScreen();
    return status;
}

Display::Status Window::Disconnected() {
    log::Warn("The connection to the display was lost: saving and quitting");
    mouseDown = false;
    input::CancelFingers();
    status.closed = true;
    return status;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: status.closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (mouseDown) input::FingerMove(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: input::Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(event.tfinger); break;
        case SDL_TEXTINPUT: input::Type(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) input::Type("\b");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) input::Type("\n");
            break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            status.minimised = true;
            mouseDown = false;
            input::CancelFingers();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: status.minimised = false; break;
        default: break;
    }
}

void Window::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button != SDL_BUTTON_LEFT || std::exchange(mouseDown, down) == down) return;
    (down ? input::FingerDown : input::FingerUp)(kMouseFinger, MouseToScreen(event.x, event.y));
}

void Window::HandleTouch(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
    const int finger = kMouseFinger + 1 + static_cast<uint16_t>(event.fingerId);
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) input::FingerDown(finger, position);
    if (event.type == SDL_FINGERMOTION) input::FingerMove(finger, position);
    if (event.type == SDL_FINGERUP) input::FingerUp(finger, position);
}

Vec2 Window::ToScreen(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * Vec2(PixelSize()) - Vec2(ScreenOrigin());
}

Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

}  // namespace throng
