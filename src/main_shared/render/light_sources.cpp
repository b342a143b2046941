/*
 * Works out light in fixed point from the time that things have left or have burnt, and from
 * distance. Apart from muzzle_flash_light, which frees an entry that has run out, the functions
 * change nothing and can be called in any order.
 */
#include "render/light_sources.h"

#include <algorithm>
#include <array>

#include "data/tables.h"
#include "flow/clock.h"
#include "platform/timer.h"
#include "render/lighting.h"

namespace {

constexpr int MUZZLE_FLASH_TIME = F1_0 / 3;
constexpr fix LIGHT_CHANGE_RATE = 4.0_fix;  // a second

constexpr std::array<fix, 16> Flare_flicker_table{4660,  13089, 9320, 5941,  291,  6575,
                                                  16131, 9002,  8483, 14767, 3843, 4906,
                                                  12579, 10671, 7939, 810};

}  // namespace

fix explosion_light(const object& explosion) {
    constexpr fix FADING_TIME = 4.0_fix;
    if (explosion.id >= MAX_VCLIPS)
        return 0;
    const vclip& clip = Vclips[explosion.id];
    if (explosion.lifeleft > FADING_TIME)
        return clip.light_value;
    if (clip.play_time == 0)
        return 0;
    // An explosion with 1 second left of a clip that plays for 2 gives half of the clip's light.
    return fix_mul(fix_div(explosion.lifeleft, clip.play_time), clip.light_value);
}

fix flare_light(const object& flare) {
    // The clock's low bits, scrambled by a table entry chosen by object number, give each frame
    // another value below a quarter. Flares with different entries flicker out of step.
    const fix flicker = (Flare_flicker_table[object_number(flare) & 15] ^ Game_clock) & 0x3FFF;
    return (flicker + std::min(flare.lifeleft, Weapon_info[flare.id].light)) * 2;
}

fix muzzle_flash_light(muzzle_flash& flash) {
    if (flash.time == 0)
        return 0;
    const fix age = timer_fix_seconds() - flash.time;
    // The light falls evenly from about 3.0 to 0 in a third of a second. A negative age, from a
    // clock that went back, frees the entry too.
    if (age >= 0 && age < MUZZLE_FLASH_TIME)
        return (MUZZLE_FLASH_TIME - age) * 9;
    flash.time = 0;
    return 0;
}

fix small_light_at(int vertex, fix light, fix radius, const vm_vector& pos) {
    const fix quarter = vm_vec_dist_quick(pos, Mine_vertices[vertex]) / 4;
    // For a radius of 8, a vertex 8 units away has a falloff of 4 and gets a quarter of the light;
    // at 12 units the falloff is 9 and it gets none. The lower bound also keeps the divisor from
    // being zero.
    const fix falloff = fix_mul(quarter, quarter);
    return falloff < radius ? fix_div(light, std::max(falloff, NEAREST_DISTANCE)) : 0;
}

fix light_glide(fix before, fix target) {
    const fix step = fix_mul(LIGHT_CHANGE_RATE, FrameTime);
    // Moves by at most the step and stops at the target: from 1.0 toward 3.0, a frame of 0.25
    // seconds gives 2.0.
    return std::max(before - step, std::min(target, before + step));
}

fix mean_dynamic_light(int segnum) {
    fix sum = 0;
    for (const int vertex : Segments[segnum].verts)
        sum += Dynamic_light[vertex];
    return sum / VERTICES_PER_SEGMENT;
}
