/*
 * Builds, cuts apart and hands out the messages of a netgame. A Message appends its fields after
 * the type byte, and send queues as many bytes as message_length gives for that type. At the other
 * end multi_split_messages uses the same table to find where each message stops, and
 * multi_dispatch_message passes it to the handler for its type. Both machines must therefore agree
 * on the table and on the order of the fields.
 */
#include "multi/messages.h"

#include <algorithm>

#include "flow/game.h"
#include "multi/handlers.h"
#include "multi/multi_rules.h"
#include "multi/network.h"
#include "world/packed_position.h"

// bytes() takes the full length of a type from the buffer, which must hold even the longest.
static_assert(std::ranges::max(message_length) <= int{LONGEST_MESSAGE});

// Keeps the low eight bits, so -1 goes out as 255 and i8() reads it back as -1. The fields of a
// message, type included, must fit in LONGEST_MESSAGE.
Message& Message::byte(int value) {
    buffer_[size_++] = static_cast<uint8_t>(value);
    return *this;
}

// Low byte first: 0x1234 goes out as 0x34, 0x12.
Message& Message::i16(int value) {
    return byte(value).byte(value >> 8);
}

Message& Message::i32(int32_t value) {
    return i16(value).i16(value >> 16);
}

Message& Message::vector(const vm_vector& value) {
    return i32(value.x).i32(value.y).i32(value.z);
}

Message& Message::block(std::span<const uint8_t> values) {
    for (const uint8_t value : values)
        byte(value);
    return *this;
}

// In a width of 4, "ab" becomes a, b and two zeros, while "abcdef" is cut to "abcd".
Message& Message::text(std::string_view characters, size_t width) {
    for (size_t i = 0; i < width; i++)
        byte(i < characters.size() ? characters[i] : 0);
    return *this;
}

Message& Message::sender() {
    return byte(Player_num);
}

Message& Message::shared_object(int objnum) {
    const remote_object remote = multi_remote_objnum_of(objnum);
    return i16(remote.number).byte(remote.owner);
}

Message& Message::position(const object& obj, bool padded) {
    packed_position packed = position_pack(obj);
    ByteWriter out{std::span(buffer_).subspan(size_)};
    packed_position_fields(out, packed, padded);
    // The writer works on the free part of the buffer and counts from there, so its count has to
    // be added for the next field to follow on.
    size_ += out.position();
    return *this;
}

std::span<const uint8_t> Message::bytes() const {
    return std::span(buffer_).first(message_length[buffer_[0]]);
}

// A type counts as urgent unless UNHURRIED_MESSAGES lists it.
void Message::send() const {
    multi_queue_message(bytes(), std::ranges::count(UNHURRIED_MESSAGES, buffer_[0]) == 0);
}

// Reading the type here relies on `in` being declared before `type`, as members are initialised in
// the order of their declaration.
ReceivedMessage::ReceivedMessage(std::span<const uint8_t> bytes, int from)
    : in(bytes), type(byte()), sender(from) {}

std::string_view ReceivedMessage::text(size_t width) {
    const std::span<const uint8_t> field = in.take(width);
    const std::string_view characters(reinterpret_cast<const char*>(field.data()), field.size());
    // Without a zero the whole field is taken. The result is a view of the received bytes, so text
    // that is to be kept must be copied.
    return characters.substr(0, characters.find('\0'));
}

remote_object ReceivedMessage::shared_object() {
    // Braces evaluate from left to right, so the number is read before the owner, as
    // Message::shared_object wrote them.
    return {i16(), i8()};
}

bool ReceivedMessage::is_sender(int player_num) const {
    if (player_num != sender || sender >= N_players)
        return false;
    // A level may have fewer ships than the game has players.
    const int objnum = Players[sender].objnum;
    // The id is compared too, because the object at that index may be another player's ship.
    return (object_of_type(objnum, OBJ_PLAYER) || object_of_type(objnum, OBJ_GHOST)) &&
           Objects[objnum].id == sender;
}

// Makes no check of its own, so a handler calls it after is_sender or names_sender has returned
// true.
object& ReceivedMessage::sender_ship() const {
    return Objects[Players[sender].objnum];
}

void multi_queue_message(std::span<const uint8_t> message, bool urgent) {
    if (game_is(GM_NETWORK))
        network_queue_message(message, urgent);
}

// Messages carry no length of their own, so an unknown type ends the loop: where the next one
// starts cannot be told. With 10 bytes holding messages of 4 and 8, the first is handled and the 6
// left over are dropped.
void multi_split_messages(std::span<const uint8_t> data, int sender) {
    if (!index_in_range(sender, MAX_PLAYERS) || sender == Player_num)
        return;
    while (!data.empty() && data[0] <= MULTI_MAX_TYPE) {
        const size_t length = message_length[data[0]];
        if (length > data.size())
            return;
        ReceivedMessage msg(data.first(length), sender);
        multi_dispatch_message(msg);
        // Moves on by the table's length, however much the handler has read, so a handler cannot
        // shift the start of the next message.
        data = data.subspan(length);
    }
}

// Each case returns, so what gets past the switch is a type not listed in it, which goes to the
// game's own dispatcher if that game has further types.
void multi_dispatch_message(ReceivedMessage& msg) {
    if (Endlevel_sequence && !message_counts_during_exit(msg.type))
        return;
    // clang-format off
    switch (msg.type) {
    case MULTI_SHIP_POSITION:       return multi_on_ship_position(msg);
    case MULTI_RESPAWN:             return multi_on_respawn(msg);
    case MULTI_PLAYER_FIRE:         return multi_on_player_fire(msg);
    case MULTI_PLAYER_KILLED:       return multi_on_player_killed(msg);
    case MULTI_DELETE_OBJECT:       return multi_on_delete_object(msg);
    case MULTI_PLAYER_EXPLODE:
    case MULTI_PLAYER_DROP:         return multi_on_player_explode(msg);
    case MULTI_QUIT:                return multi_on_quit(msg);
    case MULTI_PLAYER_SOUND:        return multi_on_player_sound(msg);
    case MULTI_CNTRLCEN_DESTROYED:  return multi_on_cntrlcen_destroyed(msg);
    case MULTI_ROBOT_CLAIM:         return multi_on_robot_claim(msg);
    case MULTI_CLOAK:               return multi_on_cloak(msg);
    case MULTI_PLAYER_EXIT:         return multi_on_player_exit(msg);
    case MULTI_OPEN_DOOR:           return multi_on_open_door(msg);
    case MULTI_SHIP_BLAST:          return multi_on_ship_blast(msg);
    case MULTI_CNTRLCEN_FIRE:       return multi_on_cntrlcen_fire(msg);
    case MULTI_SPAWN_POWERUP:       return multi_on_spawn_powerup(msg);
    case MULTI_DECLOAK:             return multi_on_decloak(msg);
    case MULTI_ROBOT_POSITION:      return multi_on_robot_position(msg);
    case MULTI_ROBOT_DESTROYED:     return multi_on_robot_destroyed(msg);
    case MULTI_ROBOT_RELEASE:       return multi_on_robot_release(msg);
    case MULTI_ROBOT_FIRE:          return multi_on_robot_fire(msg);
    case MULTI_SCORE_UPDATE:        return multi_on_score_update(msg);
    case MULTI_MATCEN_ROBOT:        return multi_on_matcen_robot(msg);
    case MULTI_TRIGGER:             return multi_on_trigger(msg);
    case MULTI_BOSS_ACTION:         return multi_on_boss_action(msg);
    case MULTI_ROBOT_DROPS:         return multi_on_robot_drops(msg);
    case MULTI_WALL_HIT_POINTS:     return multi_on_wall_hit_points(msg);
    case MULTI_CHAT:                return multi_on_chat(msg);
    case MULTI_SAVE_GAME:           return multi_on_save_message(msg);
    case MULTI_RESTORE_GAME:        return multi_on_restore_message(msg);
    case MULTI_PLAYER_INFO_REQUEST: return multi_on_player_info_request(msg);
    }
    // clang-format on
    if constexpr (MULTI_MAX_TYPE > MULTI_PLAYER_INFO)
        multi_dispatch_own_message(msg);
}
