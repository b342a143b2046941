/*
 * Plays a movie in a loop in a fixed window, through the mve library and two frame buffers kept
 * here. Opening notes where the movie starts inside its library file; a step that meets the end
 * seeks back there and opens the movie again. Closing draws black from the first buffer before
 * release frees both.
 */
#include "menus/robot_movie.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/screen.h"
#include "menus/movie_library.h"
#include "misc/args.h"
#include "mve/mve.h"
#include "render/game_screen.h"
#include "sound/channels.h"

namespace {

// Enough for the larger window, which takes 320 * 200 = 64000 bytes.
constexpr size_t FRAME_BUFFER_SIZE = 65000;
constexpr plat_rect WINDOW_LOW = {140, 80, 160, 100};
constexpr plat_rect WINDOW_HIGH = {280, 200, 320, 200};

std::array<std::vector<uint8_t>, 2> Frame_buffers;
OpenFile movie_handle;
long Movie_start;
bool Black_palette_seen;

void draw_window(uint8_t* pixels) {
    const plat_rect& window = Screen_hires ? WINDOW_HIGH : WINDOW_LOW;
    gr_draw_bitmap(window.x, window.y, gr_create_bitmap_over(window.w, window.h, pixels));
}

// The frame is one of our two buffers, and they hold a whole window whatever the movie's size.
void robot_movie_show_frame(const mve_frame& frame) {
    draw_window(frame.pixels.data());
}

// A movie opens on black. After the first time round, that would flash the whole briefing.
void robot_movie_set_palette(std::span<const uint8_t> colors, int first) {
    if (colors.empty())
        return;
    // Looks at no more than the first 255 bytes, which are 85 colours.
    const bool black = std::ranges::all_of(colors.first(std::min<size_t>(colors.size(), 255)),
                                           [](uint8_t c) { return c == 0; });
    // The flag is touched by black palettes alone: the first is uploaded and sets it, later ones
    // are skipped.
    if (!black || !std::exchange(Black_palette_seen, true))
        plat_upload_palette(first, first + static_cast<int>(colors.size()) / 3 - 1, colors);
}

void release() {
    // The library has to let go of the buffers and callbacks before the memory is freed.
    mve_clear_frame_buffers();
    mve_set_show_frame_callback(nullptr);
    mve_set_palette_callback(nullptr);
    Frame_buffers = {};
    movie_handle.reset();
}

}  // namespace

void robot_movie_init_screen() {
    gr_set_mode(Screen_hires ? SM_640x480 : SM_320x200);
    gr_clear_canvas(0);
}

void robot_movie_forget_palettes() {
    Black_palette_seen = false;
}

bool robot_movie_open(std::string_view name) {
    robot_movie_forget_palettes();
    if (args_find("-nomovies"))
        return false;
    movie_handle = movie_open_in_libraries(name, true);
    Movie_start = std::ftell(movie_handle.get());
    Frame_buffers.fill(std::vector<uint8_t>(FRAME_BUFFER_SIZE));
    mve_set_frame_buffers(Frame_buffers[0], Frame_buffers[1]);
    mve_set_show_frame_callback(robot_movie_show_frame);
    if (mve_movie_open(*movie_handle, MVE_CENTERED, MVE_CENTERED) != 0) {
        release();
        return false;
    }
    mve_set_palette_callback(robot_movie_set_palette);
    return true;
}

void robot_movie_step() {
    if (Digi_initialised && mve_movie_step() == MVE_ERR_EOF) {
        std::fseek(movie_handle.get(), Movie_start, SEEK_SET);
        mve_movie_open(*movie_handle, MVE_CENTERED, MVE_CENTERED);
    }
}

// Needs an open movie, since without one the buffers are empty and there is no window to draw
// from.
void robot_movie_close() {
    std::ranges::fill(Frame_buffers[0], 0);
    draw_window(Frame_buffers[0].data());
    mve_movie_close();
    release();
}
