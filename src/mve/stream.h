// The container: a header, then chunks, each a run of opcodes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

enum class MveOpcodeType : uint8_t {
    END_OF_MOVIE = 0,
    END_OF_CHUNK = 1,
    CREATE_TIMER = 2,
    AUDIO_SET_UP = 3,
    VIDEO_SET_UP = 5,
    SHOW_FRAME = 7,
    AUDIO_FRAME = 8,
    AUDIO_SILENCE = 9,
    VIDEO_MODE = 10,
    PALETTE = 12,
    DECODING_MAP = 15,
    VIDEO_DATA = 17,
    REST_IS_PADDING = 255,
};

// Reads the header at the file's position. False when it is not a movie's.
bool mve_read_header(std::FILE& file);

// Into a buffer that is reused. False at the end of the file, or when the chunk is cut short.
bool mve_read_chunk(std::FILE& file, std::vector<uint8_t>& chunk);
