/*
 * Blinks lights by stepping each one through a 32-bit pattern. flickering_lights_update is meant
 * for every frame and skips lights that are stopped, cannot be seen through their side or no
 * longer give light. Stopping and starting a light only changes its timer, so a stopped light
 * stays as it last was, lit or dark.
 */
#include "world/flickering_lights.h"

#include <bit>
#include <limits>
#include <span>

#include "data/tables.h"
#include "flow/clock.h"
#include "world/segment.h"
#include "world/side_lights.h"
#include "world/wall.h"

namespace {

constexpr fix TIMER_STOPPED = std::numeric_limits<fix>::min();

std::span<flickering_light> lights() {
    return std::span(Flickering_lights).first(Num_flickering_lights);
}

void set_timer(int segnum, int sidenum, fix timer) {
    for (flickering_light& light : lights()) {
        if (light.segnum == segnum && light.sidenum == sidenum) {
            light.timer = timer;
            return;
        }
    }
}

// A lamp that has been shot out has become a texture that gives no light.
bool can_flicker(const flickering_light& light) {
    // The test of the delay also protects the remainder in flicker from a division by zero.
    if (light.timer == TIMER_STOPPED || light.delay <= 0 ||
        !side_exists(light.segnum, light.sidenum) ||
        !(side_passability(light.segnum, light.sidenum) & WID_RENDER))
        return false;
    const side& s = side_of(light.segnum, light.sidenum);
    return Tmap_info[s.tmap_num].lighting != 0 || Tmap_info[s.overlay_texture()].lighting != 0;
}

void flicker(flickering_light& light) {
    const int64_t time_left = int64_t{light.timer} - FrameTime;
    if (time_left >= 0) {
        light.timer = static_cast<fix>(time_left);
        return;
    }
    // Brings the overshoot back into 0..delay-1: with a delay of 100 and 20 overdue, 80 remain. A
    // frame longer than several delays still takes just one step.
    light.timer = static_cast<fix>((time_left % light.delay + light.delay) % light.delay);
    // The top bit comes round to bit 0, where it is tested.
    light.mask = std::rotl(light.mask, 1);
    if (light.mask & 1)
        side_light_on(light.segnum, light.sidenum);
    else
        side_light_off(light.segnum, light.sidenum);
}

}  // namespace

void flickering_light_disable(int segnum, int sidenum) {
    set_timer(segnum, sidenum, TIMER_STOPPED);
}

void flickering_light_enable(int segnum, int sidenum) {
    // With no time left, the next frame that takes any time makes a step at once.
    set_timer(segnum, sidenum, 0);
}

void flickering_lights_update() {
    for (flickering_light& light : lights()) {
        if (can_flicker(light))
            flicker(light);
    }
}
