// The player of MVE movies. One movie is open at a time, on the main thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

constexpr int MVE_ERR_EOF = 1;
constexpr int MVE_CENTERED = -1;  // as either coordinate of a movie

// A whole 8-bit frame. Its size and place come from the file: it may not fit the screen.
struct mve_frame {
    std::span<uint8_t> pixels;  // width x height, rows back to back
    int width;
    int height;
    int x;
    int y;
};

using mve_show_frame_callback = void (*)(const mve_frame& frame);

// `colors` holds 6-bit red, green and blue for the entries from `first` on, all below 256. It may
// be empty.
using mve_palette_callback = void (*)(std::span<const uint8_t> colors, int first);

// Plays the movie that starts at the file's position; the file stays the caller's and must stay
// open until `mve_movie_close`. 0 on success, 1 when it is no movie.
//
// To loop a movie, seek back to its start and open it again without closing it.
int mve_movie_open(std::FILE& file, int x, int y);
void mve_movie_close();

// Decodes the next frame, hands it over and waits until it is due. 0 while the movie goes on;
// MVE_ERR_EOF at its end, or where it is damaged.
int mve_movie_step();

// The next step takes sound and timing up again.
void mve_movie_pause_audio();

// Has the next movie decoded into the caller's two buffers, the first being the current one. A
// movie whose frames do not fit them ends at once.
void mve_set_frame_buffers(std::span<uint8_t> current, std::span<uint8_t> previous);
void mve_clear_frame_buffers();

// Without callbacks (null) frames are drawn on the current canvas, in the movie's own palette.
// True-colour frames are decoded but never shown.
void mve_set_show_frame_callback(mve_show_frame_callback callback);
void mve_set_palette_callback(mve_palette_callback callback);
