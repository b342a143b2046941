// The looping movies of the second game's briefings.
#pragma once

#include <algorithm>

#include "sample_data/catalog.h"
#include "sample_data/media/mve.h"

namespace sample {

constexpr Robot FILMED_ROBOTS[] = {BOT_DRONE, BOT_GUIDE, BOT_THIEF, BOT_BOSS_WARDEN, BOT_BOSS_HIVE};

// What a briefing calls the robot's movie.
constexpr char film_letter(Robot robot) {
    return static_cast<char>('a' + (std::ranges::find(FILMED_ROBOTS, robot) - FILMED_ROBOTS));
}

// One turn of the robot.
Film robot_film(Robot robot);

}  // namespace sample
