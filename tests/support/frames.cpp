/*
 * Plays the display device in memory and answers the test's questions about it. The game's calls
 * leave the frame size, target rectangle and palette in file-level state; device_present joins the
 * current size and palette to the pixels it is given, keeps the result as the last frame and then
 * runs the hook. That state lasts for the whole process, so a test that follows another finds what
 * it left behind.
 */
#include "support/frames.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "misc/error.h"
#include "platform/port_config.h"
#include "support/hook.h"
#include "support/test_files.h"

namespace {

bool Window_is_open = false;
bool Display_is_missing = false;
plat_size Frame_size;
plat_rect Target;
packed_palette Palette;
test::Frame Last_frame;
int Frames_presented = 0;
test::Hook<> Present_hook;

plat_size configured_size() {
    return plat_config.Fullscreen ? test::DESKTOP_SIZE
                                  : plat_size{plat_config.WindowWidth, plat_config.WindowHeight};
}

}  // namespace

namespace test {

uint64_t Frame::hash() const {
    constexpr uint64_t FNV_BASIS = 0xCBF29CE484222325;
    constexpr uint64_t FNV_PRIME = 0x100000001B3;
    // Palette entries are mixed in, not indices, so frames with different indices but equal
    // entries hash alike. The size takes no part.
    uint64_t sum = FNV_BASIS;
    for (const uint8_t index : pixels)
        sum = (sum ^ palette[index]) * FNV_PRIME;
    return sum;
}

int Frame::count_colors() const {
    std::set<uint32_t> colors;
    // Each index reaches the set only once, however many pixels use it; two indices with the same
    // palette entry still count as one colour.
    std::array<bool, 256> seen{};
    for (const uint8_t index : pixels) {
        if (!std::exchange(seen[index], true))
            colors.insert(palette[index]);
    }
    return static_cast<int>(colors.size());
}

plat_rect Frame::bounds(plat_rect area, const std::function<bool(int x, int y)>& counts) const {
    // The box starts inside out so that the first hit sets all four edges. In an area with x 0 and
    // w 4, a single hit at x 2 gives width 1, while no hit leaves left 4 and right -1, a width of
    // -4.
    int left = area.x + area.w, right = area.x - 1, top = area.y + area.h, bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.h; y++) {
        for (int x = area.x; x < area.x + area.w; x++) {
            if (!counts(x, y))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

void Frame::save(const std::string& path) const {
    std::string picture =
        "P6\n" + std::to_string(size.w) + " " + std::to_string(size.h) + "\n255\n";
    for (const uint8_t index : pixels) {
        // PPM wants red first: 0x112233 is written as the bytes 11, 22, 33, and the cast drops the
        // higher bits.
        for (const int shift : {16, 8, 0})
            picture += static_cast<char>(palette[index] >> shift);
    }
    write_file(path, picture);
}

const Frame& last_frame() {
    return Last_frame;
}

int frames_presented() {
    return Frames_presented;
}

Frame current_frame() {
    const uint8_t* const pixels = gr_framebuffer.data();
    return {Frame_size, {pixels, pixels + Frame_size.w * Frame_size.h}, Palette};
}

void remove_display() {
    Display_is_missing = true;
}

bool window_is_open() {
    return Window_is_open;
}

plat_rect present_target() {
    return Target;
}

void on_present(std::function<void()> hook) {
    Present_hook.set(std::move(hook));
}

}  // namespace test

void device_startup() {
    if (Display_is_missing)
        fatal_error("There is no display for the game's window.");
}

void device_shutdown() {}

plat_size device_open_window() {
    Window_is_open = true;
    return configured_size();
}

void device_close_window() {
    Window_is_open = false;
}

void device_reset_window_size() {}

plat_size device_apply_fullscreen() {
    return configured_size();
}

void device_resize_frame(plat_size frame, plat_rect target) {
    Frame_size = frame;
    Target = target;
}

void device_set_palette(const packed_palette& palette) {
    Palette = palette;
}

void device_present(std::span<const uint8_t> pixels) {
    Last_frame.size = Frame_size;
    Last_frame.pixels.assign(pixels.data(), pixels.data() + pixels.size());
    Last_frame.palette = Palette;
    ++Frames_presented;
    // The hook comes last, so last_frame() and frames_presented() already include this frame when
    // it asks.
    Present_hook.run();
}
