/*
 * Builds and sends the messages by which the other players learn what happened here. A sender
 * chains its fields onto a Message in the order in which the handler reads them, so the two have
 * to change together. Several also change this machine's own state in step, such as kills, robots
 * held and objects created. Objects made for a drop gather in net_created_objnums, with
 * Net_create_loc as their count, until multi_list_created_objects or multi_map_created_objects
 * works through them and resets it.
 */
#include "multi/senders.h"

#include "data/game_text.h"
#include "flow/game.h"
#include "hud/messages.h"
#include "multi/handlers.h"
#include "multi/items.h"
#include "multi/kills.h"
#include "multi/multi_robots.h"
#include "multi/multi_rules.h"
#include "multi/network.h"
#include "weapons/drops.h"
#include "weapons/firing.h"
#include "weapons/weapons_rules.h"
#include "world/wall.h"

void multi_send_ship_position(int objnum) {
    if (!game_is(GM_NETWORK))
        Message(MULTI_SHIP_POSITION).position(Objects[objnum], false).send();
}

// The receiver ignores this unless the number matches the object it has on record for the sender.
void multi_send_respawn() {
    Message(MULTI_RESPAWN).i16(local_player().objnum).send();
    multi_player_dead[Player_num] = false;
}

void multi_send_player_fire() {
    // The copy keeps the count for the message, while clearing the original stops the same shot
    // from being sent twice.
    const net_fire shot = Net_fire_pending;
    if (shot.shot_count == 0)
        return;
    Net_fire_pending.shot_count = 0;
    Message(MULTI_PLAYER_FIRE)
        .sender()
        .byte(shot.weapon)
        .byte(shot.level)
        .byte(shot.flags)
        .byte(shot.shot_count)
        .i16(shot.track_goal)
        .send();
}

void multi_send_player_killed(int objnum) {
    const int killer_objnum = local_player().killer;
    multi_record_kill(killer_objnum, objnum);
    Message(MULTI_PLAYER_KILLED).sender().shared_object(killer_objnum).send();
    multi_robot_drop_all_of_player(Player_num);
}

void multi_send_player_explode(int type) {
    network_restart_object_transfer();
    Message message(type);
    // The count goes in before the list, which sets Net_create_loc to 0. With the cargo the
    // receiver makes the drop itself, then pairs its objects with the listed numbers.
    message.sender().record(local_player(), player_cargo_fields).byte(Net_create_loc);
    multi_list_created_objects(message, MAX_OBJECTS_PER_NET_DROP);
    message.send();

    if (local_player().has(PLAYER_FLAGS_CLOAKED))
        multi_send_decloak();
    multi_robot_drop_all_of_player(Player_num);
}

void multi_send_ship_blast(int player_num) {
    Message(MULTI_SHIP_BLAST).byte(player_num).send();
}

void multi_send_player_sound(int sound, fix volume) {
    Message(MULTI_PLAYER_SOUND).sender().byte(sound).byte(volume >> MESSAGE_VOLUME_SHIFT).send();
}

void multi_send_player_exit(bool secret) {
    Message(MULTI_PLAYER_EXIT).sender().byte(secret).send();
    if (!game_is(GM_NETWORK))
        return;
    local_player().connect_state = CONNECT_EXIT;
    network_send_level_end_status();
}

void multi_send_cloak() {
    Message(MULTI_CLOAK).sender().send();
    multi_robot_drop_all_of_player(Player_num);
}

void multi_send_decloak() {
    Message(MULTI_DECLOAK).sender().send();
}

void multi_send_score_update() {
    if (!game_is(GM_MULTI_COOP))
        return;
    multi_sort_players();
    // The whole score is sent rather than the gain, so the next update makes good a lost one.
    Message(MULTI_SCORE_UPDATE).sender().i32(local_player().score).send();
}

void multi_send_delete_object(int objnum) {
    if constexpr (NETGAMES_COUNT_POWERUPS) {
        if (Objects[objnum].type == OBJ_POWERUP)
            multi_count_powerup_taken(Objects[objnum].id);
    }
    Message(MULTI_DELETE_OBJECT).shared_object(objnum).send();
    network_object_changed(objnum);
}

void multi_send_spawn_powerup(int powerup_id, int segnum, int objnum, const vm_vector& pos) {
    if constexpr (NETGAMES_COUNT_POWERUPS)
        multi_count_powerup_added(powerup_id);
    Message(MULTI_SPAWN_POWERUP)
        .sender()
        .byte(powerup_id)
        .i16(segnum)
        .i16(objnum)
        .vector(pos)
        .send();
    network_object_changed(objnum);
    multi_record_own_objnum(objnum);
}

void multi_announce_reactor_destroyed(int player_num) {
    if (player_num == Player_num)
        hud_post_message("%s", game_text(TXT_YOU_DESTROYED_REACTOR));
    else if (index_in_range(player_num, N_players))
        hud_post_message("%s %s", Players[player_num].name.c_str(),
                         game_text(TXT_PLAYER_DESTROYED_REACTOR));
    else
        hud_post_message("%s", game_text(TXT_REACTOR_DESTROYED));
}

void multi_send_cntrlcen_destroyed(int objnum, int player_num) {
    multi_announce_reactor_destroyed(player_num);
    Message(MULTI_CNTRLCEN_DESTROYED).i16(objnum).byte(player_num).send();
}

void multi_send_cntrlcen_fire(const vm_vector& direction, int gun, int objnum) {
    Message(MULTI_CNTRLCEN_FIRE).vector(direction).byte(gun).i16(objnum).send();
}

void multi_send_open_door(int segnum, int sidenum, int wall_flags) {
    Message(MULTI_OPEN_DOOR).i16(segnum).byte(sidenum).byte(wall_flags).send();
}

void multi_send_trigger(int trigger_num) {
    Message(MULTI_TRIGGER).sender().byte(trigger_num).send();
}

void multi_send_wall_hit_points(int wall_num) {
    Message(MULTI_WALL_HIT_POINTS).i16(wall_num).i32(Walls[wall_num].hps).send();
}

void multi_list_created_objects(Message& message, int places) {
    for (int i = 0; i < places; i++) {
        // The list has a fixed length: with 3 objects and 5 places it holds three numbers and then
        // -1 twice.
        const int objnum =
            i < Net_create_loc && net_created_objnums[i] > 0 ? net_created_objnums[i] : -1;
        message.i16(objnum);
        multi_record_own_objnum(objnum);
    }
    // Objects beyond the list are marked dead, as the other machines could not learn their
    // numbers.
    for (int i = places; i < Net_create_loc; i++)
        Objects[net_created_objnums[i]].flags |= OF_DEAD;
    Net_create_loc = 0;
}

void multi_map_created_objects(ReceivedMessage& msg, int listed) {
    for (int i = 0; i < Net_create_loc; i++) {
        // Pairs by order: the first object made here goes with the first number listed, which
        // needs both machines to create the drop in the same order. With 3 listed and 4 made, the
        // fourth has no partner and is marked dead.
        const int number = i < listed ? msg.i16() : -1;
        if (number > 0 && number < MAX_OBJECTS)
            multi_record_remote_objnum(net_created_objnums[i], {number, msg.sender});
        else
            Objects[net_created_objnums[i]].flags |= OF_DEAD;
    }
    Net_create_loc = 0;
}
