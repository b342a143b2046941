// How the first game's credits look.
#pragma once

#include "menus/credits.h"
#include "vecmat/fix.h"

constexpr fade_point CREDITS_FADE[] = {{0, 1}, {50, 22}, {80, 30}, {89, 31}};
constexpr credits_look CREDITS_LOOKS[] = {{"stars.pcx", 20, 11, CREDITS_FADE}};

// Each row is shown and then rests 14286 microseconds before the wait for the next begins.
constexpr bool CREDITS_REST_FOLLOWS_FRAME = true;
constexpr fix CREDITS_FRAME_TIME = 4180;
constexpr bool CREDITS_HAVE_COMMENTS = false;
constexpr bool CREDITS_SONG_LOOPS = false;
constexpr const char* PALETTE_AFTER_CREDITS = "palette.256";
