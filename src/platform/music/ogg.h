// Decoding of Ogg Vorbis files that are in memory. All samples are interleaved stereo.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct DecodedSong {
    int rate = 0;
    std::vector<float> samples;
};

// Nothing when it is no Ogg Vorbis file; one that is cut short gives what it has.
std::optional<DecodedSong> ogg_decode_whole(std::span<const uint8_t> file);

class OggDecoder {
public:
    virtual ~OggDecoder() = default;

    virtual int rate() const = 0;

    // Gives the part of `room` that was filled, which is empty at the end.
    virtual std::span<const int16_t> decode(std::span<int16_t> room) = 0;
};

// Null when it is no Ogg Vorbis file. The bytes must outlive the decoder.
std::unique_ptr<OggDecoder> ogg_open(std::span<const uint8_t> file);
