/*
 * Decodes Ogg Vorbis music from memory into interleaved stereo, either whole or piece by piece.
 * Both ways check the header pages first and only then hand the bytes to stb_vorbis.
 * ogg_decode_whole collects float samples until the data ends; ogg_open wraps the decoder in an
 * object that gives 16-bit samples on demand. That decoder reads from the caller's bytes without
 * copying them, so they must outlive it.
 */
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "misc/bytes.h"
#include "platform/music/ogg.h"

namespace {

constexpr int STEREO = 2;
constexpr int HEADER_PACKETS = 3;
constexpr int FULL_SEGMENT = 255;  // a shorter one ends its packet
constexpr size_t PAGE_CHECKSUM_FIELD = 22;
constexpr uint32_t CHECKSUM_POLYNOMIAL = 0x04C11DB7;

using Vorbis = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The library takes lengths as int, so a longer file is cut at INT_MAX instead of turning
// negative.
int length_of(std::span<const uint8_t> data) {
    return static_cast<int>(std::min<size_t>(data.size(), INT_MAX));
}

uint32_t page_checksum(std::span<const uint8_t> page) {
    uint32_t sum = 0;
    for (size_t i = 0; i < page.size(); i++) {
        const bool is_checksum = i >= PAGE_CHECKSUM_FIELD && i < PAGE_CHECKSUM_FIELD + 4;
        // The stored checksum was worked out with its own four bytes as zero, so they count as
        // zero here too.
        sum ^= is_checksum ? 0 : uint32_t{page[i]} << 24;
        // Shifts out the top bit and folds in the polynomial when it was set. A lone byte 0x01
        // starts as 0x01000000, is 0x80000000 after seven steps, and the eighth leaves 0x04C11DB7.
        for (int bit = 0; bit < 8; bit++)
            sum = sum << 1 ^ (sum >> 31 ? CHECKSUM_POLYNOMIAL : 0);
    }
    return sum;
}

// The library does not look at checksums, and crashes on an empty file or a damaged comment count.
bool headers_are_intact(std::span<const uint8_t> file) {
    ByteReader in(file);
    // Counts finished packets, not pages, because a page can hold several and a packet can run
    // over several pages.
    for (int packets = 0; packets < HEADER_PACKETS;) {
        const size_t start = in.position();
        uint32_t checksum = 0;
        in.pad(PAGE_CHECKSUM_FIELD);
        in.u32(checksum);
        for (const uint8_t segment_length : in.take(stream_read_u8(in))) {
            in.take(segment_length);
            // A 600-byte packet has segments of 255, 255 and 90 and counts once, at the 90. One of
            // exactly 255 bytes ends with an extra segment of 0.
            packets += segment_length < FULL_SEGMENT;
        }
        // ok() comes first, so a failed read ends the check before a checksum is worked out.
        if (!in.ok() || page_checksum(file.subspan(start, in.position() - start)) != checksum)
            return false;
    }
    return true;
}

class StbOggDecoder final : public OggDecoder {
public:
    explicit StbOggDecoder(Vorbis vorbis) : vorbis_(std::move(vorbis)) {}

    int rate() const override {
        return static_cast<int>(stb_vorbis_get_info(vorbis_.get()).sample_rate);
    }

    std::span<const int16_t> decode(std::span<int16_t> room) override {
        // The library wants the room in samples but answers in frames: room for 1024 samples takes
        // up to 512 frames. At the end of the song the result is empty.
        const int frames = stb_vorbis_get_samples_short_interleaved(
            vorbis_.get(), STEREO, room.data(), static_cast<int>(room.size()));
        return room.first(frames * STEREO);
    }

private:
    Vorbis vorbis_;
};

}  // namespace

std::optional<DecodedSong> ogg_decode_whole(std::span<const uint8_t> file) {
    if (!headers_are_intact(file))
        return std::nullopt;
    int used = 0;
    int error = 0;
    const Vorbis vorbis(
        stb_vorbis_open_pushdata(file.data(), length_of(file), &used, &error, nullptr),
        stb_vorbis_close);
    if (!vorbis)
        return std::nullopt;

    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    // A mono file has its one channel written to both sides.
    const int right = info.channels > 1 ? 1 : 0;
    DecodedSong song{.rate = static_cast<int>(info.sample_rate)};
    // The first step skips the header bytes the open call consumed, each later one the bytes of
    // the last frame.
    for (file = file.subspan(used); !file.empty(); file = file.subspan(used)) {
        float** channels = nullptr;
        int frames = 0;
        used = stb_vorbis_decode_frame_pushdata(vorbis.get(), file.data(), length_of(file), nullptr,
                                                &channels, &frames);
        // Zero asks for more data, and there is none, since each call gets all that remains. What
        // was decoded so far is kept.
        if (used <= 0 || used > length_of(file))
            break;
        for (int i = 0; i < frames; i++) {
            song.samples.push_back(channels[0][i]);
            song.samples.push_back(channels[right][i]);
        }
    }
    return song;
}

std::unique_ptr<OggDecoder> ogg_open(std::span<const uint8_t> file) {
    if (!headers_are_intact(file))
        return nullptr;
    Vorbis vorbis(stb_vorbis_open_memory(file.data(), length_of(file), nullptr, nullptr),
                  stb_vorbis_close);
    return vorbis ? std::make_unique<StbOggDecoder>(std::move(vorbis)) : nullptr;
}
