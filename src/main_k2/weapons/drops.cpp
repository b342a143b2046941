// The second game's choice of what is dropped, and of where a used powerup comes back.
#include "weapons/drops.h"

#include <algorithm>

#include "flow/game.h"
#include "flow/player.h"
#include "multi/items.h"
#include "multi/multi.h"
#include "platform/timer.h"
#include "weapons/scatter.h"
#include "weapons/selection.h"
#include "weapons/weapons_rules.h"
#include "world/geometry.h"
#include "world/path_distance.h"
#include "world/wall.h"

namespace {

constexpr fix WELL_SUPPLIED = 100.0_fix;
constexpr int ROUNDS_IN_ROBOTS_CANNON = 196;

bool player_is_well_supplied_with(int powerup_id) {
    return (powerup_id == POW_ENERGY && local_player().energy >= WELL_SUPPLIED) ||
           (powerup_id == POW_SHIELD && local_player().shields >= WELL_SUPPLIED);
}

// The count field holds rounds for the cannons but a charge for the omega, where F1_0 is full.
// Other powerups keep the count they were created with.
void load_robots_weapon(object& powerup) {
    if (powerup_is_cannon_with_rounds(powerup.id))
        powerup.ctype.powerup_info.count = ROUNDS_IN_ROBOTS_CANNON;
    else if (powerup.id == POW_OMEGA)
        powerup.ctype.powerup_info.count = F1_0;
}

// The local player when he has none.
int random_opponent() {
    // Starting at a random player and wrapping round tries each slot at most once: with four
    // players and a first of 2, the order is 2, 3, 0, 1.
    const int first = rand_below(N_players);
    for (int i = 0; i < N_players; ++i) {
        const int player_num = (first + i) % N_players;
        if (player_num == Player_num || Players[player_num].connect_state == CONNECT_ABSENT)
            continue;
        if (!game_is(GM_TEAM | GM_CAPTURE) ||
            multi_player_team(player_num) != multi_player_team(Player_num))
            return player_num;
    }
    return Player_num;
}

bool is_at_reactor(int segnum) {
    // A negative child leads to no segment, so the sign is tested before the lookup.
    const auto holds_reactor = [](int n) {
        return n >= 0 && segment_data(n).special == SEGMENT_IS_REACTOR;
    };
    return holds_reactor(segnum) || std::ranges::any_of(Segments[segnum].children, holds_reactor);
}

fix flying_distance_to(int segnum) {
    return segment_path_distance(ConsoleObject->pos, ConsoleObject->segnum, segment_center(segnum),
                                 segnum, -1, WID_FLY);
}

}  // namespace

int object_drop_contents(object& obj) {
    const bool holds_powerups = obj.contains_type == OBJ_POWERUP;
    // Outside multiplayer, a coin toss withholds energy or shields from a player who has 100 or
    // more of them. The toss stands last, so it draws a random number only when it matters.
    if (!game_is(GM_MULTI) && obj.type != OBJ_PLAYER && holds_powerups &&
        player_is_well_supplied_with(obj.contains_id) && rand_coin())
        return -1;

    const int objnum =
        object_create_contained(obj.contains_type, obj.contains_id, obj.contains_count,
                                obj.mtype.phys_info.velocity, obj.pos, obj.segnum);
    if (objnum < 0)
        return -1;
    if (obj.type == OBJ_PLAYER && obj.id == Player_num)
        Objects[objnum].flags |= OF_DROPPED_BY_PLAYER;
    else if (obj.type == OBJ_ROBOT && holds_powerups)
        load_robots_weapon(Objects[objnum]);
    return objnum;
}

void replace_spare_weapon(object& obj, int supply_id) {
    obj.contains_id = static_cast<int8_t>(rand_coin() ? supply_id : POW_SHIELD);
}

bool net_powerup_below_limit(int powerup_id) {
    // Outside network games nothing is limited, and the two tables are not consulted.
    return !game_is(GM_NETWORK) ||
           multi_powerups_in_mine[powerup_id] < multi_powerup_limits[powerup_id];
}

// Some way from an opponent and far from the local ship; each failure lowers the demands.
int net_choose_drop_segment() {
    constexpr int LEAST_DEPTH = 5;
    constexpr fix DISTANCE_PER_STEP = 20.0_fix;

    rand_seed(timer_fix_seconds());
    int too_close = -1;
    // The depth starts between 8 and 23 and drops by one with each failure, and the flight
    // distance asked for drops with it: 200 units at depth 10, 100 at depth 5. Each round draws an
    // opponent anew.
    for (int depth = rand_below(16) + 8; depth >= LEAST_DEPTH; --depth) {
        const int segnum =
            segment_pick_connected(Objects[Players[random_opponent()].objnum], depth);
        if (segnum < 0)
            continue;
        // A pick at the reactor is discarded and clears the fallback too, so too_close holds only
        // a near pick made since then.
        if (is_at_reactor(segnum))
            too_close = -1;
        else if (flying_distance_to(segnum) >= depth * DISTANCE_PER_STEP)
            return segnum;
        else
            too_close = segnum;
    }
    // A segment that was merely too close still beats a random one, which may lie anywhere.
    return too_close >= 0 ? too_close : rand_below(Highest_segment_index);
}
