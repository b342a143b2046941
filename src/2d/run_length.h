// The run-length coding that RLE bitmaps and PCX pictures share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A byte below `run_code` is one pixel. From there up, the remaining low bits count the repeats of
// the byte that follows.
inline void append_runs(std::vector<uint8_t>& out, std::span<const uint8_t> pixels,
                        uint8_t run_code) {
    const size_t longest_run = 0xFF - run_code;
    while (!pixels.empty()) {
        const uint8_t color = pixels.front();
        size_t count = 1;
        while (count < longest_run && count < pixels.size() && pixels[count] == color)
            count++;
        if (count > 1 || color >= run_code)
            out.push_back(static_cast<uint8_t>(run_code | count));
        out.push_back(color);
        pixels = pixels.subspan(count);
    }
}
