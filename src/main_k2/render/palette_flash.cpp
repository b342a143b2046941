/*
 * Keeps the screen white after a flash weapon: while Screen_flash_time runs down, it swaps the
 * flash limit, flickers the red, repeats a fading sound and tells whether the flash is held this
 * frame.
 */
#include "render/palette_flash.h"

#include <algorithm>

#include "data/sound_numbers.h"
#include "flow/clock.h"
#include "misc/rand.h"
#include "sound/digi.h"

namespace {

constexpr int BLINDED_FLASH_LIMIT = 60;
constexpr fix BLINDED_SOUND_PERIOD = 0.125_fix;
constexpr int BLINDED_DECAY_CHANCE = 0x1000;  // of RAND_NEXT_MAX

}  // namespace

int palette_flash_limit() {
    return Screen_flash_time != 0 ? BLINDED_FLASH_LIMIT : FLASH_LIMIT;
}

bool palette_flash_hold_frame() {
    if (Screen_flash_time == 0)
        return false;

    const bool flickers = Palette_flash_sound_time != 0;
    if (flickers)
        Palette_flash.red ^= 1;
    // The second test catches a clock that was set back, which would otherwise silence the sound.
    if (Palette_flash_sound_time + BLINDED_SOUND_PERIOD < Game_clock ||
        Palette_flash_sound_time > Game_clock) {
        digi_play_sound_2d(SOUND_FLASH_BLINDED, Screen_flash_time / 4);
        Palette_flash_sound_time = Game_clock;
    }
    Screen_flash_time = std::max(Screen_flash_time - FrameTime, 0);
    return flickers || rand_next() > BLINDED_DECAY_CHANCE;
}

void palette_flash_restored() {
    Palette_flash_sound_time = 0;
}
