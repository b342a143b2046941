/*
 * Makes a palette the game's current one and brings what depends on its colours into line.
 * palette_switch either just notes a name, changes the colours, or for a new level changes the
 * bitmaps too. Two names are shared state: one for the colours in use, and one for the last level,
 * which a null name falls back on.
 */
#include "data/level_palette.h"

#include "2d/font.h"
#include "2d/palette.h"
#include "2d/rle.h"
#include "3d/interp.h"
#include "data/level_file.h"
#include "data/pig_file.h"
#include "flow/game.h"
#include "hud/boxed_note.h"
#include "hud/gauges.h"
#include "menus/newmenu.h"
#include "misc/text.h"
#include "render/game_screen.h"
#include "render/texmerge.h"

namespace {

// Menus darken what lies under them through this row of the fade table.
constexpr int MENU_SHADOW_LEVEL = 14;
constexpr fix MENU_SHADOW_BRIGHTNESS = 0.4375_fix;

void rebuild_menu_shadow() {
    for (int color = 0; color < PALETTE_COLORS; ++color) {
        const auto darkened = [color](int component) {
            const int level = gr_game_palette[3 * color + component];
            // Adding a half rounds to the nearest level: 40 gives 17.5 + 0.5, so 18.
            return fix_to_int(level * MENU_SHADOW_BRIGHTNESS + 0.5_fix);
        };
        gr_fade_table[MENU_SHADOW_LEVEL * PALETTE_COLORS + color] =
            gr_closest_color(darkened(0), darkened(1), darkened(2));
    }
}

void change_game_palette(std::string_view name, bool no_display) {
    // Copied before the load overwrites it, because pictures already drawn must be remapped from
    // the old colours.
    const Palette old_palette = gr_game_palette;
    Current_palette_name = name;
    gr_load_palette_file(name);
    if (Function_mode == FMODE_GAME && !no_display)
        gr_remap_bitmap(game_get_screen_canvas().bitmap, old_palette);
    boxed_note_remap(old_palette);
    // A screen that is faded out stays dark; showing the palette now would light it up early.
    if (!gr_palette_is_faded_out() && !no_display)
        gr_palette_load(gr_game_palette);
    palette_refresh_dependents(false);
    hud_forget_colors();
    cockpit_background_load();
    r3d_remap_model_colors();
}

}  // namespace

void palette_switch(const char* name, palette_use use, bool no_display) {
    const FixedText<12> wanted = name ? name : Last_level_palette_name;
    if (use == PALETTE_REMEMBER_ONLY) {
        Last_level_palette_name = wanted;
        return;
    }

    // Decided before the remembered name changes, as the steps after the palette switch depend on
    // it too.
    const bool new_bitmaps =
        use == PALETTE_FOR_LEVEL && !text_equal_nocase(wanted, Last_level_palette_name);
    // The PIG shares the palette's name: "groupa.256" leads to "groupa.PIG".
    if (new_bitmaps)
        piggy_new_pigfile(filename_change_extension(wanted, ".PIG"));
    if (!text_equal_nocase(wanted, Current_palette_name))
        change_game_palette(wanted, no_display);
    if (new_bitmaps) {
        Last_level_palette_name = wanted;
        // Merged and unpacked pictures of the old bitmaps must not be shown for the new ones.
        texmerge_flush();
        rle_cache_reset();
    }
}

void palette_refresh_dependents(bool force) {
    newmenu_restore_background();
    gr_remap_color_fonts();
    if (force)
        rebuild_menu_shadow();
}
