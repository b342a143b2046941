/*
 * Turns a row of Screen_mode_table into the game's render buffer, falls back to row 0 when the row
 * cannot be used, and stores the row really set as the pilot's.
 */
#include "flow/screen_modes.h"

#include <algorithm>

#include "2d/screen.h"
#include "flow/pilot.h"
#include "misc/args.h"

namespace {

constexpr int ORDINARY_ROWS = 5;
constexpr int LOW_RESOLUTION_WIDTH = 320;

}  // namespace

int screen_mode_rows_offered() {
    return args_find("-superhires") ? static_cast<int>(Screen_mode_table.size()) : ORDINARY_ROWS;
}

bool screen_mode_is_usable(int row) {
    const screen_mode_entry& entry = Screen_mode_table[row];
    // Without high-resolution menus, only rows 320 wide pass.
    return (Menu_hires || entry.w == LOW_RESOLUTION_WIDTH) && gr_check_mode(entry.mode) == 0;
}

void screen_mode_set(int row) {
    // Clamped before the usability test, which indexes the table unchecked. With five rows
    // offered, row 6 becomes 4.
    row = std::clamp(row, 0, screen_mode_rows_offered() - 1);
    Screen_mode_row = screen_mode_is_usable(row) ? row : 0;
    const screen_mode_entry& entry = Screen_mode_table[Screen_mode_row];
    game_render_buffer_set(entry.mode, entry.w, entry.h, entry.render_mode, entry.flags);
    Pilot_screen_mode_row = Screen_mode_row;
    Screen_mode = SCREEN_NONE;
}

void pilot_apply_screen_mode() {
    screen_mode_set(Pilot_screen_mode_row);
}
