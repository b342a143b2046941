// How the second game's credits look.
#pragma once

#include "menus/credits.h"
#include "vecmat/fix.h"

constexpr fade_point CREDITS_FADE_LOW[] = {{0, 1}, {16, 9}, {89, 31}};
constexpr fade_point CREDITS_FADE_HIGH[] = {{-2, 1}, {18, 5}, {213, 31}};

// Low and high resolution. The pictures come from the archives only.
constexpr credits_look CREDITS_LOOKS[] = {
    {"\1stars.pcx", 20, 11, CREDITS_FADE_LOW},
    {"\1starsb.pcx", 21, 26, CREDITS_FADE_HIGH},
};

// The row wait and the pass pacing both count from the start of the pass.
constexpr bool CREDITS_REST_FOLLOWS_FRAME = false;
constexpr fix CREDITS_FRAME_TIME = 2800;
constexpr bool CREDITS_HAVE_COMMENTS = true;
constexpr bool CREDITS_SONG_LOOPS = true;
constexpr const char* PALETTE_AFTER_CREDITS = "default.256";
