// Capitals five pixels high, drawn by hand: strokes cannot be made legible at this size.
#pragma once

#include <cstdint>
#include <string_view>

namespace sample {

struct BlockLetter {
    static constexpr int HEIGHT = 5;

    std::string_view rows;  // separated by blanks; '#' is ink

    int width() const { return static_cast<int>(rows.size()) / HEIGHT; }
    bool inked(int x, int y) const { return rows[y * (width() + 1) + x] == '#'; }
};

// Small letters give capitals, and a code without a letter gives a blank.
BlockLetter block_letter(uint8_t code);

}  // namespace sample
