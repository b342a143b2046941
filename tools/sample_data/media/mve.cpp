/*
 * Encodes a film of palette-indexed bitmaps, with optional sound, as an MVE stream, and packs
 * finished movies into one library. The stream is built from the inside out: a helper fills a
 * Writer with one opcode's data, opcode() appends it with its length to a chunk, and
 * finish_chunk() closes the chunk and appends it to the movie. A setup chunk comes first, then one
 * chunk for each frame, then one that ends the movie. Sound runs ahead of the picture, so
 * setup_chunk() and mve_file() have to agree on which sound frame goes where.
 */
#include "sample_data/media/mve.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "sample_data/sounds.h"

namespace sample {
namespace {

enum Opcode {
    OP_END_OF_MOVIE = 0,
    OP_END_OF_CHUNK = 1,
    OP_TIMER = 2,
    OP_AUDIO_SETUP = 3,
    OP_START_AUDIO = 4,
    OP_VIDEO_SETUP = 5,
    OP_SHOW_FRAME = 7,
    OP_AUDIO_FRAME = 8,
    OP_VIDEO_MODE = 10,
    OP_PALETTE = 12,
    OP_DECODING_MAP = 15,
    OP_VIDEO_DATA = 17,
};

// Two of these share a byte of the decoding map, so a code has to fit in 4 bits.
enum BlockCode { BLOCK_AS_BEFORE = 0, BLOCK_FOUR_COLOURS = 9, BLOCK_FILL = 14 };

constexpr int BLOCK = 8;
// A whole division, so sound and picture keep in step only while the sample rate is a multiple of
// 15.
constexpr size_t SAMPLES_PER_FRAME = HIGH_SAMPLE_RATE / FRAMES_PER_SECOND;
// The sound is sent this far ahead of the picture, so that a late frame leaves no gap in it.
constexpr size_t AUDIO_LEAD = 2;

// The length counts the data alone, without the 4 bytes written in front of it.
void opcode(Writer& chunk, Opcode type, const Writer& data = {}) {
    chunk.i16(data.size()).u8(type).u8(0).bytes(data.data());
}

void finish_chunk(Writer& movie, Writer& chunk) {
    opcode(chunk, OP_END_OF_CHUNK);
    // Checked once the closing opcode is in. An opcode's data is shorter than its chunk, so this
    // one test also covers the 16-bit lengths written inside.
    if (chunk.size() > UINT16_MAX)
        throw std::length_error("a movie frame is too large for its chunk");
    movie.i16(chunk.size()).i16(0).bytes(chunk.data());
}

void audio_frame(Writer& chunk, const Samples& sound, size_t frame) {
    // A last stretch shorter than a frame is dropped, and a silent film gets nothing at all.
    if ((frame + 1) * SAMPLES_PER_FRAME > sound.size())
        return;
    Writer data;
    data.i16(frame).i16(1).i16(2 * SAMPLES_PER_FRAME);
    // Samples are expected within -1 to 1, which gives -32767 to 32767.
    for (const float value : std::span(sound).subspan(frame * SAMPLES_PER_FRAME, SAMPLES_PER_FRAME))
        data.i16(static_cast<int>(value * INT16_MAX));
    opcode(chunk, OP_AUDIO_FRAME, data);
}

// How far every palette entry is from this one.
const std::array<uint8_t, 256>& distances_from(uint8_t colour) {
    // Built on the first call and kept, so the returned reference stays valid. The sum of three
    // differences has to fit in a byte: components of up to 63 give at most 189.
    static const auto table = [] {
        const auto& components = palette_components();
        std::vector<std::array<uint8_t, 256>> rows(256);
        for (int a = 0; a < 256; a++) {
            for (int b = 0; b < 256; b++) {
                for (int k = 0; k < 3; k++)
                    rows[a][b] += std::abs(components[3 * a + k] - components[3 * b + k]);
            }
        }
        return rows;
    }();
    return table[colour];
}

// Each next colour is the one that those before it serve worst. They come out sorted and distinct.
std::array<uint8_t, 4> choose_colours(std::span<const uint8_t> pixels) {
    std::array<uint8_t, 4> chosen{pixels[pixels.size() / 2]};
    std::array<int, BLOCK * BLOCK> error{};
    // Only the newest colour can lower an error, so a running minimum is enough. The errors start
    // at the maximum so that the first colour sets them all.
    std::fill_n(error.begin(), pixels.size(), INT32_MAX);
    for (auto next = chosen.begin() + 1; next != chosen.end(); ++next) {
        const auto& distances = distances_from(next[-1]);
        for (size_t i = 0; i < pixels.size(); i++)
            error[i] = std::min<int>(error[i], distances[pixels[i]]);
        *next =
            pixels[std::max_element(error.begin(), error.begin() + pixels.size()) - error.begin()];
        // With fewer than four colours in the block the errors all fall to 0 and the first pixel
        // is picked again, so it moves up to a free entry. If the first and middle pixels are 10
        // and the others 20, the choices are 10, 20, 11 and 12. Two equal colours at the end could
        // not carry the cell size by their order.
        while (std::find(chosen.begin(), next, *next) != next)
            ++*next;
    }
    std::ranges::sort(chosen);
    return chosen;
}

// The order of the last two colours tells the player whether the cells are 1 or 2 pixels across.
void four_colour_block(Writer& data, std::span<const uint8_t> pixels, bool doubled) {
    std::array<uint8_t, 4> colours = choose_colours(pixels);
    // Swapped before the search below, because the indices refer to the colours in the order
    // written.
    if (doubled)
        std::swap(colours[2], colours[3]);
    data.bytes(colours);
    // Four pixels a byte, the leftmost in the lowest bits: indices 1, 0, 3, 2 give 1 + 0 + 48 +
    // 128 = 177. A block of 64 pixels takes 4 + 16 bytes, one of 16 takes 4 + 4.
    for (size_t first = 0; first < pixels.size(); first += 4) {
        int64_t bits = 0;
        for (size_t i = 0; i < 4; i++) {
            const auto& distances = distances_from(pixels[first + i]);
            const auto distance = [&](uint8_t colour) { return distances[colour]; };
            bits |= (std::ranges::min_element(colours, {}, distance) - colours.begin()) << (2 * i);
        }
        data.u8(bits);
    }
}

void cut_block(Bytes& block, const Bitmap& frame, int x, int y, int size) {
    block.clear();
    for (int row = y; row < y + size; row++) {
        const auto start = frame.pixels.begin() + row * frame.width + x;
        block.insert(block.end(), start, start + size);
    }
}

void video_frame(Writer& chunk, const Bitmap& frame, const Bitmap* previous, bool doubled) {
    const int size = doubled ? BLOCK / 2 : BLOCK;
    Writer data;
    data.fill(12).i16(previous != nullptr);  // swap the buffers first
    Bytes codes;
    Bytes block;
    Bytes before;
    for (int y = 0; y < frame.height; y += size) {
        for (int x = 0; x < frame.width; x += size) {
            cut_block(block, frame, x, y, size);
            if (previous)
                cut_block(before, *previous, x, y, size);
            // On the first frame `before` stays empty and matches no block. Later on, equal pixels
            // would be encoded to equal bytes, so keeping the player's copy changes nothing.
            if (block == before) {
                codes.push_back(BLOCK_AS_BEFORE);
            } else if (std::ranges::count(block, block[0]) == std::ssize(block)) {
                codes.push_back(BLOCK_FILL);
                data.u8(block[0]);
            } else {
                codes.push_back(BLOCK_FOUR_COLOURS);
                four_colour_block(data, block, doubled);
            }
        }
    }
    Writer map;
    // The first code of a pair goes into the low half: a fill followed by four colours gives 14 +
    // 9 * 16 = 158. Reading codes[i + 1] needs an even number of blocks, hence the rule on the
    // frames' width.
    for (size_t i = 0; i < codes.size(); i += 2)
        map.u8(codes[i] | codes[i + 1] << 4);
    opcode(chunk, OP_DECODING_MAP, map);
    opcode(chunk, OP_VIDEO_DATA, data);
}

void setup_chunk(Writer& movie, const Film& film, bool doubled) {
    constexpr int MONO_16_BIT = 2;
    constexpr int MOVIE_COLOURS = 254;  // from entry 1 on
    const int size = doubled ? BLOCK / 2 : BLOCK;
    Writer chunk;
    opcode(chunk, OP_TIMER, Writer().i32(1'000'000 / FRAMES_PER_SECOND).i16(1));
    opcode(chunk, OP_VIDEO_MODE, Writer().i16(doubled ? 640 : 320).i16(doubled ? 480 : 200).i16(0));
    // The first frame sets the size for the whole film, so a film needs at least one.
    opcode(chunk, OP_VIDEO_SETUP,
           Writer().i16(film.frames[0].width / size).i16(film.frames[0].height / size));
    // Skips the three components of entry 0 and stops short of entry 255.
    const auto colours = std::span(palette_components()).subspan(3, 3 * MOVIE_COLOURS);
    opcode(chunk, OP_PALETTE, Writer().i16(1).i16(MOVIE_COLOURS).bytes(colours));
    if (!film.sound.empty()) {
        opcode(chunk, OP_AUDIO_SETUP,
               Writer().i16(0).i16(MONO_16_BIT).i16(HIGH_SAMPLE_RATE).i16(0));
        // Sound frames 0 and 1 go out before playing starts; the chunk of picture 0 then brings
        // sound frame 2.
        for (size_t frame = 0; frame < AUDIO_LEAD; frame++)
            audio_frame(chunk, film.sound, frame);
        opcode(chunk, OP_START_AUDIO);
    }
    finish_chunk(movie, chunk);
}

}  // namespace

Bytes mve_file(const Film& film, bool doubled) {
    Writer movie;
    movie.text("Quorvanta MVE File").u8(0x1a).u8(0).i16(26).i16(0x0100).i16(0x1133);
    setup_chunk(movie, film, doubled);
    for (size_t i = 0; i < film.frames.size(); i++) {
        Writer chunk;
        audio_frame(chunk, film.sound, i + AUDIO_LEAD);
        video_frame(chunk, film.frames[i], i > 0 ? &film.frames[i - 1] : nullptr, doubled);
        opcode(chunk, OP_SHOW_FRAME);
        finish_chunk(movie, chunk);
    }
    Writer last;
    opcode(last, OP_END_OF_MOVIE);
    finish_chunk(movie, last);
    return movie.data();
}

Bytes movie_library(std::span<const File> movies) {
    Writer out;
    out.text("KMVL").i32(movies.size());
    // The directory gives sizes but no offsets. A reader has to add up the sizes before a movie to
    // find it, so both loops must keep the same order.
    for (const File& movie : movies)
        out.padded(movie.name, 12).u8(0).i32(movie.data.size());
    for (const File& movie : movies)
        out.bytes(movie.data);
    return out.data();
}

}  // namespace sample
