/*
 * Fades full-screen pictures in from a blank palette and reads keys while they are up. Title
 * screens run their whole course here, while other picture screens use the same fade and key
 * reading. Callers pass in the picture's palette so that it can be put back after a save.
 */
#include "menus/titles.h"

#include <cstdio>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "flow/levels.h"
#include "flow/saved_game.h"
#include "menus/modal.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/screenshot.h"

namespace {

constexpr fix TITLE_TIME = 3.0_fix;

// The slot menu needs the game palette, in which the picture would look wrong.
void briefing_save_game(const Palette& palette) {
    if (Next_level_num == 0)
        return;
    // The order hides the change of palettes: the picture is copied aside, and the palette is
    // blank while it is drawn back, so it never appears in the game's colours.
    const ScreenScope screen;
    const SavedArea picture({0, 0, gr_current_screen.w, gr_current_screen.h});
    gr_clear_canvas(gr_closest_color_current(0, 0, 0));
    gr_palette_load(gr_game_palette);
    state_save_game(true);
    gr_palette_clear();
    picture.draw_back();
    gr_palette_load(palette);
}

}  // namespace

void picture_screen_fade_in(const gr_bitmap& picture, const Palette& palette) {
    gr_set_current_canvas(nullptr);
    // Blanked before drawing, or the picture would flash up in the old palette ahead of the fade.
    gr_palette_clear();
    gr_draw_bitmap(0, 0, picture);
    gr_palette_fade_in(palette, FADE_STEPS);
    gr_palette_load(palette);
}

int picture_screen_next_key(const Palette& palette) {
    const int key = key_next();
    if (key == (KEY_ALTED | KEY_F2)) {
        briefing_save_game(palette);
    } else if (key == KEY_PRINT_SCREEN) {
        const CanvasScope canvas;
        screenshot_save(false);
    } else if (const int plain = key & ~KEY_ALTED; plain != KEY_LALT && plain != KEY_RALT) {
        // Alt alone must not end the screen from which the player is about to save.
        return key;
    }
    return KEY_NONE;
}

void title_screen_show(const char* picture, bool keys_end_it) {
    OwnedBitmap pixels;
    Palette palette{};
    if (const PcxError error = pcx_read_bitmap(picture, pixels, &palette);
        error != PCX_ERROR_NONE) {
        std::printf("File '%s', PCX load error: %s (%i)\n  (No big deal, just no title screen.)\n",
                    picture, pcx_error_text(error), error);
        return;
    }
    picture_screen_fade_in(pixels, palette);
    for (const fix shown_at = timer_fix_seconds(); timer_fix_seconds() - shown_at < TITLE_TIME;
         menu_pass_end()) {
        timer_set_mark();
        plat_pump_events();
        // The key is read first, even when keys do not end the screen, so saving and screenshots
        // still work then.
        if (picture_screen_next_key(palette) != KEY_NONE && keys_end_it)
            break;
    }
    gr_palette_fade_out(palette, FADE_STEPS);
}
