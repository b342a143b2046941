// The second game's own cheats.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "main_shared/flow/cheats.h"
#include "misc/fixed_text.h"

inline bool Head_picture_cheat;
inline bool Ramming_cheat;
inline bool Bouncing_weapons_cheat;
inline bool Robots_fight_robots;

// Switches them off, but remembers that they were used.
void cheats_effects_off();

// Cheat words are kept scrambled, so that they cannot be read out of the program.
constexpr size_t CHEAT_CODE_LENGTH = 8;
using cheat_code = FixedText<CHEAT_CODE_LENGTH>;

constexpr cheat_code cheat_code_scramble(std::string_view text) {
    constexpr int SEED = 0x5B;
    constexpr int MODULUS = 89;
    constexpr int FIRST_CHARACTER = '!';
    const auto at = [text](size_t i) {
        return i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
    };

    cheat_code code;
    for (size_t i = 0; i < std::min(text.size(), CHEAT_CODE_LENGTH); i++) {
        int value = SEED;
        for (size_t k = 1; k < CHEAT_CODE_LENGTH; k++)
            value = (at(i % (k + 1)) ^ at(k) ^ value) % MODULUS + FIRST_CHARACTER;
        code.append(static_cast<char>(value));
    }
    return code;
}
