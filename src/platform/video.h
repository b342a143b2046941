// The game window, and the 8-bit frame and palette that are shown in it. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Screen modes, of those that have a use.
constexpr int SM_CURRENT = -1;  // for gr_set_mode: keep the mode
constexpr int SM_320x200 = 0;
constexpr int SM_320x240 = 2;
constexpr int SM_320x400 = 6;
constexpr int SM_640x400 = 13;
constexpr int SM_640x480 = 14;
constexpr int SM_800x600 = 15;
constexpr int SM_1024x768 = 16;
constexpr int SM_320x100 = 19;
constexpr int SM_160x100 = 21;
constexpr int SM_1280x1024 = 23;

constexpr int GR_MODE_UNSUPPORTED = 11;

// The emulated vertical retrace, at 70 and at 60 Hz.
constexpr int FRAME_PERIOD_70HZ_US = 14286;
constexpr int FRAME_PERIOD_60HZ_US = 16667;

// Of the current screen mode.
inline int Frame_period_us = FRAME_PERIOD_70HZ_US;

// The frame that is presented: palette indices, rows packed at the mode's width. There is room for
// two pages of the largest mode.
inline std::array<uint8_t, size_t{1280} * 1024 * 2> gr_framebuffer;

// Red, green and blue of 256 colours, 6 bits each.
using plat_palette = std::array<uint8_t, 768>;

struct plat_size {
    int w = 0;
    int h = 0;
    bool operator==(const plat_size&) const = default;
};

struct plat_rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const plat_rect&) const = default;
};

// Each game has its own.
extern const char* const WINDOW_TITLE;

// A failure is fatal, so the answer is 0.
int plat_open_window();
void plat_close_window();
plat_size plat_window_size();

// Follow a change of the port settings: the fullscreen switch alone, or the window's size too.
void plat_apply_fullscreen();
void plat_reset_window();

// 0, or GR_MODE_UNSUPPORTED.
int plat_validate_gr_mode(int mode);
// Sets the frame's size and period and uploads the game's palette. An unknown mode is fatal.
void plat_set_gr_mode(int mode, std::span<const uint8_t> game_palette);
// Fits a frame of that size into the window.
void plat_setup_present_target(int w, int h);

void plat_show_frame();
// Copies the w x h pixels of a canvas to the start of the framebuffer. The caller leaves out
// canvases that are not of type BM_SVGA.
void plat_copy_canvas_to_framebuffer(std::span<const uint8_t> pixels);

// `rgb` starts with entry `first`. The change shows at the next plat_show_frame.
void plat_upload_palette(int first, int last, std::span<const uint8_t> rgb);
void plat_upload_black_palette();
plat_palette plat_get_palette();
