/*
 * Carries out triggers, from the crossing or shooting of a side to its effect on the linked sides.
 * trigger_side_crossed filters who may set one off and records it for the demo, then
 * trigger_activate handles the one-shot rule and the two kinds of exit and leaves other types to
 * apply_to_links. That function changes doors, walls, illusions or lights and hands back a message
 * format, which is shown to the local player only for a shot. A false result from trigger_activate
 * lets the trigger be sent to the other players.
 */
#include "world/trigger.h"

#include "2d/palette.h"
#include "demo/record.h"
#include "flow/endlevel.h"
#include "flow/levels.h"
#include "hud/messages.h"
#include "robots/guide.h"
#include "world/cloaking_wall.h"
#include "world/contact.h"
#include "world/door.h"
#include "world/flickering_lights.h"
#include "world/geometry.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/saved_record.h"
#include "world/side_lights.h"
#include "world/wall_hits.h"
#include "world/wall_pair.h"

namespace {

// Visits every link, and tells whether the answer was yes for any.
bool any_link(const trigger& t, auto&& test) {
    bool any = false;
    for_each_link(t, [&](int segnum, int sidenum) { any |= test(segnum, sidenum); });
    return any;
}

bool trigger_has_forcefield(const trigger& t) {
    return any_link(t, side_is_force_field);
}

void switch_force_field_off(const wall_pair& pair) {
    pair.play_sound(SOUND_FORCE_FIELD_OFF);
    pair.set_type(WALL_OPEN);
    // switch_force_field_on attaches the hum to whichever side the link names, so it may hang on
    // either one and both are cleared.
    digi_unlink_side_sounds(pair.segnum, pair.sidenum, SOUND_FORCE_FIELD_HUM);
    digi_unlink_side_sounds(pair.far_segnum, pair.far_sidenum, SOUND_FORCE_FIELD_HUM);
}

void switch_force_field_on(const wall_pair& pair) {
    digi_attach_to_position(SOUND_FORCE_FIELD_HUM, pair.segnum, pair.sidenum,
                            side_center(pair.segnum, pair.sidenum), true, 0.5_fix);
    pair.set_type(WALL_CLOSED);
}

bool change_wall(const wall_pair& pair, wall_type type) {
    // Nothing changes without a front wall, or when each wall present already has the type. A
    // missing back wall is no obstacle. The result decides whether a message appears.
    if (!pair.front || (pair.front->type == type && (!pair.back || pair.back->type == type)))
        return false;
    // Illusions and force fields change type at once, while ordinary walls fade through the
    // cloaking code.
    const bool force_field = side_is_force_field(pair.segnum, pair.sidenum);
    if (type == WALL_ILLUSION)
        pair.set_type(type);
    else if (type == WALL_OPEN && force_field)
        switch_force_field_off(pair);
    else if (type == WALL_OPEN)
        wall_start_cloak(pair.segnum, pair.sidenum);
    else if (force_field)
        switch_force_field_on(pair);
    else
        wall_start_decloak(pair.segnum, pair.sidenum);
    pair.release_stuck_objects();
    return true;
}

bool trigger_change_walls(const trigger& t, wall_type type) {
    return any_link(t, [type](int segnum, int sidenum) {
        return change_wall(wall_pair_at(segnum, sidenum), type);
    });
}

bool side_gives_light(int segnum, int sidenum) {
    // Only the overlay counts as a lamp that can be switched, though the light spread by
    // side_lights.cpp also includes the base texture.
    return Tmap_info[side_of(segnum, sidenum).overlay_texture()].lighting != 0;
}

bool switch_light_off(int segnum, int sidenum) {
    if (!side_gives_light(segnum, sidenum))
        return false;
    const bool changed = side_light_off(segnum, sidenum);
    // Done even if the light was already out, so that flickering is disabled in both cases; the
    // answer still tells only whether the light changed.
    flickering_light_disable(segnum, sidenum);
    return changed;
}

bool switch_light_on(int segnum, int sidenum) {
    if (!side_gives_light(segnum, sidenum))
        return false;
    const bool changed = side_light_on(segnum, sidenum);
    flickering_light_enable(segnum, sidenum);
    return changed;
}

void dispel_illusion(int segnum, int sidenum) {
    wall_illusion_off(segnum, sidenum);
    wall_pair_at(segnum, sidenum).play_sound(SOUND_ILLUSION_OFF);
}

void unlock_door(int segnum, int sidenum) {
    if (wall* w = wall_of(segnum, sidenum)) {
        w->flags &= ~WALL_DOOR_LOCKED;
        // Unlocking also drops the need for a key, and lock_door does not bring it back.
        w->keys = KEY_NOT_NEEDED;
    }
}

void lock_door(int segnum, int sidenum) {
    if (wall* w = wall_of(segnum, sidenum))
        w->flags |= WALL_DOOR_LOCKED;
}

// Gives the format of the message that tells what happened, or null.
const char* apply_to_links(const trigger& t) {
    // A format may hold at most one %s, which trigger_show_message fills with the plural ending.
    // Null means silence, as when no linked wall or light changed.
    switch (t.type) {
    case TT_OPEN_DOOR:
        for_each_link(t, wall_force_open);
        return "Door%s opened!";
    case TT_CLOSE_DOOR:
        for_each_link(t, door_close);
        return "Door%s closed!";
    case TT_MATCEN:
        trigger_start_robot_makers(t);
        return nullptr;
    case TT_ILLUSION_OFF:
        for_each_link(t, dispel_illusion);
        return "Illusion%s off!";
    case TT_ILLUSION_ON:
        for_each_link(t, wall_illusion_on);
        return "Illusion%s on!";
    case TT_UNLOCK_DOOR:
        for_each_link(t, unlock_door);
        return "Door%s unlocked!";
    case TT_LOCK_DOOR:
        for_each_link(t, lock_door);
        return "Door%s locked!";
    case TT_OPEN_WALL:
        if (!trigger_change_walls(t, WALL_OPEN))
            return nullptr;
        // One force field among the links is enough to name them all so.
        return trigger_has_forcefield(t) ? "Force field%s deactivated!" : "Wall%s opened!";
    case TT_CLOSE_WALL:
        if (!trigger_change_walls(t, WALL_CLOSED))
            return nullptr;
        return trigger_has_forcefield(t) ? "Force field%s activated!" : "Wall%s closed!";
    case TT_ILLUSORY_WALL:
        trigger_change_walls(t, WALL_ILLUSION);
        return nullptr;
    case TT_LIGHT_OFF:
        return any_link(t, switch_light_off) ? "Lights off!" : nullptr;
    case TT_LIGHT_ON:
        return any_link(t, switch_light_on) ? "Lights on!" : nullptr;
    default:
        return nullptr;
    }
}

// Only switches speak; a trigger that is flown through works in silence.
void trigger_show_message(int player_num, const trigger& t, bool shot, const char* format) {
    if (player_num == Player_num && !(t.flags & TF_NO_MESSAGE) && shot)
        hud_post_message(format, t.num_links > 1 ? "s" : "");
}

bool take_exit() {
    digi_stop_everything();
    // Levels numbered above zero end with the escape sequence. From the others the player returns
    // through secret_level_exit, and only while alive.
    if (Current_level_num > 0) {
        endlevel_begin();
        return true;
    }
    if (!local_player_is_alive())
        return false;
    secret_level_exit();
    return true;
}

bool refuse_secret_exit(const char* reason) {
    hud_post_message("%s", reason);
    digi_play_sound_2d(SOUND_REFUSED, F1_0);
    return false;
}

bool take_secret_exit() {
    if (!local_player_is_alive())
        return false;
    if (game_is(GM_MULTI))
        return refuse_secret_exit("Secret Level Teleporter disabled in multiplayer!");
    const bool destroyed = secret_level_destroyed();
    // Written before the refusal below, so a demo holds the answer either way. During playback a
    // destroyed level does not stop the exit here.
    newdemo_write_secret_thingy(destroyed);
    if (destroyed && !demo_is_playing())
        return refuse_secret_exit("Secret Level destroyed.  Exit disabled.");

    // Recording is suspended before the level is changed.
    if (demo_is_recording())
        Demo_state = DEMO_STATE_SUSPENDED;
    digi_stop_everything();
    digi_play_sound_2d(SOUND_SECRET_EXIT, F1_0);
    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    secret_level_enter();
    // reactor_countdown_frame keeps counting while this is set, so a countdown from the level left
    // behind must not follow the player.
    Control_center_destroyed = false;
    return true;
}

}  // namespace

bool trigger_activate(int trigger_num, int player_num, bool shot) {
    trigger& t = Triggers[trigger_num];
    if (t.flags & TF_DISABLED)
        return true;
    // Marked before the effect: this use still goes through, and the next one stops at the test
    // above.
    if (t.flags & TF_ONE_SHOT)
        t.flags |= TF_DISABLED;

    // Another player's exit does nothing here and gives false, since only the local player's own
    // exit ends the level.
    if (t.type == TT_EXIT)
        return player_num == Player_num && take_exit();
    if (t.type == TT_SECRET_EXIT)
        return player_num == Player_num && take_secret_exit();
    if (const char* format = apply_to_links(t))
        trigger_show_message(player_num, t, shot, format);
    return false;
}

void trigger_side_crossed(int segnum, int sidenum, int objnum, bool shot) {
    // Negative numbers are rejected first because the number then indexes Objects. The guide bot
    // may set off triggers as well, and below it acts in the local player's name.
    if (objnum < 0 || (objnum != local_player().objnum && !is_guide_bot(Objects[objnum])))
        return;
    newdemo_write_trigger_fired(segnum, sidenum, objnum, shot);
    const wall* w = wall_of(segnum, sidenum);
    if (!w || w->trigger == NO_TRIGGER)
        return;
    const int trigger_num = w->trigger;
    // Sent only after it has worked here, and not when it was disabled or ended the level.
    if (!trigger_activate(trigger_num, Player_num, shot) && game_is(GM_MULTI))
        multi_send_trigger(trigger_num);
}

// The order and widths are the stored layout and must stay as they are. Three single bytes and one
// of padding put value at offset 4, time at 8 and the links at 12.
void trigger_fields(ByteStream& io, trigger& t) {
    io.u8(t.type);
    io.u8(t.flags);
    io.u8(t.num_links);
    io.pad(1);
    io.i32(t.value);
    io.i32(t.time);
    link_fields(io, t);
}
