/*
 * Plays a movie full screen at the movie's own sample rate, then gives the sound back its old one.
 * movie_play checks that playing is possible and silences the game, and movie_run sets the screen
 * mode and opens the file. show_frames then steps the decoder, which hands pictures and palettes
 * to the two callbacks set beforehand. Subtitles and the pause box are drawn over the current
 * picture.
 */
#include "menus/movie.h"

#include <algorithm>
#include <string>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/palette.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "flow/config.h"
#include "hud/fonts.h"
#include "menus/layout.h"
#include "menus/modal.h"
#include "misc/scoped_value.h"
#include "mve/mve.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "sound/channels.h"
#include "sound/digi.h"
#include "sound/songs.h"

namespace {

constexpr int MOVIE_SAMPLE_RATE = 22050;

// Movies leave the first and the last colour alone, for the border and the texts.
constexpr int BLACK = 0;
constexpr int TEXT_COLOR = 255;
constexpr uint8_t TEXT_GREY = 50;

void movie_set_palette(std::span<const uint8_t> colors, int first) {
    if (colors.empty())
        return;
    // A movie may send only part of the palette, so the rest is kept from the current one. Each
    // colour is three bytes: a first colour of 10 starts at byte 30.
    Palette palette = gr_game_palette;
    std::fill_n(palette.begin() + BLACK * 3, 3, 0);
    std::fill_n(palette.begin() + TEXT_COLOR * 3, 3, TEXT_GREY);
    std::ranges::copy(colors, palette.begin() + first * 3);
    gr_copy_palette(gr_game_palette, palette);
    gr_palette_load(gr_game_palette);
}

void movie_show_frame(const mve_frame& frame) {
    gr_palette_load(gr_game_palette);
    const gr_bitmap picture = gr_create_bitmap_over(frame.width, frame.height, frame.pixels.data());
    gr_blit(frame.width, frame.height, frame.x, frame.y, 0, 0, picture,
            gr_current_screen.canvas.bitmap);
}

void pause_movie() {
    mve_movie_pause_audio();
    const char* text = game_text(TXT_PAUSE);
    const StringSize size = gr_get_string_size(text);
    const int margin = scaled_x(10);
    const int x = (gr_current_screen.w - size.w) / 2;
    const int y = (gr_current_screen.h - size.h) / 2;
    // The picture under the box must be saved before the box is drawn, as it is put back when a
    // key ends the pause.
    const SavedArea covered({x - margin, y - margin, size.w + 2 * margin, size.h + 2 * margin});
    gr_set_color(BLACK);
    gr_fill_rect(x - margin, y - margin, x + size.w + margin - 1, y + size.h + margin - 1);
    gr_draw_string(GR_CENTERED, y, text);

    while (key_next() == KEY_NONE) {
        timer_set_mark();
        // Events are still pumped during the pause, or the key that ends it would not arrive.
        plat_pump_events();
        plat_show_frame();
        timer_wait_from_mark(MovieHires ? FRAME_PERIOD_60HZ_US : FRAME_PERIOD_70HZ_US);
    }
    covered.draw_back();
}

movie_result show_frames() {
    for (int frame = 0; mve_movie_step() == 0; ++frame) {
        plat_pump_events();
        // The step has already drawn the picture, so the subtitles go on top before the frame is
        // shown.
        subtitles_draw(frame);
        const int key = key_next();
        if (key == KEY_ESC)
            return MOVIE_ABORTED;
        if (key == KEY_PAUSE)
            pause_movie();
        plat_show_frame();
    }
    return MOVIE_PLAYED;
}

movie_result movie_run(std::string_view name, bool hires, bool must_exist) {
    const OpenFile file = movie_open_in_libraries(name, must_exist);
    if (!file)
        return MOVIE_NOT_PLAYED;
    gr_set_mode(hires ? SM_640x480 : SM_320x200);
    if (mve_movie_open(*file, MVE_CENTERED, MVE_CENTERED) != 0)
        return MOVIE_NOT_PLAYED;
    mve_set_show_frame_callback(movie_show_frame);
    mve_set_palette_callback(movie_set_palette);
    // The fonts follow the movie's resolution, so that the subtitles and the pause text fit it.
    Fonts_hires = hires;
    const movie_result result = show_frames();
    mve_movie_close();
    return result;
}

// Empties the whole queue, so that keys typed after an Escape do not act on the next screen.
bool escape_is_waiting() {
    bool escape = false;
    for (int key = key_next(); key != KEY_NONE; key = key_next())
        escape = escape || key == KEY_ESC;
    return escape;
}

// The same call closes the sound when it is open and opens it when it is closed. Two calls
// therefore restart it at the rate now in Digi_sample_rate.
void restart_sound() {
    digi_close_or_reopen();
    digi_close_or_reopen();
}

}  // namespace

movie_result movie_play(std::string_view name, bool must_exist) {
    // The sound sets a movie's pace.
    if (!Digi_initialised)
        return MOVIE_NOT_PLAYED;
    // A bare name gets the extension: "intro" becomes "intro.mve", while "intro.mve" stays as it
    // is.
    const std::string file_name = std::string(name) + (name.find('.') == name.npos ? ".mve" : "");
    if (escape_is_waiting())
        return MOVIE_ABORTED;
    digi_stop_effects();
    songs_stop_all();

    movie_result result = MOVIE_NOT_PLAYED;
    {
        // The old rate returns at the end of this block, so the second restart has to stand
        // outside it.
        const ScopedValue rate(Digi_sample_rate, MOVIE_SAMPLE_RATE);
        restart_sound();
        result = movie_run(file_name, MovieHires, must_exist);
        gr_palette_clear();
    }
    restart_sound();
    // The movie changed the mode directly, so the recorded one no longer holds, and the next
    // screen_mode_select must set its mode anew.
    Screen_mode = SCREEN_NONE;
    return result;
}
