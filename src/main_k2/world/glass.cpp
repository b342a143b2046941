/*
 * Breaks lights and monitors, either one side at a time or all that a blast can reach.
 * explosion_break_glass spreads from the source's segment and calls break_glass_in_segment for
 * each segment reached, which checks distances and passes its finds to side_blow_up_monitor. That
 * function decides whether the side may break at all before it changes anything, then darkens the
 * side, records the event for the demo and shows the explosion.
 */
#include "world/glass.h"

#include "data/ids.h"
#include "demo/record.h"
#include "multi/netgame.h"
#include "weapons/explosion.h"
#include "world/contact.h"
#include "world/geometry.h"
#include "world/path_distance.h"
#include "world/side_lights.h"
#include "world/wall.h"
#include "world/wall_hits.h"

namespace {

constexpr int MAX_BLAST_DEPTH = 5;  // segments

// A light that simply swaps its texture when it breaks.
bool overlay_is_plain_light(const side& s) {
    const tmap_info& overlay = Tmap_info[s.overlay_texture()];
    return s.tmap_num2 != 0 && overlay.eclip_num == -1 && overlay.destroyed != -1;
}

// A switch is used up by breaking, so only a shot that can work it may break it.
bool may_break(const object* blower, int segnum, int sidenum) {
    const wall* w = wall_of(segnum, sidenum);
    // A missing blower or a side without a trigger sets no limit.
    if (!blower || !w || w->trigger == NO_TRIGGER)
        return true;
    return is_weapon_of(*blower, OBJ_PLAYER) || fired_by_guide(*blower);
}

void light_explode(int segnum, int sidenum, const vm_vector& point) {
    side& s = side_of(segnum, sidenum);
    explosion_create(segnum, point, 20.0_fix, VCLIP_LIGHT_BREAKS);
    overlay_replace(s, Tmap_info[s.overlay_texture()].destroyed);
    play_sound_at(SOUND_LIGHT_BROKEN, segnum, point);
}

void break_glass_in_segment(const object& source, int segnum, fix reach) {
    const object* parent = source.type == OBJ_WEAPON ? weapon_parent(source) : nullptr;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        const side& s = side_of(segnum, sidenum);
        if (!overlay_is_plain_light(s) && !overlay_breakable_effect(s))
            continue;
        const vm_vector centre = side_center(segnum, sidenum);
        // The straight line is never longer than the way round, so this cheap test spares most
        // sides the path search.
        if (vm_vec_dist(centre, source.pos) > reach)
            continue;
        const fix way = segment_path_distance(centre, segnum, source.pos, source.segnum,
                                              MAX_BLAST_DEPTH, WID_FLY);
        // The search gives -1 when it finds no way, but its cache answers the same failure with a
        // distance of 1000. The first test catches the one, the second the other as long as the
        // reach is shorter.
        if (way >= 0 && way <= reach)
            side_blow_up_monitor(segnum, sidenum, centre, parent ? parent : &source, true);
    }
}

}  // namespace

bool side_blow_up_monitor(int segnum, int sidenum, const vm_vector& point, const object* blower,
                          bool force) {
    const side& s = side_of(segnum, sidenum);
    const effect_clip* effect = overlay_breakable_effect(s);
    if (!may_break(blower, segnum, sidenum) || (!effect && !overlay_is_plain_light(s)))
        return false;
    // A shot must strike the painted part of the overlay. A blast passes the centre of the side
    // instead of a point of impact, so it forces its way past this test.
    if (!force && !overlay_covers_point(segnum, sidenum, point))
        return false;
    // The netgame option spares plain lights only; monitors with an effect still break.
    if (!effect && game_is(GM_MULTI) && Netgame.allows(ALLOW_INDESTRUCTIBLE_LIGHTS))
        return false;

    side_light_off(segnum, sidenum);
    newdemo_write_monitor_blown(segnum, sidenum, point);
    if (effect)
        monitor_explode(*effect, segnum, sidenum, point);
    else
        light_explode(segnum, sidenum, point);
    return true;
}

// Breadth first, through whatever can be flown through.
void explosion_break_glass(const object& source, fix radius) {
    std::array<bool, MAX_SEGMENTS> reached{};
    // Large enough, since the reached flags let each segment in only once.
    std::array<int16_t, MAX_SEGMENTS> queue;
    int head = 0, tail = 0;
    const auto reach = [&](int16_t segnum) {
        if (!reached[segnum])
            queue[tail++] = segnum;
        reached[segnum] = true;
    };

    reach(source.segnum);
    for (int depth = 0; depth <= MAX_BLAST_DEPTH; depth++) {
        // The end of the layer is fixed before the loop, because reach moves the tail. Depth 0 is
        // the source's own segment; neighbours of the layer at depth 5 are queued but not visited.
        for (const int layer_end = tail; head < layer_end; head++) {
            const int segnum = queue[head];
            // Glass breaks within half of the blast's radius.
            break_glass_in_segment(source, segnum, radius / 2);
            for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++)
                if (side_passability(segnum, sidenum) & WID_FLY)
                    reach(Segments[segnum].children[sidenum]);
        }
    }
}
