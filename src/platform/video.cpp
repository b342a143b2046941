/*
 * Stands between the game's 8-bit framebuffer and the device layer, and keeps the window size, the
 * frame size and the packed palette. Setting a mode stores its period, uploads the palette and
 * fits the frame into the window; plat_show_frame then presents as many framebuffer bytes as that
 * frame has pixels. When the window changes, the current frame is fitted again. Until a mode or a
 * target is set the frame is empty.
 */
#include "platform/video.h"

#include <algorithm>
#include <cstring>

#include "misc/error.h"
#include "platform/device.h"
#include "platform/port_config.h"

namespace {

struct screen_mode {
    int number;
    plat_size size;
    int period_us = FRAME_PERIOD_60HZ_US;
};

constexpr auto SCREEN_MODES = std::to_array<screen_mode>({
    {SM_320x200, {320, 200}, FRAME_PERIOD_70HZ_US},
    {1, {320, 200}, FRAME_PERIOD_70HZ_US},
    {SM_320x240, {320, 240}, FRAME_PERIOD_70HZ_US},
    {3, {360, 200}, FRAME_PERIOD_70HZ_US},
    {4, {360, 240}},
    {5, {376, 282}},
    {SM_320x400, {320, 400}},
    {7, {320, 480}},
    {8, {360, 400}},
    {9, {360, 480}},
    {11, {376, 308}},
    {12, {376, 564}},
    {SM_640x400, {640, 400}},
    {SM_640x480, {640, 480}},
    {SM_800x600, {800, 600}},
    {SM_1024x768, {1024, 768}},
    {SM_320x100, {320, 100}},
    {SM_160x100, {160, 100}},
    {SM_1280x1024, {1280, 1024}},
});

constexpr int MAX_COMPONENT = 63;
constexpr std::array COMPONENT_SHIFTS = {16, 8, 0};  // of red, green and blue in a packed colour
constexpr uint32_t OPAQUE_BLACK = 0xFF000000;

plat_size Window_size;
plat_size Frame_size;
packed_palette Palette;

// Every mode is shown at 4:3, in the middle of the window.
plat_rect present_target(plat_size window, int frame_width) {
    // A 1920 x 1080 window gives min(1920, 1440) = 1440, so the picture is 1440 x 1080 at x = 240.
    // With FIT_INTEGER a frame 640 wide reduces that to 1280 x 960 at (320, 60).
    int width = static_cast<int>(std::min<int64_t>(window.w, int64_t{window.h} * 4 / 3));
    // A picture narrower than the frame is left alone, since taking off the remainder would make
    // its width 0.
    if (plat_config.FitMode == FIT_INTEGER && width >= frame_width)
        width -= width % frame_width;
    const int height = static_cast<int>(int64_t{width} * 3 / 4);
    return {(window.w - width) / 2, (window.h - height) / 2, width, height};
}

// Stretches 0..63 to 0..255, rounding down: 32 becomes 8160 / 63 = 129. The cast to 8 bits keeps a
// component above 63 from spilling into its neighbour.
uint32_t pack_color(std::span<const uint8_t> rgb) {
    uint32_t color = OPAQUE_BLACK;
    for (size_t i = 0; i < COMPONENT_SHIFTS.size(); ++i)
        color |= static_cast<uint8_t>(rgb[i] * 255 / MAX_COMPONENT) << COMPONENT_SHIFTS[i];
    return color;
}

}  // namespace

int plat_open_window() {
    Window_size = device_open_window();
    return 0;
}

void plat_close_window() {
    device_close_window();
}

plat_size plat_window_size() {
    return Window_size;
}

void plat_apply_fullscreen() {
    Window_size = device_apply_fullscreen();
    // Before the first mode there is no frame to fit, and a frame width of 0 would be a divisor in
    // present_target.
    if (Frame_size != plat_size{})
        plat_setup_present_target(Frame_size.w, Frame_size.h);
}

void plat_reset_window() {
    device_reset_window_size();
    plat_apply_fullscreen();
}

int plat_validate_gr_mode(int mode) {
    const bool supported = (mode >= SM_320x200 && mode <= SM_1024x768) || mode == SM_320x100 ||
                           mode == SM_160x100 || mode == SM_1280x1024;
    return supported ? 0 : GR_MODE_UNSUPPORTED;
}

void plat_set_gr_mode(int mode, std::span<const uint8_t> game_palette) {
    const auto found = std::ranges::find(SCREEN_MODES, mode, &screen_mode::number);
    if (found == SCREEN_MODES.end())
        fatal_error("plat_set_gr_mode: bad mode %d\n", mode);
    Frame_period_us = found->period_us;
    plat_upload_palette(0, 255, game_palette);
    plat_setup_present_target(found->size.w, found->size.h);
}

void plat_setup_present_target(int w, int h) {
    Frame_size = {w, h};
    device_resize_frame(Frame_size, present_target(Window_size, w));
}

void plat_show_frame() {
    device_present(std::span(gr_framebuffer).first(size_t{1} * Frame_size.w * Frame_size.h));
}

// An empty span may hold a null pointer, which memmove must not get even for 0 bytes. Pixels
// beyond the framebuffer's size are cut off.
void plat_copy_canvas_to_framebuffer(std::span<const uint8_t> pixels) {
    // The canvas often lies in the framebuffer itself.
    if (!pixels.empty())
        std::memmove(gr_framebuffer.data(), pixels.data(),
                     std::min(pixels.size(), gr_framebuffer.size()));
}

void plat_upload_palette(int first, int last, std::span<const uint8_t> rgb) {
    if (first < 0)
        return;
    last = std::min(last, static_cast<int>(Palette.size()) - 1);
    // Stops at the end of either the range or the data, so a short `rgb` leaves the remaining
    // entries as they were.
    for (int entry = first; entry <= last && rgb.size() >= 3; ++entry, rgb = rgb.subspan(3))
        Palette[entry] = pack_color(rgb);
    device_set_palette(Palette);
}

void plat_upload_black_palette() {
    // The value-initialized palette is all zeros, which pack_color turns into opaque black.
    plat_upload_palette(0, 255, plat_palette{});
}

// Works back from the packed colours, rounding down again: 63 returns as 63, but 32, held as 129,
// returns as 31.
plat_palette plat_get_palette() {
    plat_palette rgb;
    auto component = rgb.begin();
    for (const uint32_t color : Palette) {
        for (const int shift : COMPONENT_SHIFTS)
            *component++ = static_cast<uint8_t>((color >> shift & 0xFF) * MAX_COMPONENT / 255);
    }
    return rgb;
}
