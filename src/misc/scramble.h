// The scrambling of ".txb" and ".ctb" text files: game texts, help, briefings, credits, subtitles.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

// Must be the value that the data files were scrambled with. With this one no printable character
// scrambles to a NUL, a line feed or a carriage return.
constexpr uint8_t TEXT_SCRAMBLE_KEY = 0x65;

constexpr uint8_t byte_rotate_left(uint8_t byte) {
    return std::rotl(byte, 1);
}

constexpr char text_descramble_char(char scrambled) {
    const uint8_t turned = byte_rotate_left(static_cast<uint8_t>(scrambled));
    return static_cast<char>(byte_rotate_left(turned ^ TEXT_SCRAMBLE_KEY));
}

// The inverse, for writing such files.
constexpr char text_scramble_char(char plain) {
    const uint8_t keyed = std::rotr(static_cast<uint8_t>(plain), 1) ^ TEXT_SCRAMBLE_KEY;
    return static_cast<char>(std::rotr(keyed, 1));
}

// The line feeds between lines are not scrambled: pass a line without its own.
constexpr void text_descramble_line(std::span<char> line) {
    for (char& c : line)
        c = text_descramble_char(c);
}
