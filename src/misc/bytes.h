// Little-endian records in memory: files, packets and checksum images.
//
// A record's layout is written once, as a function over `ByteStream`, and serves both directions:
//
//     void door_fields(ByteStream& io, door& d) {
//         io.i32(d.n_parts);
//         io.u8(d.state);
//         io.pad(3);
//     }
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "misc/fixed_text.h"
#include "vecmat/vecmat.h"

class ByteStream {
public:
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // The name gives the stored width; the field may be any integer, enum or bool.
    void i8(auto& field) { number<int8_t>(field); }
    void u8(auto& field) { number<uint8_t>(field); }
    void i16(auto& field) { number<int16_t>(field); }
    void u16(auto& field) { number<uint16_t>(field); }
    void i32(auto& field) { number<int32_t>(field); }
    void u32(auto& field) { number<uint32_t>(field); }

    void vector(vm_vector& v);
    void matrix(vm_matrix& m);
    void angles(vm_angles& a);
    void bytes(std::span<uint8_t> block);

    // Written as zeros, skipped when read.
    void pad(size_t count);

    // A zero-padded field of `width` bytes. What is read is always terminated.
    template <size_t Capacity>
    void text(FixedText<Capacity>& field, size_t width = Capacity + 1) {
        characters(field.buffer(), width);
    }

    bool reading() const { return reading_; }
    size_t position() const { return position_; }

    // False once anything has run past the end or `fail` was called. Such a read gives zeros.
    bool ok() const { return ok_; }
    void fail() { ok_ = false; }

protected:
    explicit ByteStream(bool reading) : reading_(reading) {}
    ~ByteStream() = default;

    virtual void transfer(std::span<uint8_t> block) = 0;

    size_t position_ = 0;

private:
    template <typename Stored, typename Field>
    void number(Field& field) {
        const uint32_t bits = transfer_bits(reading_ ? 0 : static_cast<uint32_t>(field),  //
                                            sizeof(Stored));
        // A signed stored number widens with its sign.
        if (reading_)
            field = static_cast<Field>(
                static_cast<Stored>(bits));  // NOLINT(bugprone-signed-char-misuse)
    }

    uint32_t transfer_bits(uint32_t bits, size_t width);
    void characters(std::span<char> field, size_t width);

    bool reading_;
    bool ok_ = true;
};

// Reads from bytes that someone else keeps alive.
class ByteReader final : public ByteStream {
public:
    explicit ByteReader(std::span<const uint8_t> data) : ByteStream(true), data_(data) {}

    size_t size() const { return data_.size(); }
    size_t remaining() const { return data_.size() - position_; }

    // A place outside the data fails the stream and leaves the position alone.
    void seek(int64_t position);

    // The next `count` bytes in place; empty, and the stream failed, when fewer are left.
    std::span<const uint8_t> take(size_t count);

private:
    void transfer(std::span<uint8_t> block) override;

    std::span<const uint8_t> data_;
};

// Writes into a buffer of its own that grows, or into the caller's, which does not.
class ByteWriter final : public ByteStream {
public:
    ByteWriter() : ByteStream(false) {}
    explicit ByteWriter(std::span<uint8_t> buffer) : ByteStream(false), fixed_(buffer) {}

    void append(std::span<const uint8_t> block);
    void append(std::string_view characters);

    std::span<const uint8_t> written() const;

private:
    void transfer(std::span<uint8_t> block) override { append(block); }

    std::span<uint8_t> fixed_;
    std::vector<uint8_t> grown_;
};

// Single values, for data that is no record.
int8_t stream_read_s8(ByteReader& in);
uint8_t stream_read_u8(ByteReader& in);
int16_t stream_read_s16(ByteReader& in);
uint16_t stream_read_u16(ByteReader& in);
int32_t stream_read_s32(ByteReader& in);
vm_vector stream_read_vector(ByteReader& in);
void stream_write_u8(ByteWriter& out, int value);
void stream_write_s16(ByteWriter& out, int value);
void stream_write_s32(ByteWriter& out, int32_t value);

constexpr uint32_t read_le_u32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
}

// True when `index` can subscript a table of `count` entries.
constexpr bool index_in_range(int64_t index, int64_t count) {
    return index >= 0 && index < count;
}

// A stored number that has to be one of the first `count`.
template <typename T>
constexpr T in_range_or(int value, int64_t count, T fallback) {
    return index_in_range(value, count) ? static_cast<T>(value) : fallback;
}

// True for such an index, and for the -1 that stands for none.
constexpr bool none_or_in_range(int64_t index, int64_t count) {
    return index >= -1 && index < count;
}
