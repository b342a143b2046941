/*
 * Builds the network messages for this game's own events and for bringing a joiner up to date.
 * Each function writes its fields into a Message in a fixed order. Those whose names end in _to
 * queue it for one player through send_to, while the others call send, which names no recipient.
 * Field order and width are the wire layout, so a change here needs the same change where the
 * message is read.
 */
#include "multi/senders.h"

#include "data/ids.h"
#include "flow/game.h"
#include "flow/player.h"
#include "multi/items.h"
#include "multi/messages.h"
#include "multi/network.h"
#include "robots/thief.h"

namespace {

constexpr int FULL_CHARGE_IN_16_BITS = 0xFFFF;

void send_to(int player_num, const Message& message) {
    network_queue_direct_message(player_num, message.bytes());
}

// Shared by weapon and flag drops. The object number sent is the sender's own, which is why it is
// also recorded here.
void send_thrown_item(int type, int objnum, int count, int seed) {
    Message(type).byte(Objects[objnum].id).i16(Player_num).i16(objnum).i16(count).i32(seed).send();
    multi_record_own_objnum(objnum);
}

}  // namespace

void multi_send_drop_marker(int player_num, int marker, const vm_vector& pos,
                            std::string_view text) {
    // A marker whose owner is not among the first N_players is skipped silently; callers such as
    // the rejoin code walk all slots and rely on that.
    if (player_num < N_players)
        Message(MULTI_DROP_MARKER)
            .byte(player_num)
            .byte(marker)
            .vector(pos)
            .text(text, MARKER_TEXT_FIELD)
            .send();
}

void multi_send_weapon_drop(int objnum, int seed) {
    const object& weapon = Objects[objnum];
    const int count = weapon.ctype.powerup_info.count;
    // F1_0 is 0x10000 and would be cut to 0 in the 16-bit count field, so a full omega charge goes
    // as 0xFFFF, one short of it.
    send_thrown_item(MULTI_WEAPON_DROP, objnum,
                     weapon.id == POW_OMEGA && count == F1_0 ? FULL_CHARGE_IN_16_BITS : count,
                     seed);
    multi_count_powerup_added(weapon.id);
}

void multi_send_flag_drop(int objnum, int seed) {
    send_thrown_item(MULTI_FLAG_DROP, objnum, Objects[objnum].ctype.powerup_info.count, seed);
    // In a hoard game the dropped item is left out of the powerup count.
    if (!game_is(GM_HOARD))
        multi_count_powerup_added(Objects[objnum].id);
}

void multi_send_guided_missile(int objnum, bool release) {
    Message message(MULTI_GUIDED_MISSILE);
    // The release flag comes before the position because the position may be absent, which makes
    // the message shorter.
    message.sender().byte(release);
    // One that is let go may have left the mine already.
    if (segment_exists(Objects[objnum].segnum))
        message.position(Objects[objnum], true);
    message.send();
}

void multi_send_player_flags(int player_num) {
    Message(MULTI_PLAYER_FLAGS).byte(player_num).i32(Players[player_num].flags).send();
}

void multi_send_afterburner_blob() {
    Message(MULTI_AFTERBURNER_BLOB).sender().send();
}

void multi_send_sound_control(sound_control function, int sound) {
    Message(MULTI_SOUND_CONTROL).sender().byte(function).byte(sound).send();
}

void multi_send_quake_times(fix start, fix end) {
    Message(MULTI_QUAKE_TIMES).i32(start).i32(end).send();
}

void multi_send_game_finished() {
    Message(MULTI_GAME_FINISHED).sender().send();
}

void multi_send_rank_change() {
    Message(MULTI_RANK_CHANGE).sender().byte(network_own_rank()).send();
}

void multi_send_open_door_to(int player_num, int segnum, int sidenum, int wall_flags) {
    send_to(player_num, Message(MULTI_OPEN_DOOR).i16(segnum).byte(sidenum).byte(wall_flags));
}

// Twice: nothing would ever make up for its loss.
void multi_send_wall_state_to(int player_num, int wall_num, int type, int flags, int state) {
    const Message message =
        Message(MULTI_WALL_STATE).i16(wall_num).byte(type).byte(flags).byte(state);
    send_to(player_num, message);
    send_to(player_num, message);
}

// The tmap_num2 of every side goes along, not just of those in the mask, so the length stays the
// same.
void multi_send_segment_lights_to(int player_num, int segnum, int side_mask) {
    Message message(MULTI_SEGMENT_LIGHTS);
    message.i32(segnum).byte(side_mask);
    for (const side& s : Segments[segnum].sides)
        message.i16(s.tmap_num2);
    send_to(player_num, message);
}

// The number travels as one byte, so it must stay below 256.
void multi_send_trigger_state_to(int player_num, int trigger_num) {
    send_to(player_num, Message(MULTI_TRIGGER_STATE).byte(trigger_num));
}

void multi_send_thief_items() {
    Message(MULTI_THIEF_ITEMS).block(Stolen_items).send();
}

void multi_send_kill_goal_progress() {
    Message message(MULTI_KILL_GOAL_PROGRESS);
    // One byte for each entry of Players, in use or not, so that the place in the message tells
    // whose score it is.
    for (const player& p : Players)
        message.byte(p.kill_goal_score);
    message.send();
}

void multi_send_powerup_limits() {
    Message(MULTI_POWERUP_LIMITS).block(multi_powerup_limits).send();
}
