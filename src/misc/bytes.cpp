/*
 * Implements the reading and writing sides of ByteStream. Numbers, text and padding all pass
 * through the virtual transfer, where a reader copies out of its data and a writer appends.
 * Failure is sticky: later calls may still move bytes, so callers check ok() after a whole record.
 */
#include "misc/bytes.h"

#include <algorithm>
#include <array>

void ByteStream::vector(vm_vector& v) {
    i32(v.x);
    i32(v.y);
    i32(v.z);
}

void ByteStream::matrix(vm_matrix& m) {
    vector(m.rvec);
    vector(m.uvec);
    vector(m.fvec);
}

void ByteStream::angles(vm_angles& a) {
    i16(a.pitch);
    i16(a.bank);
    i16(a.heading);
}

void ByteStream::bytes(std::span<uint8_t> block) {
    transfer(block);
}

// Goes byte by byte, so any count works without a buffer; when reading, the result is dropped.
void ByteStream::pad(size_t count) {
    for (size_t i = 0; i < count; ++i)
        transfer_bits(0, 1);
}

// Shifts make the byte order independent of the machine: 0x1234 at width 2 is stored as 34 12. A
// read returns the bits unextended, because the unused upper bytes stay zero.
uint32_t ByteStream::transfer_bits(uint32_t bits, size_t width) {
    std::array<uint8_t, 4> stored{};
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(bits >> 8 * i);
    transfer(std::span(stored).first(width));
    return read_le_u32(stored.data());
}

void ByteStream::characters(std::span<char> field, size_t width) {
    if (reading_)
        std::ranges::fill(field, '\0');
    bool ended = false;
    for (size_t i = 0; i < width; ++i) {
        // The last element is kept for the terminator: reading "abcdef" into a field of 4 gives
        // "abc". The loop still passes all `width` bytes, or the next field would start in the
        // wrong place.
        ended = ended || i + 1 >= field.size();
        char c = ended ? '\0' : field[i];
        u8(c);
        ended = ended || c == '\0';
        if (reading_ && !ended)
            field[i] = c;
    }
}

void ByteReader::seek(int64_t position) {
    // The position just past the last byte is allowed.
    if (position < 0 || position > static_cast<int64_t>(data_.size()))
        fail();
    else
        position_ = static_cast<size_t>(position);
}

// All or nothing: a request for 4 bytes with 3 left takes none of them. An empty result is also
// normal for a count of 0.
std::span<const uint8_t> ByteReader::take(size_t count) {
    if (count > remaining()) {
        fail();
        return {};
    }
    position_ += count;
    return data_.subspan(position_ - count, count);
}

void ByteReader::transfer(std::span<uint8_t> block) {
    const auto source = take(block.size());
    if (source.empty())
        std::ranges::fill(block, 0);
    else
        std::ranges::copy(source, block.begin());
}

void ByteWriter::append(std::span<const uint8_t> block) {
    // Without a caller's buffer the data pointer is null, which selects the growing vector.
    if (fixed_.data() == nullptr) {
        // The position advances in both modes. A block too large for a fixed buffer is not written
        // even in part.
        grown_.insert(grown_.end(), block.begin(), block.end());
    } else if (block.size() <= fixed_.size() - position_) {
        std::ranges::copy(block, fixed_.subspan(position_).begin());
    } else {
        fail();
        return;
    }
    position_ += block.size();
}

void ByteWriter::append(std::string_view characters) {
    append(std::span(reinterpret_cast<const uint8_t*>(characters.data()), characters.size()));
}

// In growing mode the view lasts only until the next append, which may move the storage.
std::span<const uint8_t> ByteWriter::written() const {
    if (fixed_.data() == nullptr)
        return grown_;
    return fixed_.first(position_);
}

// Going through the unsigned read keeps the bits, so 0xFF becomes -1.
int8_t stream_read_s8(ByteReader& in) {
    return static_cast<int8_t>(stream_read_u8(in));
}

uint8_t stream_read_u8(ByteReader& in) {
    uint8_t value = 0;
    in.u8(value);
    return value;
}

int16_t stream_read_s16(ByteReader& in) {
    return static_cast<int16_t>(stream_read_u16(in));
}

uint16_t stream_read_u16(ByteReader& in) {
    uint16_t value = 0;
    in.u16(value);
    return value;
}

int32_t stream_read_s32(ByteReader& in) {
    int32_t value = 0;
    in.i32(value);
    return value;
}

vm_vector stream_read_vector(ByteReader& in) {
    vm_vector value{};
    in.vector(value);
    return value;
}

// Only the low byte is stored: 0x1FF is written as 0xFF.
void stream_write_u8(ByteWriter& out, int value) {
    out.u8(value);
}

void stream_write_s16(ByteWriter& out, int value) {
    out.i16(value);
}

void stream_write_s32(ByteWriter& out, int32_t value) {
    out.i32(value);
}
