// The messages about another player and his ship.
#include <algorithm>

#include "data/game_text.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "hud/messages.h"
#include "menus/message_box.h"
#include "misc/scoped_value.h"
#include "multi/handlers.h"
#include "multi/items.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/multi_robots.h"
#include "multi/multi_rules.h"
#include "multi/network.h"
#include "multi/reactor_news.h"
#include "robots/ai.h"
#include "sound/digi.h"
#include "weapons/explosion.h"
#include "weapons/firing.h"
#include "weapons/launch.h"
#include "weapons/weapons_rules.h"
#include "world/packed_position.h"
#include "world/physics.h"
#include "world/player_drops.h"

namespace {

// A flags value of 16 gives a charge of 65536, which is 16 << 12.
constexpr int FUSION_CHARGE_IN_FLAGS_SHIFT = 12;
constexpr int EVERY_PLAYER = 255;

void fire_remote_primary(int player_num, const net_fire& shot) {
    player& shooter = Players[player_num];
    if (shot.weapon == LASER_INDEX) {
        // The quad flag is set or cleared to match this volley, whatever was known of the
        // shooter's ship.
        shooter.flags &= ~PLAYER_FLAGS_QUAD_LASERS;
        shooter.flags |= shot.flags & VOLLEY_QUAD ? PLAYER_FLAGS_QUAD_LASERS : 0;
    }
    // Fusion_charge_level is global, so the shooter's charge is put in place for this call alone.
    // For other weapons it keeps its value.
    const ScopedValue charge(Fusion_charge_level, shot.weapon == FUSION_INDEX
                                                      ? shot.flags << FUSION_CHARGE_IN_FLAGS_SHIFT
                                                      : Fusion_charge_level);
    Laser_fire_primary_by_index(shooter.objnum, shot.weapon, shot.level, shot.flags,
                                shot.shot_count);
}

bool net_weapon_is_secondary(int weapon) {
    return weapon == NET_WEAPON_FLARE ||
           index_in_range(weapon - NET_WEAPON_FIRST_SECONDARY, MAX_SECONDARY_WEAPONS);
}

// Tests the numbers of a received shot before they are put to use. The level counts just for
// primaries; a weapon past them has to be the flare or a secondary.
bool shot_is_sound(const net_fire& shot) {
    if (!none_or_in_range(shot.track_goal, MAX_OBJECTS))
        return false;
    return shot.weapon < MAX_PRIMARY_WEAPONS ? shot.level <= TOP_LASER_LEVEL
                                             : net_weapon_is_secondary(shot.weapon);
}

void tell_about(int player_num, int text) {
    digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    hud_post_message("%s %s", Players[player_num].name.c_str(), game_text(text));
}

// Counts this machine's player too, so 1 means that the others are gone.
bool one_player_is_left() {
    return std::count_if(Players.begin(), Players.begin() + N_players,
                         [](const player& p) { return p.connect_state != CONNECT_ABSENT; }) == 1;
}

}  // namespace

// Only between two machines on a line: in a network game positions head the frame packets.
void multi_on_ship_position(ReceivedMessage& msg) {
    if (game_is(GM_NETWORK))
        return;
    // Of two players, 0 takes 1 and 1 takes 0.
    object& ship = Objects[Players[(Player_num + 1) % 2].objnum];
    packed_position packed{};
    packed_position_fields(msg.in, packed, false);
    // A ghost has MT_NONE and so gets no thrust.
    if (position_unpack(ship, packed) && ship.movement_type == MT_PHYSICS)
        physics_thrust_from_velocity(ship);
}

void multi_on_respawn(ReceivedMessage& msg) {
    // The message has no sender field, so the object number has to match the sender's ship
    // instead.
    if (!msg.is_sender(msg.sender) || msg.i16() != Players[msg.sender].objnum)
        return;
    multi_ghost_to_player(msg.sender);
    player_appear_effect(msg.sender_ship());
    multi_player_dead[msg.sender] = false;
}

void multi_on_player_fire(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    net_fire shot{};
    shot.weapon = msg.byte();
    shot.level = msg.byte();
    shot.flags = msg.byte();
    shot.shot_count = msg.byte();
    shot.track_goal = msg.i16();
    if (!shot_is_sound(shot))
        return;

    Remote_track_goal = shot.track_goal;
    // A ghost that fires must have respawned unheard, so he gets his ship back before the shot
    // leaves it.
    if (msg.sender_ship().type == OBJ_GHOST)
        multi_ghost_to_player(msg.sender);
    if (shot.weapon < MAX_PRIMARY_WEAPONS)
        fire_remote_primary(msg.sender, shot);
    else
        player_fire_remote_secondary(msg.sender, shot.weapon, shot.flags);
}

void multi_on_player_killed(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const remote_object killer = msg.shared_object();
    // A number of 0 or below is passed on as it came, without being looked up.
    multi_record_kill(killer.number > 0 ? multi_local_objnum_of(killer) : killer.number,
                      Players[msg.sender].objnum);
}

void multi_on_player_explode(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    player& owner = Players[msg.sender];
    // The cargo is read into a copy, so that a message refused below leaves the player as he was.
    player loaded = owner;
    player_cargo_fields(msg.in, loaded);
    const int listed = msg.byte();
    if (loaded.laser_level > TOP_LASER_LEVEL || listed > MAX_OBJECTS_PER_NET_DROP)
        return;

    network_restart_object_transfer();
    // The order from here on matters: the cargo goes to the player before his drop is made, and
    // the drop is made before its objects are paired with the sender's numbers.
    owner = loaded;
    if constexpr (NETGAMES_COUNT_POWERUPS)
        multi_add_dropped_items_to_mine(msg.sender);
    object& ship = msg.sender_ship();
    player_drop_inventory(ship);
    multi_map_created_objects(msg, listed);

    if (msg.type == MULTI_PLAYER_EXPLODE) {
        object_explode_blast(ship);
        // The ship's object must outlive the blast, as it stays on as the ghost and returns at
        // respawn.
        ship.flags &= ~OF_DEAD;
        multi_player_to_ghost(msg.sender);
    } else {
        player_appear_effect(ship);
    }
    // This comes after the drop, which is made while these flags still stand.
    owner.flags &= ~(PLAYER_FLAGS_CLOAKED | PLAYER_FLAGS_FLAG | PLAYER_FLAGS_INVULNERABLE);
    owner.cloak_start = 0;
}

void multi_on_ship_blast(ReceivedMessage& msg) {
    if (msg.names_sender())
        object_spark_on_object(msg.sender_ship(), F1_0, true);
}

void multi_on_player_sound(ReceivedMessage& msg) {
    if (!msg.names_sender() || Players[msg.sender].connect_state == CONNECT_ABSENT)
        return;
    const int sound = msg.byte();
    const fix volume = msg.byte() << MESSAGE_VOLUME_SHIFT;
    if (sound < MAX_SOUNDS)
        digi_attach_to_object(sound, Players[msg.sender].objnum, false, volume);
}

void multi_on_cloak(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    Players[msg.sender].flags |= PLAYER_FLAGS_CLOAKED;
    // Counted from this machine's clock, at the moment the news arrives.
    Players[msg.sender].cloak_start = Game_clock;
    ai_note_player_position();
    // The sender has let go of his robots on his own machine, so they become unowned here too.
    multi_robot_drop_all_of_player(msg.sender);
    newdemo_write_player_cloaked(msg.sender);
}

// Each machine times the cloak itself.
void multi_on_decloak(ReceivedMessage& msg) {
    if (msg.names_sender())
        newdemo_write_player_decloaked(msg.sender);
}

void multi_on_score_update(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const int score = msg.i32();
    newdemo_write_player_score(msg.sender, score);
    Players[msg.sender].score = score;
    multi_sort_players();
}

void multi_on_player_exit(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    const bool secret = msg.byte() != 0;
    tell_about(msg.sender, secret ? TXT_HAS_FOUND_SECRET_EXIT : TXT_HAS_ESCAPED);
    digi_unlink_object_sounds(Players[msg.sender].objnum);
    if (game_is(GM_NETWORK))
        Players[msg.sender].connect_state = secret ? CONNECT_SECRET_EXIT : CONNECT_EXIT;
    player_appear_effect(msg.sender_ship());
    // Turning him into a ghost also leaves his robots free to claim.
    multi_player_to_ghost(msg.sender);
    if (game_is(GM_NETWORK))
        multi_reactor_news_in_escape(secret);
}

void multi_on_quit(ReceivedMessage& msg) {
    if (!game_is(GM_NETWORK) || !msg.names_sender())
        return;
    tell_about(msg.sender, TXT_HAS_LEFT_GAME);
    // He is marked before the count below, which could otherwise still take him for present.
    network_mark_disconnected(msg.sender);
    // No box is opened over a menu that is already up.
    if (Menu_frame_depth == 0 && one_player_is_left())
        newmenu_message_box(nullptr, {game_text(TXT_OK)}, "%s", game_text(TXT_ONLY_PLAYER_LEFT));
}

void multi_on_player_info_request(ReceivedMessage& msg) {
    const int addressed = msg.byte();
    // The request names one player, or 255 for all; the rest stay silent.
    if (addressed == Player_num || addressed == EVERY_PLAYER)
        Message(MULTI_PLAYER_INFO).sender().record(local_player(), player_info_fields).send();
}

// The order and width of the fields are the layout of the record, so a change here has to reach
// all machines. The part before the ammunition takes 18 bytes: 2 of padding, three fields of 4
// bytes and four of 1.
void player_info_head_fields(ByteStream& io, player& p) {
    io.pad(2);
    io.i32(p.flags);
    io.i32(p.energy);
    io.i32(p.shields);
    io.u8(p.lives);
    io.u8(p.laser_level);
    io.u8(p.primaries_owned);
    io.u8(p.secondaries_owned);
    for (uint16_t& ammo : p.primary_ammo)
        io.u16(ammo);
    for (uint16_t& ammo : p.secondary_ammo)
        io.u16(ammo);
    for (int* value : {&p.score_at_level_start, &p.score, &p.cloak_start, &p.invulnerability_start,
                       &p.homing_distance})
        io.i32(*value);
}

// Six counts and two hostage totals take 2 bytes each and the hostages on board 1, which makes 17.
void player_info_count_fields(ByteStream& io, player& p) {
    for (int16_t* count : {&p.deaths_total, &p.net_kills, &p.kills_level, &p.kills_total,
                           &p.robots_level, &p.robots_total})
        io.i16(*count);
    io.i16(p.hostages_rescued);
    io.i16(p.hostages_total);
    io.u8(p.hostages_on_board);
}
