// Lays out a binary file, little-endian:  Writer().text("KHF").padded(name, 13).i32(size).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

using Bytes = std::vector<uint8_t>;

class Writer {
public:
    // Signed or not makes no difference to the bytes.
    Writer& u8(int64_t value) { return number(value, 1); }
    Writer& i16(int64_t value) { return number(value, 2); }
    Writer& i32(int64_t value) { return number(value, 4); }

    Writer& bytes(std::span<const uint8_t> block) {
        data_.insert(data_.end(), block.begin(), block.end());
        return *this;
    }

    // The characters alone, with no terminator.
    Writer& text(std::string_view characters) {
        for (const char c : characters)
            data_.push_back(static_cast<uint8_t>(c));
        return *this;
    }

    // The characters, then zeros up to `width`.
    Writer& padded(std::string_view characters, size_t width) {
        if (characters.size() > width)
            throw std::length_error("too long for its field: " + std::string(characters));
        return text(characters).fill(width - characters.size());
    }

    Writer& fill(size_t count, uint8_t value = 0) {
        data_.resize(data_.size() + count, value);
        return *this;
    }

    // For an offset or a size that was not known when its place was written.
    void patch_i16(size_t position, int64_t value) { store(position, value, 2); }
    void patch_i32(size_t position, int64_t value) { store(position, value, 4); }

    size_t size() const { return data_.size(); }
    const Bytes& data() const { return data_; }

private:
    Writer& number(int64_t value, size_t width) {
        fill(width);
        store(data_.size() - width, value, width);
        return *this;
    }

    void store(size_t position, int64_t value, size_t width) {
        for (size_t i = 0; i < width; i++)
            data_.at(position + i) = static_cast<uint8_t>(value >> (8 * i));
    }

    Bytes data_;
};

inline Bytes to_bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace sample
