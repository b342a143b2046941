/*
 * Keeps one tint of three signed amounts, adds flashes to it and lets it fade towards zero. Once a
 * frame, palette_flash_decay takes a step, records what is left and hands it to the palette.
 * Saving uses a single slot, so a second save before the restore replaces the first.
 */
#include "render/palette_flash.h"

#include <algorithm>

#include "2d/palette.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/flow_rules.h"
#include "misc/rand.h"

namespace {

constexpr int DECAY_STEPS_A_SECOND = 16;

palette_flash Palette_flash_saved;

// A frame too short for a whole step takes one by chance.
int decay_step() {
    // A whole step lasts 4096 units of FrameTime. A frame of 2048 compares with 16384, half of
    // what a whole step would give, so the chance shrinks with the frame.
    if (FrameTime < F1_0 / DECAY_STEPS_A_SECOND)
        return rand_next() < FrameTime * (DECAY_STEPS_A_SECOND / 2) ? 1 : 0;
    return fix_to_int(FrameTime * DECAY_STEPS_A_SECOND);
}

void show_flash() {
    gr_palette_step(Palette_flash.red, Palette_flash.green, Palette_flash.blue);
}

}  // namespace

void palette_flash_accumulate(int red, int green, int blue) {
    int limit = FLASH_LIMIT;
    if constexpr (FLASHES_CAN_BLIND)
        limit = palette_flash_limit();
    Palette_flash.red = std::clamp(Palette_flash.red + red, -limit, limit);
    Palette_flash.green = std::clamp(Palette_flash.green + green, -limit, limit);
    Palette_flash.blue = std::clamp(Palette_flash.blue + blue, -limit, limit);
}

void palette_flash_decay() {
    auto& [red, green, blue] = Palette_flash;
    const int step = decay_step();
    bool held = false;
    if constexpr (FLASHES_CAN_BLIND)
        held = palette_flash_hold_frame();
    if (!held) {
        // The clamp stops at zero from either side: with a step of 2, 5 becomes 3 and -1 becomes
        // 0.
        red -= std::clamp(red, -step, step);
        green -= std::clamp(green, -step, step);
        blue -= std::clamp(blue, -step, step);
    }
    if (red != 0 || green != 0 || blue != 0)
        newdemo_write_screen_flash(red, green, blue);
    // Shown even when all three are zero, or the last trace of a flash would stay on the screen.
    show_flash();
}

void palette_flash_clear() {
    Palette_flash = {};
}

void palette_flash_save() {
    Palette_flash_saved = Palette_flash;
}

void palette_flash_restore() {
    Palette_flash = Palette_flash_saved;
    show_flash();
    if constexpr (FLASHES_CAN_BLIND)
        palette_flash_restored();
}

void palette_flash_suspend() {
    palette_flash_save();
    palette_flash_clear();
    gr_palette_load(gr_game_palette);
}
