/*
 * Applies messages from other players to the local game state. multi_dispatch_own_message picks a
 * handler by msg.type, and the handler takes its fields out of msg one after another, so the order
 * of the reads is the format of the message. Indices and values that go into shared tables such as
 * Walls, Players and Triggers are compared with their bounds first, and a message that fails is
 * dropped without an answer. player_info_fields and player_cargo_fields describe how a player's
 * data lies in a byte stream, and on_player_info reads through the former.
 */
#include "multi/handlers.h"

#include <algorithm>

#include "flow/game.h"
#include "flow/levels.h"
#include "misc/scoped_value.h"
#include "multi/items.h"
#include "multi/senders.h"
#include "robots/thief.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/explosion.h"
#include "weapons/firing.h"
#include "weapons/laser.h"
#include "weapons/launch.h"
#include "weapons/powerup.h"
#include "weapons/shake.h"
#include "weapons/weapons_rules.h"
#include "world/damage.h"
#include "world/door.h"
#include "world/geometry.h"
#include "world/markers.h"
#include "world/packed_position.h"
#include "world/side_lights.h"
#include "world/trigger.h"

namespace {

constexpr int MARKERS_PER_PLAYER = 2;
constexpr int AFTERBURNER_BLOBS = 2;
constexpr fix AFTERBURNER_BLOB_SIZE = 2.5_fix;
constexpr fix LOOP_RANGE = 256.0_fix;
constexpr int LOOP_START = 20098;
constexpr int LOOP_END = 25776;

// The fields go into a copy of the player, which replaces the real one only if its laser level
// exists. Reading straight into Players would leave a half-changed player behind when the level is
// refused.
void on_player_info(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    player loaded = Players[msg.sender];
    player_info_fields(msg.in, loaded);
    if (loaded.laser_level <= TOP_LASER_LEVEL)
        Players[msg.sender] = loaded;
}

// Each player owns a run of MARKERS_PER_PLAYER slots: marker 1 of player 3 lands in slot 2 * 3 + 1
// = 7. A marker number of 2 or more would fall into the next player's run, hence the test before
// the slot is worked out. The segment isn't sent but searched for from the position, and a point
// outside the mine drops the message.
void on_drop_marker(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const int marker = msg.byte();
    const vm_vector pos = msg.vector();
    const int segnum = find_point_segment(pos, ConsoleObject->segnum);
    if (marker >= MARKERS_PER_PLAYER || segnum < 0)
        return;
    const int slot = MARKERS_PER_PLAYER * msg.sender + marker;
    Marker_message[slot] = msg.text(MARKER_TEXT_FIELD);
    Marker_owner[slot] = Players[msg.sender].name;
    marker_place(slot, pos, segnum, ConsoleObject->orient);
}

// A weapon, a flag or an orb.
void on_item_thrown(ReceivedMessage& msg) {
    // All five fields are taken before the test, and the thrower must be the sender, so nobody can
    // throw things out of another player's ship.
    const int powerup_id = msg.byte();
    const int thrower = msg.i16();
    const int number = msg.i16();
    const int count = msg.u16();
    const int seed = msg.i32();
    if (!msg.is_sender(thrower) || powerup_id >= N_powerup_types ||
        !index_in_range(number, MAX_OBJECTS))
        return;

    // The seed comes from the thrower, for the same throw here as there. The new object gets a
    // local number, which is then tied to the thrower's number for it, so that later messages can
    // name the same object.
    Net_create_loc = 0;
    if (const int objnum = powerup_eject(msg.sender_ship(), powerup_id, seed); objnum >= 0) {
        multi_record_remote_objnum(objnum, {number, thrower});
        Objects[objnum].ctype.powerup_info.count = count;
    }
    // In a hoard game this message type carries an orb. Orbs aren't counted among the powerups in
    // the mine, and no flag bit has to be cleared for them.
    if (msg.type == MULTI_FLAG_DROP && game_is(GM_HOARD))
        return;
    multi_count_powerup_added(powerup_id);
    if (msg.type == MULTI_FLAG_DROP)
        Players[thrower].flags &= ~PLAYER_FLAGS_FLAG;
}

// A nonzero first byte ends the tracking of the sender's missile, and no position is read then.
// Otherwise a packed position follows. The segment is refreshed only after the unpacking has
// succeeded, since the object may have crossed into another one.
void on_guided_missile(ReceivedMessage& msg) {
    if (!msg.names_sender() || !Guided_missile_objects[msg.sender])
        return;
    if (msg.byte() != 0)
        return guided_missile_forget(msg.sender);
    packed_position packed{};
    packed_position_fields(msg.in, packed, true);
    object* missile = guided_missile_of(msg.sender);
    if (missile && missile->type == OBJ_WEAPON && position_unpack(*missile, packed))
        object_refresh_segment(*missile);
}

// The list is replaced as a whole or not at all: one id that is neither the empty mark nor a known
// powerup rejects it, and the old list stays.
void on_thief_items(ReceivedMessage& msg) {
    std::array<uint8_t, MAX_STOLEN_ITEMS> items{};
    msg.in.bytes(items);
    if (std::ranges::all_of(items,
                            [](int id) { return id == NO_STOLEN_ITEM || id < N_powerup_types; }))
        Stolen_items = items;
}

void on_wall_state(ReceivedMessage& msg) {
    const int wall_num = msg.i16();
    if (!index_in_range(wall_num, Num_walls))
        return;
    // Only type, flags and state come from the message. The copy keeps the wall's own segment and
    // side, which the sound lookup below relies on. Type and state are compared with the last
    // value of their kinds before the copy goes back.
    wall changed = Walls[wall_num];
    msg.in.u8(changed.type);
    msg.in.u8(changed.flags);
    msg.in.u8(changed.state);
    if (changed.type > WALL_CLOAKED || changed.state > WALL_DOOR_DECLOAKING)
        return;
    Walls[wall_num] = changed;
    // An open wall has no force field left to hum.
    if (changed.type == WALL_OPEN)
        digi_unlink_side_sounds(changed.segnum, changed.sidenum, SOUND_FORCE_FIELD_HUM);
}

// The table may grow only by the door that the message describes.
void on_door_state(ReceivedMessage& msg) {
    const int index = msg.byte();
    const int count = msg.byte();
    // With 3 doors moving, a message for index 3 may raise the count to 4, while one for index 1
    // may leave it at 3 at most. The count may also shrink.
    if (index >= MAX_DOORS || count > Num_open_doors + (index == Num_open_doors))
        return;
    // This writes into the table directly, but the new count is taken over only if the message
    // held enough bytes. A short message therefore can't make the table longer.
    active_door_read_saved(Active_doors[index], msg.in);
    if (msg.in.ok())
        Num_open_doors = count;
}

void on_kill_goal_progress(ReceivedMessage& msg) {
    for (player& p : Players)
        msg.in.i8(p.kill_goal_score);
}

void on_quake_times(ReceivedMessage& msg) {
    Tremor_start_time = msg.i32();
    Tremor_end_time = msg.i32();
    digi_play_sound_2d(SOUND_QUAKE, F1_0);
}

// The message carries an overlay for every side, but only the sides whose bit is set in the mask
// are changed: a mask of 5 means sides 0 and 2. One overlay with an unknown texture number rejects
// the whole message, even if its side isn't in the mask.
void on_segment_lights(ReceivedMessage& msg) {
    const int segnum = msg.i32();
    const int side_mask = msg.byte();
    std::array<uint16_t, SIDES_PER_SEGMENT> overlays{};
    for (uint16_t& overlay : overlays)
        msg.in.u16(overlay);
    if (!segment_exists(segnum) || std::ranges::any_of(overlays, [](int word) {
            return (word & OVERLAY_TEXTURE_MASK) >= NumTextures;
        }))
        return;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        if (side_mask >> sidenum & 1) {
            // The light goes out first and the overlay is written after it, so the sender's
            // overlay is what remains on the side.
            side_light_off(segnum, sidenum);
            side_of(segnum, sidenum).tmap_num2 = overlays[sidenum];
        }
    }
}

void on_trigger_state(ReceivedMessage& msg) {
    // A trigger can only be switched off this way; there is no message value that enables it
    // again.
    if (const int trigger_num = msg.byte(); trigger_num < Num_triggers)
        Triggers[trigger_num].flags |= TF_DISABLED;
}

// The master also speaks for the others, to a player who joins.
void on_player_flags(ReceivedMessage& msg) {
    // The number is signed, so a negative one is refused along with those past the last player.
    // Our own flags are left alone, because this machine is the one that knows them.
    const int player_num = msg.i8();
    if (player_num != Player_num && index_in_range(player_num, N_players))
        Players[player_num].flags = msg.i32();
}

void on_afterburner_blob(ReceivedMessage& msg) {
    if (msg.names_sender())
        object_create_small_explosions(msg.sender_ship(), AFTERBURNER_BLOBS, AFTERBURNER_BLOB_SIZE,
                                       -1);
}

void on_powerup_limits(ReceivedMessage& msg) {
    // Limits only rise here: a limit of 3 becomes 5 when 5 arrives, and stays 3 when 2 arrives.
    for (uint8_t& limit : multi_powerup_limits)
        limit = static_cast<uint8_t>(std::max<int>(limit, msg.i8()));
}

void on_sound_control(ReceivedMessage& msg) {
    // Sounds hang on the sender's ship object, so they are handled only while we are playing in
    // the level ourselves.
    if (!msg.names_sender() || local_player().connect_state != CONNECT_PLAYING)
        return;
    const int function = msg.byte();
    const int sound = msg.byte();
    // Stopping unlinks whatever sounds hang on the ship. Starting attaches a loop that repeats
    // between the two sample positions and is heard up to LOOP_RANGE away.
    const int ship = Players[msg.sender].objnum;
    if (function == SOUND_CONTROL_STOP)
        digi_unlink_object_sounds(ship);
    else if (function == SOUND_CONTROL_START && sound < MAX_SOUNDS)
        digi_attach_to_object_ex(sound, ship, true, F1_0, LOOP_RANGE, LOOP_START, LOOP_END);
}

void on_game_finished(ReceivedMessage& msg) {
    // The message counts only in the last level, so one that arrives elsewhere can't end the game.
    if (msg.names_sender() && Current_level_num == Last_level)
        final_boss_killed();
}

void on_score_event(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    // The scorer is always the sender. Only MULTI_ORBS_SCORED has a further field, the number of
    // orbs.
    switch (msg.type) {
    case MULTI_FLAG_CAPTURED:
        return multi_on_flag_captured(msg.sender);
    case MULTI_FLAG_PICKUP:
        return multi_on_flag_pickup(msg.sender);
    case MULTI_ORBS_SCORED:
        return multi_on_orbs_scored(msg.sender, msg.byte());
    case MULTI_ORB_PICKUP:
        return multi_on_orb_pickup(msg.sender);
    }
}

}  // namespace

// A type without a case here falls out of the switch and changes nothing.
void multi_dispatch_own_message(ReceivedMessage& msg) {
    // clang-format off
    switch (msg.type) {
    case MULTI_PLAYER_INFO:        return on_player_info(msg);
    case MULTI_DROP_MARKER:        return on_drop_marker(msg);
    case MULTI_WEAPON_DROP:
    case MULTI_FLAG_DROP:          return on_item_thrown(msg);
    case MULTI_GUIDED_MISSILE:     return on_guided_missile(msg);
    case MULTI_THIEF_ITEMS:        return on_thief_items(msg);
    case MULTI_WALL_STATE:         return on_wall_state(msg);
    case MULTI_LEVEL_TIME:         return msg.in.i32(Level_play_time);
    case MULTI_KILL_GOAL_PROGRESS: return on_kill_goal_progress(msg);
    case MULTI_QUAKE_TIMES:        return on_quake_times(msg);
    case MULTI_SEGMENT_LIGHTS:     return on_segment_lights(msg);
    case MULTI_TRIGGER_STATE:      return on_trigger_state(msg);
    case MULTI_PLAYER_FLAGS:       return on_player_flags(msg);
    case MULTI_AFTERBURNER_BLOB:   return on_afterburner_blob(msg);
    case MULTI_POWERUP_LIMITS:     return on_powerup_limits(msg);
    case MULTI_DOOR_STATE:         return on_door_state(msg);
    case MULTI_SOUND_CONTROL:      return on_sound_control(msg);
    case MULTI_FLAG_CAPTURED:
    case MULTI_FLAG_PICKUP:
    case MULTI_ORBS_SCORED:
    case MULTI_ORB_PICKUP:         return on_score_event(msg);
    case MULTI_ROBOT_SLOTS:        return multi_on_robot_slots(msg);
    case MULTI_GAME_FINISHED:      return on_game_finished(msg);
    case MULTI_RANK_CHANGE:        return multi_on_rank_change(msg);
    case MULTI_PING:               return Message(MULTI_PING_REPLY).send();
    case MULTI_PING_REPLY:         return multi_on_ping_reply();
    case MULTI_COMMENTARY:         return multi_on_commentary(msg);
    }
    // clang-format on
}

// The weapon must be the flare or one of the secondaries, which are numbered on from
// NET_WEAPON_FIRST_SECONDARY. Bit 0 of flags picks the gun: with a first gun of 4, flags of 1 fire
// from gun 5.
void player_fire_remote_secondary(int player_num, int weapon, int flags) {
    object& ship = Objects[Players[player_num].objnum];
    if (weapon == NET_WEAPON_FLARE)
        return Laser_fire_from_gun_plain(ship, WEAPON_FLARE, CENTRE_GUN, true, false);
    const int index = weapon - NET_WEAPON_FIRST_SECONDARY;
    // Set for a guided missile just while the shot is created; the old value returns when the
    // function ends.
    const ScopedValue guided(Remote_guided_pending, index == GUIDED_INDEX);
    Laser_fire_from_gun_plain(ship, Secondary_weapon_types[index],
                              Secondary_weapon_guns[index] + (flags & 1), true, false);
}

// Order and widths are the layout of the bytes, so sender and receiver must change together. The
// missiles come in an order of their own, not by index, with one byte each, while the two
// ammunition counts take two.
void player_cargo_fields(ByteStream& io, player& p) {
    io.u16(p.primaries_owned);
    io.u16(p.secondaries_owned);
    io.u8(p.laser_level);
    for (const int index :
         {HOMING_INDEX, CONCUSSION_INDEX, SMART_INDEX, MEGA_INDEX, PROXIMITY_INDEX, FLASH_INDEX,
          GUIDED_INDEX, SMART_MINE_INDEX, MERCURY_INDEX, EARTHSHAKER_INDEX})
        io.u8(p.secondary_ammo[index]);
    io.u16(p.primary_ammo[VULCAN_INDEX]);
    io.u16(p.primary_ammo[GAUSS_INDEX]);
    io.i32(p.flags);
}

// The kill goal score sits between the two shared parts, so its place can't be moved without
// shifting the counts behind it.
void player_info_fields(ByteStream& io, player& p) {
    player_info_head_fields(io, p);
    io.i16(p.kill_goal_score);
    player_info_count_fields(io, p);
}
