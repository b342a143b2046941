/*
 * Shows a centred note in a box on the game screen and can take it away again. Drawing first saves
 * the pixels that the box will cover, and erasing puts them back and frees them. The saved bitmap
 * also tells whether there is a note to erase or remap.
 */
#include "hud/boxed_note.h"

#include "2d/blit.h"
#include "hud/hud_rules.h"
#include "hud/pen.h"
#include "menus/newmenu.h"
#include "render/game_screen.h"

namespace {

constexpr hud_color NOTE_WHITE{62, 62, 62};

// What the note hides.
struct {
    OwnedBitmap pixels;
    int x, y;
} Boxed_note;

}  // namespace

void draw_boxed_note(gr_canvas& canvas, const char* text) {
    const CanvasScope scope(canvas);
    gr_set_current_font(&game_font(MENU_FONT));
    // Measured only after the menu font is set, since the box is sized by it.
    const StringSize size = gr_get_string_size(text);
    const int margin = boxed_note_margin();
    const int left = (Game_screen_canvas.width() - size.w) / 2 - margin;
    const int top = (Game_screen_canvas.height() - size.h) / 2 - margin;
    const int w = size.w + 2 * margin;
    const int h = size.h + 2 * margin;

    Boxed_note = {gr_create_bitmap(w, h), left, top};
    // This must come before the box is drawn, or erasing would restore the box itself.
    gr_blit(w, h, 0, 0, left, top, canvas.bitmap, Boxed_note.pixels);

    // The corners are inclusive, hence the - 1.
    newmenu_draw_box_background(left, top, left + w - 1, top + h - 1);
    gr_set_font_colors(NOTE_WHITE.index(), TRANSPARENT_BACKGROUND);
    gr_draw_string(GR_CENTERED, top + margin, text);
}

void show_boxed_note(const char* text) {
    gr_set_current_canvas(Game_screen_canvas);
    draw_boxed_note(Game_screen_canvas, text);
}

void erase_boxed_note() {
    if (!Boxed_note.pixels)
        return;
    const CanvasScope scope(Game_screen_canvas);
    gr_draw_bitmap(Boxed_note.x, Boxed_note.y, Boxed_note.pixels);
    gr_free_bitmap(Boxed_note.pixels);
}

void boxed_note_remap(const Palette& old_palette) {
    if (Boxed_note.pixels)
        gr_remap_bitmap(Boxed_note.pixels, old_palette);
}
