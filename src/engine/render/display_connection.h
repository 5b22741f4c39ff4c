// The window system's connection, watched for its loss. On X, a window destroyed from outside (killed, or the server
// gone) takes the connection with it, and the library behind it would end the process on the spot, before the game
// could save. The window asks for the loss to be reported instead, and then quits as if closed.
#pragma once

#include <SDL.h>

namespace throng::display_connection {

/// Watches the connection that `window` is on. Does nothing for a window that is not on X.
void Watch(SDL_Window* window);

/// Whether the connection has been lost. From then on nothing may touch the window, its context or the video system.
bool Lost();

}  // namespace throng::display_connection
