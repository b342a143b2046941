/*
 * Turns a movie's audio opcodes into samples for the platform's movie audio. The set-up opcode
 * opens the output once and fixes the sample format. Sound and silence then share one header check
 * and one buffer for what has to be built, and are queued; before set-up they are passed over. The
 * output is closed with the object if it was opened.
 */
#include "mve/sound.h"

#include <array>

#include "platform/audio_movie.h"

namespace {

constexpr int SOUND_STEREO = 1;
constexpr int SOUND_16_BIT = 2;
constexpr int SOUND_COMPRESSED = 4;  // from version 1 of the opcode on
constexpr int FIRST_STREAM = 1;      // in a frame's mask of the languages it belongs to

// The last eight stand for steps beyond 32767, which come to the same in 16 bits.
// clang-format off
constexpr std::array<int, 128> RISING_DELTAS = {
         0,      1,      2,      3,      4,      5,      6,      7,
         8,      9,     10,     11,     12,     13,     14,     15,
        16,     17,     18,     19,     20,     21,     22,     23,
        24,     25,     26,     27,     28,     29,     30,     31,
        32,     33,     34,     35,     36,     37,     38,     39,
        40,     41,     42,     43,     47,     51,     56,     61,
        66,     72,     79,     86,     94,    102,    112,    122,
       133,    145,    158,    173,    189,    206,    225,    245,
       267,    292,    318,    348,    379,    414,    452,    493,
       538,    587,    640,    699,    763,    832,    908,    991,
      1081,   1180,   1288,   1405,   1534,   1673,   1826,   1993,
      2175,   2373,   2590,   2826,   3084,   3365,   3672,   4008,
      4373,   4772,   5208,   5683,   6202,   6767,   7385,   8059,
      8794,   9597,  10472,  11428,  12471,  13609,  14851,  16206,
     17685,  19298,  21060,  22981,  25078,  27367,  29864,  32589,
    -29973, -26728, -23186, -19322, -15105, -10503,  -5481,     -1,
};
// clang-format on

constexpr int delta_of(uint8_t code) {
    if (code < 128)
        return RISING_DELTAS[code];
    // Codes above 128 mirror the table: 255 gives -1 and 213 gives -43. 128 would look one past
    // the table's end, so it has a value of its own.
    return code == 128 ? 1 : -RISING_DELTAS[256 - code];
}

void append_sample(std::vector<uint8_t>& out, int sample) {
    // The low 16 bits, low byte first: -2 becomes FE FF.
    out.push_back(static_cast<uint8_t>(sample));
    out.push_back(static_cast<uint8_t>(sample >> 8));
}

}  // namespace

void mve_audio_decompress(std::span<const int16_t, 2> start, std::span<const uint8_t> deltas,
                          std::vector<uint8_t>& out) {
    std::array<int, 2> predictors = {start[0], start[1]};
    for (const int sample : predictors)
        append_sample(out, sample);
    for (size_t i = 0; i < deltas.size(); i++) {
        // The sums may pass 16 bits, and wrap when their bytes are written. A movie frame has at
        // most 32767 deltas, shared by two predictors, so an int holds them.
        predictors[i % 2] += delta_of(deltas[i]);
        append_sample(out, predictors[i % 2]);
    }
}

MveSound::~MveSound() {
    if (ready_)
        plat_movie_audio_close();
}

// Once a movie: one that loops comes by here every time round.
void MveSound::set_up(ByteReader& in, int version) {
    if (ready_)
        return;
    in.pad(2);
    const int flags = stream_read_u16(in);
    const int rate = stream_read_u16(in);
    if (!in.ok())
        return;

    const bool wide = flags & SOUND_16_BIT;
    compressed_ = version >= 1 && (flags & SOUND_COMPRESSED);
    // Unsigned samples rest at their middle, signed ones at zero.
    silence_ = wide ? 0 : 0x80;
    plat_movie_audio_open(wide ? MovieSampleWidth::SIGNED_16 : MovieSampleWidth::UNSIGNED_8, rate,
                          flags & SOUND_STEREO);
    // Set last, as it tells the destructor that there is an output to close.
    ready_ = true;
}

void MveSound::play_frame(ByteReader& in) {
    const std::optional<size_t> length = read_frame_header(in);
    if (!length)
        return;

    std::span<const uint8_t> samples;
    if (compressed_) {
        const std::array<int16_t, 2> start = {stream_read_s16(in), stream_read_s16(in)};
        decoded_.clear();
        // The length counts decoded bytes, and a delta of one byte yields two of them.
        mve_audio_decompress(start, in.take(*length / 2), decoded_);
        samples = decoded_;
    } else {
        samples = in.take(*length);
    }
    // A frame that is cut short is not queued, and its failed reader ends the movie.
    if (in.ok())
        plat_movie_audio_queue(samples);
}

void MveSound::play_silence(ByteReader& in) {
    if (const std::optional<size_t> length = read_frame_header(in)) {
        decoded_.assign(*length, silence_);
        plat_movie_audio_queue(decoded_);
    }
}

void MveSound::pause() {
    plat_movie_audio_pause();
    paused_ = true;
}

void MveSound::resume_if_paused() {
    // The player asks at every step, so the flag limits resuming to the first one after a pause.
    if (paused_)
        plat_movie_audio_resume();
    paused_ = false;
}

std::optional<size_t> MveSound::read_frame_header(ByteReader& in) const {
    if (!ready_)
        return std::nullopt;
    in.pad(2);  // the sequence number
    const int streams = stream_read_u16(in);
    const size_t length = stream_read_u16(in);
    // Sound for other languages is passed over without failing the reader, so the movie goes on.
    if (!in.ok() || !(streams & FIRST_STREAM))
        return std::nullopt;
    return length;
}
