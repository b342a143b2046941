// The frame decoders. A frame is coded in blocks of 8 x 8 pixels: the decoding map gives each a
// four-bit code, and the video data holds the bytes that the codes need.
#pragma once

#include <cstdint>
#include <span>

constexpr int MVE_BLOCK_SIZE = 8;

// Each holds width x height pixels; those of 16 bits are little-endian.
struct mve_frame_buffers {
    std::span<uint8_t> current;
    std::span<uint8_t> previous;
    int width = 0;  // in pixels, whole blocks
    int height = 0;
};

// Neither trusts map or data: a short map ends the frame, short data reads as zeros, and a copy
// from outside a buffer is taken from its nearer end.
void mve_decode_frame8(const mve_frame_buffers& frame, std::span<const uint8_t> map,
                       std::span<const uint8_t> data);
void mve_decode_frame16(const mve_frame_buffers& frame, std::span<const uint8_t> map,
                        std::span<const uint8_t> data);
