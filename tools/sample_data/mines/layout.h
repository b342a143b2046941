// The plan of a mine on a coarse grid: which rooms there are and how they are linked. A cell of the
// grid holds one room or one bend, so nothing that is dug can run into anything else.
#pragma once

#include <vector>

#include "sample_data/mines/block.h"
#include "sample_data/mines/dice.h"

namespace sample {

struct Layout {
    struct Link {
        int from, from_side;
        int to, to_side;
        int lock = Mine::NONE;  // the number of the key that it asks for
    };

    std::vector<Cell> rooms;  // the ship starts in the first, and the last holds the reactor
    std::vector<Link> links;  // a room's first incoming link is the way there from the start
    std::vector<int> key_rooms;
    int exit_side = Mine::FRONT;

    bool is_linked(int room, int side) const;
};

// One zone of rooms for each key, with at least one loop. A zone's key opens the next zone, and the
// last one the reactor's room. A zone has three rooms or more.
Layout random_layout(Dice& dice, int keys, int rooms_per_zone);

// A hub, a ring of four rooms round it (ahead, right, behind, left) and the reactor underneath.
Layout arena_layout();

}  // namespace sample
