// The window of a test: it keeps the frame that was presented last.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace test {

constexpr plat_size DESKTOP_SIZE = {1920, 1080};

struct Frame {
    plat_size size;
    std::vector<uint8_t> pixels;
    packed_palette palette{};

    uint8_t index_at(int x, int y) const { return pixels.at(y * size.w + x); }
    uint32_t color_at(int x, int y) const { return palette[index_at(x, y)] & 0xFFFFFF; }  // RRGGBB

    // Of the colours that are seen.
    uint64_t hash() const;
    int count_colors() const;

    // As a PPM picture.
    void save(const std::string& path) const;

    // Around the pixels of the area where `counts` holds; not as wide as a pixel when there are
    // none.
    plat_rect bounds(plat_rect area, const std::function<bool(int x, int y)>& counts) const;
};

const Frame& last_frame();
int frames_presented();

// What plat_show_frame would present now.
Frame current_frame();

bool window_is_open();
plat_rect present_target();

// As on a machine with no display: the platform cannot start.
void remove_display();

// Runs after every present. An empty function removes the hook.
void on_present(std::function<void()> hook);

}  // namespace test
