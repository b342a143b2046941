// The resolutions that a game can run in.
#pragma once

#include <array>

#include "platform/video.h"
#include "render/game_screen.h"

struct screen_mode_entry {
    int mode;
    int w, h;
    int render_mode;
    int flags;
};

// Other code knows rows by index: 0 is the fallback, and 0, 2 and 3 are compared by number. The
// first five are offered without an option, so new rows belong at the end.
constexpr std::array<screen_mode_entry, 7> Screen_mode_table = {{
    {SM_320x200, 320, 200, 0, SCREEN_HOLDS_MENUS | SCREEN_HAS_COCKPIT},
    {SM_640x480, 640, 480, 0, SCREEN_HOLDS_MENUS | SCREEN_HAS_COCKPIT},
    {SM_320x400, 320, 400, 0, SCREEN_COPIED_ON_SELECT},
    {SM_640x400, 640, 400, 0, SCREEN_HOLDS_MENUS},
    {SM_800x600, 800, 600, 0, SCREEN_HOLDS_MENUS},
    {SM_1024x768, 1024, 768, 0, SCREEN_HOLDS_MENUS},
    {SM_1280x1024, 1280, 1024, 0, SCREEN_HOLDS_MENUS},
}};

// The last two need "-superhires".
int screen_mode_rows_offered();

// The row must lie inside the table.
bool screen_mode_is_usable(int row);
