// The two faces of an opening between segments. Whatever happens to one wall happens to both.
#pragma once

#include "data/tables.h"
#include "world/wall.h"

// Levels may leave out the neighbour or either wall: what is absent is skipped.
struct wall_pair {
    int segnum, sidenum;
    int far_segnum, far_sidenum;  // the near side again when there is no neighbour
    wall* front;
    wall* back;

    void for_both(auto&& change) const {
        if (front)
            change(*front);
        if (back)
            change(*back);
    }

    void set_type(wall_type type) const {
        for_both([type](wall& w) { w.type = type; });
    }
    void set_state(wall_state state) const {
        for_both([state](wall& w) { w.state = state; });
    }
    void set_flag(int flag) const {
        for_both([flag](wall& w) { w.flags |= flag; });
    }
    void clear_flag(int flag) const {
        for_both([flag](wall& w) { w.flags &= ~flag; });
    }

    // The front wall's animation; null when it has none that can be played.
    const wall_clip* clip() const;
    void show_frame(int frame) const;
    void show_last_frame() const;

    void release_stuck_objects() const;

    // Once, at the side's centre.
    void play_sound(int sound) const;
};

wall_pair wall_pair_at(int segnum, int sidenum);
wall_pair wall_pair_of(int wall_num);

// -1 for null.
inline int16_t wall_number(const wall* w) {
    return static_cast<int16_t>(w ? w - Walls.data() : -1);
}
