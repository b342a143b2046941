// A movie's sound track, from its opcodes to the platform's movie audio.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "misc/bytes.h"

// Appends two starting samples and one more for each delta, as little-endian 16-bit values.
// Samples alternate between two predictors.
void mve_audio_decompress(std::span<const int16_t, 2> start, std::span<const uint8_t> deltas,
                          std::vector<uint8_t>& out);

// An opcode that is damaged fails the reader it came in.
class MveSound {
public:
    MveSound() = default;
    MveSound(const MveSound&) = delete;
    MveSound& operator=(const MveSound&) = delete;
    ~MveSound();

    void set_up(ByteReader& in, int version);
    void play_frame(ByteReader& in);
    void play_silence(ByteReader& in);

    void pause();
    void resume_if_paused();

private:
    // The length of the frame's decoded sound in bytes; nothing when it is not to be played.
    std::optional<size_t> read_frame_header(ByteReader& in) const;

    bool ready_ = false;
    bool compressed_ = false;
    bool paused_ = false;
    uint8_t silence_ = 0;
    std::vector<uint8_t> decoded_;
};
