// Kept apart from the rest of the window: the X headers define names such as Status, Bool and None as macros.
#include "engine/render/display_connection.h"

#include <SDL_syswm.h>

#include <atomic>

namespace throng::display_connection {
namespace {

std::atomic<bool> lost = false;

#if defined(SDL_VIDEO_DRIVER_X11)
/// In place of the default, which prints a line of its own; the window logs the loss when it sees it.
int NoteLoss(::Display*) {
    lost = true;
    return 0;
}

/// In place of the default, which exits. Once this returns, the connection is dead and every call on it is refused.
void KeepRunning(::Display*, void*) {
    lost = true;
}
#endif

}  // namespace

void Watch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(NoteLoss);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
#else
    (void)window;
#endif
}

bool Lost() {
    return lost;
}

}  // namespace throng::display_connection
