/*
 * Checks that a file begins with the movie header, and reads chunks one at a time into the
 * caller's buffer.
 */
#include "mve/stream.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "misc/bytes.h"

namespace {

using namespace std::string_view_literals;

// The suffix keeps the final NUL in the length: 20 bytes, which three 16-bit fields bring to 26.
constexpr std::string_view SIGNATURE = "Quorvanta MVE File\x1A\0"sv;
constexpr int HEADER_SIZE = 26;
constexpr int FORMAT_VERSION = 0x0100;
constexpr int FORMAT_ID = 0x1133;

bool read_exactly(std::FILE& file, std::span<uint8_t> block) {
    // fread returns 0 for a size of 0, so an empty chunk needs its own answer.
    return block.empty() || std::fread(block.data(), block.size(), 1, &file) == 1;
}

}  // namespace

bool mve_read_header(std::FILE& file) {
    std::array<uint8_t, HEADER_SIZE> header;
    if (!read_exactly(file, header))
        return false;
    ByteReader in(header);
    return std::ranges::equal(in.take(SIGNATURE.size()), SIGNATURE) &&
           stream_read_u16(in) == HEADER_SIZE && stream_read_u16(in) == FORMAT_VERSION &&
           stream_read_u16(in) == FORMAT_ID;
}

bool mve_read_chunk(std::FILE& file, std::vector<uint8_t>& chunk) {
    std::array<uint8_t, 4> length_and_type;
    if (!read_exactly(file, length_and_type))
        return false;
    ByteReader in(length_and_type);
    // The type, in the last two bytes, is not looked at.
    chunk.resize(stream_read_u16(in));
    return read_exactly(file, chunk);
}
