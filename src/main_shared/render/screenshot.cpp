/*
 * Copies the screen, writes the copy to a numbered PCX file, then shows a centred note for a
 * second and puts the picture back. The copy is taken before the note is drawn, so the note never
 * gets into the file and the same copy can wipe it off the screen.
 */
#include "render/screenshot.h"

#include "2d/blit.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "flow/clock.h"
#include "hud/automap.h"
#include "hud/automap_rules.h"
#include "hud/pen.h"
#include "platform/key.h"
#include "platform/timer.h"
#include "render/game_screen.h"

namespace {

constexpr int SCREENSHOT_NAMES = 100;
constexpr int NOTE_MILLISECONDS = 1000;
constexpr int NOTE_MARGIN = 2;
constexpr hud_color NOTE_GREEN{0, 31, 0};

// Runs from 0 to 99 and then starts over, so the name after screen99.pcx is screen00.pcx again.
int Screenshot_number;

void show_note(std::string_view text, bool on_map) {
    hud_pen(NOTE_GREEN);
    StringSize size = gr_get_string_size(text);
    if (on_map && gr_current_screen.mode == SM_320x400)
        size.h *= 2;  // the map doubles the rows of its texts
    const int x = (gr_current_canvas->width() - size.w) / 2;
    const int y = (gr_current_canvas->height() - size.h) / 2;
    // The far edges take a -1: a text 100 wide at x 110 blanks columns 108 to 211, its own width
    // and two on each side.
    if (!on_map || AUTOMAP_BOXES_NOTES)
        hud_blank(x - NOTE_MARGIN, y - NOTE_MARGIN, x + size.w + NOTE_MARGIN - 1,
                  y + size.h + NOTE_MARGIN - 1);
    if (on_map)
        automap_draw_note(x, y, text, NOTE_GREEN.index());
    else
        gr_draw_string(x, y, text);
    plat_show_frame();
    timer_delay_ms(NOTE_MILLISECONDS);
}

}  // namespace

void screenshot_save(bool keep_screen) {
    const ClockPause pause;
    const gr_bitmap& screen = gr_current_screen.canvas.bitmap;
    const OwnedBitmap copy = gr_create_bitmap(screen.bm_w, screen.bm_h);
    gr_blit(screen.bm_w, screen.bm_h, 0, 0, 0, 0, screen, copy);

    const hud_text name = hud_format("screen%02d.pcx", Screenshot_number);
    Screenshot_number = (Screenshot_number + 1) % SCREENSHOT_NAMES;
    const PcxError error = pcx_write_bitmap(name, copy, gr_palette_read());

    const CanvasScope scope(keep_screen ? gr_current_screen.canvas : Game_screen_canvas);
    // A copy of the whole canvas, since show_note changes the pen that the caller had set.
    const gr_canvas callers_pen = *gr_current_canvas;
    show_note(hud_format("%s '%s'", error ? pcx_error_text(error) : game_text(TXT_SCREENSHOT_SAVED),
                         name.c_str()),
              keep_screen);
    *gr_current_canvas = callers_pen;
    gr_blit(screen.bm_w, screen.bm_h, 0, 0, 0, 0, copy, screen);
    // Drops the keys pressed while the note stood.
    key_clear_all();
}
