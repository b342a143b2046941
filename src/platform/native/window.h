// The SDL window.
#pragma once

#include <SDL.h>

// Null while there is none.
SDL_Window* sdl_window();
