/*
 * Sets up a level's reactor, aims and fires its guns, and supplies the steps that follow its
 * destruction. reactor_init_for_level must run first: it places the guns and clears the shared
 * state that the other functions read. Watching and aiming are tied together by
 * Reactor_next_fire_time, which has to fall below zero before reactor_take_aim yields a shot. Once
 * reactor_open_escape_route has set Control_center_destroyed, reactor_may_fire refuses, and the
 * countdown functions work from Reactor_seconds_left.
 */
#include "world/reactor.h"

#include <algorithm>

#include "2d/canvas.h"
#include "2d/draw.h"
#include "2d/palette.h"
#include "data/ids.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/levels.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "weapons/laser.h"
#include "weapons/scatter.h"
#include "world/contact.h"
#include "world/player_death.h"
#include "world/saved_record.h"
#include "world/wall.h"
#include "world/world_rules.h"

namespace {

constexpr int WATCH_INTERVAL = 8;  // frames
constexpr fix WATCH_RANGE = 200.0_fix;
constexpr fix FIRING_RANGE = 300.0_fix;
constexpr fix FIRE_AT_WRECK_TIME = 2.0_fix;

constexpr int SHAKE_BUILD_UP_SECONDS = 16;
constexpr int WHITEOUT_STEPS_PER_SECOND = 16;
constexpr int FATAL_WHITEOUT = 64;

bool boss_replaces_reactor() {
    // Without robots in a multiplayer game, a boss placed in the level does not displace the
    // reactor.
    if (game_is(GM_MULTI) && !game_is(GM_MULTI_ROBOTS))
        return false;
    return std::ranges::any_of(object_slots(), [](const object& obj) {
        return obj.type == OBJ_ROBOT && Robot_info[obj.id].boss_flag;
    });
}

void place_guns(const object& core) {
    const reactor model = reactor_type_of(core);
    // The model gives its guns in its own axes. The transpose of a rotation is its inverse, so
    // this matrix turns them into the axes of the mine. Points also need the core's position
    // added; directions do not.
    const vm_matrix to_mine = vm_matrix_copy_transpose(core.orient);
    Reactor_gun_count = model.n_guns;
    for (int i = 0; i < model.n_guns; i++) {
        Reactor_gun_points[i] = core.pos + vm_vec_rotate(model.gun_points[i], to_mine);
        Reactor_gun_dirs[i] = vm_vec_rotate(model.gun_dirs[i], to_mine);
    }
}

bool segment_is_sealed(int segnum) {
    return std::ranges::all_of(Segments[segnum].children,
                               [](int child) { return child == CHILD_NONE; });
}

}  // namespace

void reactor_init_for_level() {
    object* core = object_first_of_type(OBJ_CNTRLCEN);
    Reactor_present = core && !boss_replaces_reactor();
    if (Reactor_present) {
        place_guns(*core);
        core->shields = reactor_level_shields();
    } else if (core) {
        // The object keeps its slot as an undrawn ghost, and object numbers in the level stay as
        // they were.
        core->type = OBJ_GHOST;
        core->render_type = RT_NONE;
    }
    Reactor_been_hit = false;
    Reactor_player_seen = false;
    Reactor_next_fire_time = 0;
    Dead_reactor_objnum = -1;
}

bool reactor_may_fire() {
    return Reactor_present && Robot_firing_enabled && !Control_center_destroyed;
}

bool reactor_look_for_player(object& core, fix range) {
    const Direction to_ship = vm_vec_direction_quick(ConsoleObject->pos, core.pos);
    if (to_ship.distance >= range)
        return false;
    Reactor_player_seen =
        ai_check_player_visibility(core, core.pos, 0, to_ship.unit) != VIS_BLOCKED;
    return true;
}

void reactor_keep_watch(object& core) {
    if (Frame_counter % WATCH_INTERVAL != 0)
        return;
    // Keeps the position that reactor_take_aim uses for a cloaked ship up to date.
    if (game_is(GM_MULTI))
        Ai_player_pos = Objects[local_player().objnum].pos;
    if (!segment_is_sealed(core.segnum) && reactor_look_for_player(core, WATCH_RANGE))
        Reactor_next_fire_time = 0;
}

int reactor_best_gun(int count, std::span<const vm_vector> points, std::span<const vm_vector> dirs,
                     const vm_vector& target) {
    int best_gun = -1;
    // Lower than any dot product of unit vectors, so the first gun always replaces it. A best
    // value below zero means that even the best gun points more than 90 degrees away; with no guns
    // at all the result is -1 too.
    fix best_dot = -2.0_fix;
    for (int i = 0; i < count; i++) {
        const fix dot = vm_vec_dot(dirs[i], vm_vec_copy_normalize(target - points[i]));
        if (dot > best_dot) {
            best_dot = dot;
            best_gun = i;
        }
    }
    return best_dot < 0 ? -1 : best_gun;
}

std::optional<reactor_aim> reactor_take_aim() {
    // Two reasons to hold fire: the reload time is not over, or the player has been dead for more
    // than two seconds. The timer runs down in both cases.
    if (Reactor_next_fire_time >= 0 ||
        (Player_is_dead && Game_clock > Death_start_time + FIRE_AT_WRECK_TIME)) {
        Reactor_next_fire_time -= FrameTime;
        return std::nullopt;
    }
    const vm_vector target =
        local_player().has(PLAYER_FLAGS_CLOAKED) ? Ai_player_pos : ConsoleObject->pos;
    const int gun =
        reactor_best_gun(Reactor_gun_count, Reactor_gun_points, Reactor_gun_dirs, target);
    if (gun == -1)
        return std::nullopt;
    vm_vector direction = target - Reactor_gun_points[gun];
    // Both calls normalise direction in place and return its former length, which serves as the
    // range.
    const fix distance =
        REACTOR_AIMS_ROUGHLY ? vm_vec_normalize_quick(direction) : vm_vec_normalize(direction);
    if (distance > FIRING_RANGE) {
        Reactor_been_hit = false;
        Reactor_player_seen = false;
        return std::nullopt;
    }
    return reactor_aim{gun, direction};
}

void reactor_fire(const object& core, int gun, const vm_vector& direction, bool make_sound) {
    if (game_is(GM_MULTI))
        multi_send_cntrlcen_fire(direction, gun, object_number(core));
    Laser_create_from_object(direction, Reactor_gun_points[gun], object_number(core),
                             WEAPON_REACTOR, make_sound);
}

void reactor_open_escape_route(const object* core) {
    // The walls open whether or not there is a core; without one, Dead_reactor_objnum is left
    // alone and reactor_dead_sparks has nothing to work on.
    for (int i = 0; i < Reactor_triggers.num_links; i++)
        wall_force_open(Reactor_triggers.seg[i], Reactor_triggers.side[i]);
    Control_center_destroyed = true;
    if (Reactor_present && core)
        Dead_reactor_objnum = object_number(*core);
}

void reactor_dead_sparks() {
    // Scaling the threshold by the frame time keeps the number of sparks per second about the same
    // at different frame rates.
    if (object_exists(Dead_reactor_objnum) && Reactor_seconds_left > 0 &&
        rand_next() < 4 * FrameTime)
        object_spark_on_object(Objects[Dead_reactor_objnum], DEAD_REACTOR_SPARK_SCALE, true);
}

void countdown_shake_ship(int softening) {
    // Zero until 16 seconds are left, then one more each second. With 4 seconds left it is 12, and
    // the strength is 12 / 32 + 0.1875 = 0.5625.
    const int urgency =
        SHAKE_BUILD_UP_SECONDS - std::min(Reactor_seconds_left, SHAKE_BUILD_UP_SECONDS);
    const fix strength = fix_from_int(urgency) / 32 + 0.1875_fix;
    vm_vector& spin = ConsoleObject->mtype.phys_info.rot_velocity;
    // The kicks add to the spin that the ship already has. A larger softening weakens them, and it
    // must not be zero.
    spin.x += fix_mul(strength, rand_centred()) / softening;
    spin.z += fix_mul(strength, rand_centred()) / softening;
}

void countdown_announce_second(int total_seconds) {
    // Relies on the ten sounds being numbered in a row from zero upwards. Nothing here remembers
    // the last second announced, so a call repeated within one second plays its sound again.
    if (Reactor_seconds_left >= 0 && Reactor_seconds_left <= 9)
        digi_play_sound_2d(SOUND_COUNTDOWN_ZERO + Reactor_seconds_left, COUNTDOWN_VOLUME);
    if (Reactor_seconds_left == total_seconds - 1)
        digi_play_sound_2d(SOUND_COUNTDOWN_BEGINS, COUNTDOWN_VOLUME);
}

bool countdown_white_out(fix overtime) {
    // The screen whitens by 16 steps a second. A value of 64 is still survivable, so the end comes
    // at 65, just over four seconds into the overtime.
    const int whiteness = fix_to_int(overtime * WHITEOUT_STEPS_PER_SECOND);
    Palette_flash = {whiteness, whiteness, whiteness};
    if (whiteness <= FATAL_WHITEOUT)
        return false;
    gr_set_current_canvas(nullptr);
    gr_clear_canvas(gr_closest_color(62, 62, 62));
    cockpit_request_reinit();
    palette_flash_clear();
    return true;
}

void reactor_triggers_fields(ByteStream& io, reactor_triggers& links) {
    // The same list serves reading and writing, so its order is the saved layout.
    io.i16(links.num_links);
    link_fields(io, links);
}

void reactor_triggers_read_saved(reactor_triggers& links, ByteReader& in) {
    // The links are replaced only if each side they name exists in the level, which must therefore
    // be loaded first.
    read_checked_record(in, links, reactor_triggers_fields, links_fit_level<reactor_triggers>);
}

void reactor_triggers_write_saved(const reactor_triggers& links, ByteWriter& out) {
    write_record(out, links, reactor_triggers_fields);
}
