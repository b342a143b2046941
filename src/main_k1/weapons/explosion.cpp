// The first game's own steps of explosions and drops.
#include "flow/game.h"
#include "flow/player.h"
#include "multi/multi.h"
#include "platform/timer.h"
#include "weapons/blast.h"
#include "weapons/debris.h"
#include "weapons/drops.h"
#include "weapons/homing.h"
#include "weapons/scatter.h"
#include "weapons/weapons_rules.h"

namespace {

// -1 when nobody is connected. The local player counts.
int connected_player_from(int first) {
    // Goes once round the players: with 4 of them and first 3, it tries 3, 0, 1 and 2.
    for (int i = 0; i < N_players; ++i) {
        const int player_num = (first + i) % N_players;
        if (Players[player_num].connect_state != CONNECT_ABSENT)
            return player_num;
    }
    return -1;
}

}  // namespace

void weapon_note_detonation(const object&) {
    // No weapon shakes the mine.
}

void weapon_burst(object& weapon) {
    Laser_release_children(weapon);
}

bool submodel_leaves_debris(const object&, int) {
    return true;
}

void debris_set_tumbling(object& debris) {
    // Each piece gets the same spin, about 0.42, 0.83 and 1.46 in fixed point, and lives for two
    // seconds.
    debris.mtype.phys_info.rot_velocity = {0x6AAA, 0xD555, 0x17555};
    debris.lifeleft = 2.0_fix;
}

int object_drop_contents(object& obj) {
    return object_create_contained(obj.contains_type, obj.contains_id, obj.contains_count,
                                   obj.mtype.phys_info.velocity, obj.pos, obj.segnum);
}

void replace_spare_weapon(object& obj, int supply_id) {
    // Half the time one supply is left in the object, otherwise nothing. contains_type is not set
    // here, so it must already suit supply_id.
    const bool replaced = rand_coin();
    obj.contains_count = replaced ? 1 : 0;
    if (replaced)
        obj.contains_id = static_cast<int8_t>(supply_id);
}

// Some way from one of the players; each failure lowers the demands.
int net_choose_drop_segment() {
    constexpr int LEAST_DEPTH = 6;
    // From 10 to 19. It is drawn before the reseeding, so it still comes from the earlier random
    // sequence.
    const int first_depth = rand_below(10) + 10;
    rand_seed(timer_fix_seconds());

    // Each try draws a player anew and asks for one step less: a first depth of 10 allows five
    // tries, 10 down to 6.
    for (int depth = first_depth; depth >= LEAST_DEPTH; --depth) {
        const int player_num = connected_player_from(rand_below(N_players));
        if (player_num < 0)
            break;
        const int segnum = segment_pick_connected(Objects[Players[player_num].objnum], depth);
        if (segnum >= 0 && segment_data(segnum).special != SEGMENT_IS_REACTOR)
            return segnum;
    }
    // Reached when nobody is connected or when all the tries failed; distance no longer counts
    // here.
    return rand_below(Highest_segment_index);
}
