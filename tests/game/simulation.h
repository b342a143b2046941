// For scripts that step the world by hand, at a frame time of their choosing, and watch the result.
#pragma once

#include <algorithm>
#include <string>

#include "data/piggy.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "game/game_test.h"
#include "hud/messages.h"
#include "sound/digi.h"
#include "support/audio.h"
#include "weapons/laser.h"
#include "world/geometry.h"
#include "world/object_frame.h"
#include "world/wall.h"

namespace test {

constexpr fix STEP = F1_0 / 64;
constexpr vm_vector AHEAD{0, 0, F1_0};

// Walls and objects only: nothing is drawn, and the controls stay as the script has set them.
inline void step_world(int frames = 1, fix frame_time = STEP) {
    for (int i = 0; i < frames; i++) {
        FrameTime = frame_time;
        Game_clock += frame_time;
        Frame_counter++;
        walls_frame_update();
        object_frame_all();
    }
}

inline object& first_object(object_type type) {
    return *object_first_of_type(type);
}

// Fired by the ship, unless another parent is named.
inline object& launch(int weapon_type, const vm_vector& from, const vm_vector& direction = AHEAD,
                      const object& parent = *ConsoleObject) {
    return Objects.at(Laser_create_new(direction, from, find_point_segment(from, -1),
                                       object_number(parent), weapon_type, false));
}

// By the keys into the next segment of a corridor, and to rest there.
inline void fly_on_from(int segnum) {
    fly_through(segnum, sample::Mine::FRONT, [=] { return ConsoleObject->segnum > segnum; });
    place_ship(segnum + 1);
}

// The newest line on the HUD, which is cleared.
inline std::string take_hud_line() {
    const std::string line = Hud_messages.count > 0 ? Hud_messages.newest().c_str() : "";
    hud_reset_messages();
    return line;
}

inline int times_heard(int sound) {
    const auto samples = Game_sounds.at(digi_map_sound(sound)).samples;
    return static_cast<int>(std::ranges::count_if(sounds_played(), [&](const Sound& played) {
        return std::ranges::equal(played.samples, samples);
    }));
}

}  // namespace test
