/*
 * Runs the bursting of walls from a fixed table of entries. exploding_wall_start claims a free
 * entry, exploding_walls_frame advances each one in use, and after a second the entry is free
 * again. The number of fireballs thrown is not stored but worked out from the entry's time, and
 * three quarters of the way through the wall is switched to its last frame. exploding_walls_init
 * must run before any of this.
 */
#include "weapons/exploding_walls.h"

#include <algorithm>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "misc/rand.h"
#include "sound/digi.h"
#include "weapons/explosion.h"
#include "weapons/weapons_rules.h"
#include "world/geometry.h"
#include "world/wall.h"
#include "world/wall_pair.h"

namespace {

constexpr int FREE_ENTRY = -1;
constexpr fix WALL_EXPLOSION_TIME = 1.0_fix;
constexpr fix WALL_GONE_TIME = 0.75_fix;
constexpr int WALL_FIREBALLS = 32;
constexpr int FIREBALLS_PER_BLAST = 4;
constexpr blast_strength WALL_BLAST{4.0_fix, 20.0_fix, 50.0_fix};

// They come ever faster.
int fireballs_due(fix time) {
    return fix_to_int(WALL_FIREBALLS * fix_mul(time, time));
}

// Through the pair, so that a wall with no neighbour behind it counts as blasted too: it would
// otherwise burst again whenever a trigger forced it open.
void show_blasted(int segnum, int sidenum) {
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    if (!pair.front)
        return;
    pair.show_last_frame();
    if constexpr (EXPLODING_WALL_SETS_BLASTED)
        pair.set_flag(WALL_BLASTED);
}

// Picks a point in the parallelogram spanned by the two edges that meet at corner 1. Doubling the
// random number stretches it to a fraction from 0 to just under 1.
vm_vector random_point_on_side(int segnum, int sidenum) {
    const auto corners = side_vertex_list(segnum, sidenum);
    const vm_vector& origin = Mine_vertices[corners[1]];
    vm_vector point = origin;
    vm_vec_scale_add_to(point, Mine_vertices[corners[0]] - origin, rand_next() * 2);
    vm_vec_scale_add_to(point, Mine_vertices[corners[2]] - origin, rand_next() * 2);
    return point;
}

// Later fireballs are larger, and closer to the wall.
void throw_fireball(int segnum, int sidenum, int number) {
    const fix size = WALL_FIREBALL_FIRST_SIZE + number * WALL_FIREBALL_SIZE_RANGE / WALL_FIREBALLS;
    // The first fireball stands its whole size away from the wall, number 16 half its size, and
    // the last one only a thirty-second.
    const fix clearance = size * (WALL_FIREBALLS - number) / WALL_FIREBALLS;
    const vm_vector point = vm_vec_scale_add(random_point_on_side(segnum, sidenum),
                                             side_of(segnum, sidenum).normals[0], clearance);
    // Numbers 0, 4, 8 and so on up to 28 do damage, eight in all. The others have zero strength
    // and are only for show.
    const blast_strength blast = number % FIREBALLS_PER_BLAST == 0 ? WALL_BLAST : blast_strength{};
    explosion_create_blast(nullptr, segnum, point, size, VCLIP_SMALL_EXPLOSION, blast, -1);
}

void advance(exploding_wall& entry) {
    // Taking the count before and after the clock moves means that a long frame skips no fireball:
    // going from 0.5 to 0.75 seconds throws numbers 8 to 17 at once.
    const int thrown = fireballs_due(entry.time);
    entry.time = std::min(entry.time + FrameTime, WALL_EXPLOSION_TIME);
    if (entry.time > WALL_GONE_TIME)
        show_blasted(entry.segnum, entry.sidenum);
    for (int number = thrown; number < fireballs_due(entry.time); ++number)
        throw_fireball(entry.segnum, entry.sidenum, number);
    // The time was capped at exactly this value above, so an exact comparison is enough.
    if (entry.time == WALL_EXPLOSION_TIME)
        entry.segnum = FREE_ENTRY;
}

}  // namespace

void exploding_walls_init() {
    // A zeroed entry would pass for a wall in segment 0, so the table has to be filled with the
    // free mark.
    Exploding_walls.fill({FREE_ENTRY, 0, 0});
}

bool exploding_wall_start(int segnum, int sidenum) {
    const auto entry = std::ranges::find(Exploding_walls, FREE_ENTRY, &exploding_wall::segnum);
    if (entry == Exploding_walls.end())
        return false;
    *entry = {segnum, sidenum, 0};
    digi_attach_to_position(SOUND_WRECK_EXPLOSION, segnum, sidenum, side_center(segnum, sidenum),
                            false, F1_0);
    return true;
}

bool exploding_wall_at(int segnum, int sidenum) {
    return std::ranges::any_of(Exploding_walls, [=](const exploding_wall& entry) {
        return entry.segnum == segnum && entry.sidenum == sidenum;
    });
}

void exploding_walls_frame() {
    for (exploding_wall& entry : Exploding_walls) {
        if (entry.segnum != FREE_ENTRY)
            advance(entry);
    }
}
