// A camera backs away from the tumbling ship, which blows up after two seconds; a key ends it.
#include "world/player_death.h"

#include <algorithm>

#include "data/game_text.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/levels.h"
#include "hud/messages.h"
#include "misc/rand.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "weapons/explosion.h"
#include "world/contact.h"
#include "world/fvi.h"
#include "world/player_drops.h"
#include "world/random_vector.h"
#include "world/world_rules.h"

namespace {

constexpr fix TUMBLE_TIME = 2.0_fix;
constexpr int CAMERA_SPEED = 8;
constexpr fix MAX_CAMERA_GAP = 20.0_fix;
constexpr int CAMERA_TRIES = 6;

// The view to return to. While Dead_player_camera equals it, no camera of its own exists.
object* Viewer_save;
int Death_ship_objnum;
uint8_t Player_flags_save;
object_control Control_type_save;
object_render Render_type_save;

bool has_own_camera() {
    return Dead_player_camera != Viewer_save;
}

// The old view stays when the object table is full.
void create_camera(const object& ship) {
    const int objnum = object_create(OBJ_CAMERA, 0, ship.segnum, ship.pos, &ship.orient, 0, CT_NONE,
                                     MT_NONE, RT_NONE);
    // On failure both pointers keep their values, so has_own_camera() stays false and watch_ship
    // tries again next frame.
    if (objnum != -1)
        Dead_player_camera = Viewer_object = &Objects[objnum];
}

// Straight back if there is room; else in a random direction that has room to spare.
void back_camera_away(object& camera, const object& ship, fix Camera_distance) {
    if (vm_vec_dist_quick(camera.pos, ship.pos) >= Camera_distance)
        return;
    // Right after its creation the camera sits on the ship, and a zero vector has no direction to
    // normalize.
    vm_vector direction = camera.pos == ship.pos ? vm_vector{0x1000, 0, 0} : camera.pos - ship.pos;
    for (int attempt = 0; attempt < CAMERA_TRIES; attempt++) {
        // The first try needs a clear line of just the distance. Later ones test half as far
        // again: for a distance of 10 the line must be clear for 15, yet the camera is placed at
        // 10. If all tries fail it stays put.
        const vm_vector offset =
            vm_vec_copy_scale(vm_vec_copy_normalize(direction), Camera_distance);
        const fvi_info hit =
            fvi_cast({.p0 = ship.pos,
                      .p1 = vm_vec_scale_add(ship.pos, offset, attempt == 0 ? 1.0_fix : 1.5_fix),
                      .startseg = ship.segnum,
                      .thisobjnum = Death_ship_objnum});
        if (hit.hit_type == HIT_NONE) {
            camera.pos = ship.pos + offset;
            object_refresh_segment(camera);
            return;
        }
        direction = vec_random_unit();
    }
}

void watch_ship(const object& ship, fix time_dead) {
    if (!has_own_camera())
        create_camera(ship);
    if (!has_own_camera())
        return;
    object& camera = *Dead_player_camera;
    // Grows by 8 units a second and stops at 20 after 2.5 seconds. The time is capped before it is
    // multiplied, so a long wait cannot overflow.
    const fix gap = std::min(time_dead, MAX_CAMERA_GAP / CAMERA_SPEED) * CAMERA_SPEED;
    back_camera_away(camera, ship, gap + ship.size);
    vm_vector_to_matrix(camera.orient, ship.pos - camera.pos);
}

void burn(object& ship) {
    // The chance grows with the length of the frame, which keeps the number of bursts per second
    // about the same at any frame rate.
    if (rand_next() >= 4 * FrameTime)
        return;
    if (game_is(GM_MULTI))
        multi_send_ship_blast(Player_num);
    object_spark_on_object(ship, F1_0, true);
}

void drop_inventory(object& ship) {
    if constexpr (NETGAMES_ADJUST_DROPS)
        player_prepare_drop();
    player_drop_inventory(ship);
    // Tells player_death_frame that the drop is done, so that a key pressed after the explosion
    // does not repeat it.
    Player_eggs_dropped = true;
    if (game_is(GM_MULTI))
        player_announce_explosion();
}

void announce_loss() {
    const int count = ship_loss_count();
    if (count > 1)
        hud_post_message("%s", game_text_format(TXT_SHIP_DESTROYED_MANY, count).c_str());
    else
        hud_post_message("%s",
                         game_text(count == 1 ? TXT_SHIP_DESTROYED_ONE : TXT_SHIP_DESTROYED_NONE));
}

void blow_up(object& ship) {
    announce_loss();
    Player_exploded = true;
    drop_inventory(ship);
    object_explode_blast(ship);
    object_explode(ship, 0);
    // The ship's object is not given up: it stays as an unseen ghost, and player_death_stop turns
    // it back into the player.
    ship.flags &= ~OF_DEAD;
    ship.render_type = RT_NONE;
    ship.type = OBJ_GHOST;
    local_player().flags &= ~PLAYER_FLAGS_HEADLIGHT_ON;
}

}  // namespace

bool local_player_is_alive() {
    // The shields can already be below zero before player_death_start has run, and that counts as
    // dead too.
    return !Player_is_dead && local_player().shields >= 0;
}

void player_death_start(object& ship) {
    // A second call would save the death view and the altered ship over the state that is to be
    // restored.
    if (Player_is_dead || Dead_player_camera)
        return;
    cockpit_leave_rear_view();
    Death_ship_objnum = object_number(ship);
    Death_sequence_aborted = false;
    if (game_is(GM_MULTI))
        player_announce_death();
    else
        hud_reset_messages();

    Player_is_dead = true;
    Death_start_time = Game_clock;
    ship.mtype.phys_info.thrust = {};
    ship.mtype.phys_info.rot_thrust = {};
    if constexpr (DEATH_TAKES_AFTERBURNER)
        local_player().flags &= ~PLAYER_FLAGS_AFTERBURNER;

    // Both start out as the present view, so the camera counts as missing until create_camera
    // succeeds.
    Dead_player_camera = Viewer_save = Viewer_object;
    create_camera(ship);
    if (!DEATH_KEEPS_SAVED_COCKPIT || Cockpit_mode_save == CM_NONE)
        Cockpit_mode_save = Cockpit_mode;
    cockpit_set_mode(CM_LETTERBOX);
    newdemo_write_death_view();

    // Cleared before the flags are saved, so that the restored ship is not marked dead. Control
    // type and render type must likewise be saved before they change here or in blow_up.
    ship.flags &= ~OF_DEAD;
    Player_flags_save = ship.flags;
    Control_type_save = ship.control_type;
    Render_type_save = ship.render_type;
    ship.control_type = CT_NONE;
    ship.shields = 1000.0_fix;
    Palette_flash = {};
}

void player_death_frame() {
    if (!Player_is_dead)
        return;
    object& ship = *ConsoleObject;
    const fix time_dead = Game_clock - Death_start_time;
    // The tumble dies down evenly to nothing. After half a second 1.5 remains, giving rates of
    // 0.375, 0.75 and 0.5 turns a second.
    const fix spin = std::max(TUMBLE_TIME - time_dead, 0);
    ship.mtype.phys_info.rot_velocity = {spin / 4, spin / 2, spin / 3};
    watch_ship(ship, time_dead);

    if (time_dead <= TUMBLE_TIME)
        burn(ship);
    else if (!Player_exploded)
        blow_up(ship);

    // A key can end the sequence before the explosion, and the inventory then still has to be
    // dropped before player_died().
    if (Death_sequence_aborted) {
        if (!Player_eggs_dropped)
            drop_inventory(ship);
        player_died();
    }
}

void player_death_stop() {
    if (!Player_is_dead)
        return;
    newdemo_write_cockpit_back();
    Player_is_dead = false;
    Player_exploded = false;
    Player_eggs_dropped = false;

    // A new level may have taken the camera's slot.
    if (Dead_player_camera && has_own_camera() && Dead_player_camera->type == OBJ_CAMERA)
        object_delete(object_number(*Dead_player_camera));
    // player_death_start refuses to run while this is set, so the next death depends on it.
    Dead_player_camera = nullptr;
    cockpit_set_mode(Cockpit_mode_save);
    if constexpr (DEATH_KEEPS_SAVED_COCKPIT)
        Cockpit_mode_save = CM_NONE;
    Viewer_object = Viewer_save;

    // Undoes the ghost made by blow_up and the loss of control set at the start of the death.
    ConsoleObject->type = OBJ_PLAYER;
    ConsoleObject->flags = Player_flags_save;
    ConsoleObject->control_type = Control_type_save;
    ConsoleObject->render_type = Render_type_save;
    local_player().flags &= ~PLAYER_FLAGS_INVULNERABLE;
}
