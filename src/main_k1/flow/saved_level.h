// The state of a level in a saved game. It is read and checked whole before the game is touched.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "misc/bytes.h"
#include "world/door.h"
#include "world/object.h"
#include "world/reactor.h"
#include "world/segment.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

struct saved_level {
    std::vector<object> objects;
    std::vector<wall> walls;
    std::vector<active_door> doors;
    std::vector<trigger> triggers;
    std::vector<side> sides;  // only their walls and textures
    bool reactor_destroyed;
    int seconds_left;
    std::vector<robot_maker> robot_makers;
    reactor_triggers reactor_links;
    std::vector<station> stations;
    std::span<const uint8_t> minds;  // the reactor's, the robots' and the map, as in the file
    size_t size;                     // of all this in the file
};

void saved_level_write(ByteWriter& out);

// From the start of `bytes`, which must outlive the result. Nothing when they are damaged or do
// not fit a mine of that many segments.
std::optional<saved_level> saved_level_read(std::span<const uint8_t> bytes, int segment_count);

// Into its mine, which has been loaded.
void saved_level_install(const saved_level& level);
