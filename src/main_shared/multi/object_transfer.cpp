/*
 * Sends a running game's objects to a joiner, packet by packet, and rebuilds the table on his
 * machine. The host walks the table twice with a cursor that outlives the call: first the objects
 * that nobody or the joiner owns, then the rest, between a start marker and an end marker that
 * holds the count. The joiner empties his table at the start marker, places each sound object and
 * compares the counts at the end. A change to an object that has already gone out sends the cursor
 * back, and the whole transfer runs again.
 */
#include "multi/object_transfer.h"

#include <algorithm>

#include "data/game_text.h"
#include "flow/levels.h"
#include "menus/message_box.h"
#include "multi/multi.h"
#include "multi/net_state.h"
#include "multi/netpack.h"
#include "multi/object_map.h"
#include "world/object_record.h"

namespace {

// In place of an object's number.
constexpr int START_MARKER = -1;
constexpr int END_MARKER = -2;

constexpr int NO_OWNER = -1;
constexpr size_t HEADER_SIZE = 3;
// Tested before an entry is added, not after, so a packet can end beyond this by almost a whole
// entry.
constexpr size_t PACKET_FULL_AT = 751;
constexpr int MOST_OBJECTS_LOST = 10;

// Objects that keep their numbers go first, so that the rest can take any that are left.
enum transfer_pass { PASS_OWN_NUMBERS, PASS_OTHER_OWNERS };

constexpr int NOT_STARTED = -1;

transfer_pass Network_send_object_mode;
int Object_transfer_cursor = NOT_STARTED;
int Objects_sent;
int Packets_sent;

// Placing an object by a given number goes past the free list, which then has to be rebuilt before
// a number is taken from it. The flag puts that off until one is needed, so a run of such objects
// costs one rebuild.
struct arrival {
    bool free_list_is_stale;
    int objects;
};

arrival Arrival;

struct entry_head {
    int objnum;
    remote_object
        remote;  // a start marker's owner is the joiner; an end marker's number, the count
};

void write_head(ByteWriter& out, const entry_head& head) {
    netpack_write_short(out, head.objnum);
    netpack_write_byte(out, head.remote.owner);
    netpack_write_short(out, head.remote.number);
}

entry_head read_head(ByteReader& in) {
    entry_head head{};
    head.objnum = netpack_read_short(in);
    head.remote.owner = netpack_read_byte(in);
    head.remote.number = netpack_read_short(in);
    return head;
}

class ObjectPacket {
public:
    ObjectPacket() { out_.pad(HEADER_SIZE); }

    bool is_full() const { return out_.position() >= PACKET_FULL_AT; }

    void add(const entry_head& head) {
        write_head(out_, head);
        if (head.objnum >= 0)
            netpack_write_object(out_, Objects[head.objnum]);
        entries_++;
    }

    void send() {
        if (entries_ == 0)
            return;
        buffer_[0] = PID_OBJECTS;
        buffer_[1] = entries_;
        buffer_[2] = static_cast<uint8_t>(++Packets_sent);
        ipx_send_to(out_.written(), Join_request_copy.player.peer_address);
    }

private:
    ipx_buffer buffer_;
    ByteWriter out_{buffer_};
    uint8_t entries_ = 0;
};

int joiner_slot() {
    return Join_request_copy.player.connected;
}

bool is_ship(const object& obj) {
    return obj.type == OBJ_PLAYER || obj.type == OBJ_GHOST;
}

bool is_sent(const object& obj) {
    return is_ship(obj) || obj.type == OBJ_ROBOT || obj.type == OBJ_HOSTAGE ||
           obj.type == OBJ_POWERUP || obj.type == OBJ_CNTRLCEN ||
           (obj.type == OBJ_WEAPON && network_weapon_is_sent(obj.id));
}

// Both sides ask this, the host with the joiner's slot and the joiner with his own number, and
// they must agree. For joiner 2, owners -1 and 2 fall in the first pass and owner 0 in the second.
transfer_pass pass_of(int owner, int joiner) {
    return owner == NO_OWNER || owner == joiner ? PASS_OWN_NUMBERS : PASS_OTHER_OWNERS;
}

// True when the pass is complete.
bool fill(ObjectPacket& packet) {
    // A reference, so the position lasts until the next call. On a full packet it stays at the
    // object that did not fit, which then opens the next one.
    for (int& objnum = Object_transfer_cursor; objnum <= Highest_object_index; objnum++) {
        if (!is_sent(Objects[objnum]) ||
            pass_of(object_owner[objnum], joiner_slot()) != Network_send_object_mode)
            continue;
        if (packet.is_full())
            return false;
        packet.add({objnum, multi_remote_objnum_of(objnum)});
        Objects_sent++;
    }
    return true;
}

void end_transfer() {
    ObjectPacket packet;
    packet.add({END_MARKER, {.number = Objects_sent, .owner = 0}});
    packet.send();
    Network_send_objects = false;
    network_finish_object_transfer();
}

// A second start marker begins everything anew, which is how a restarted transfer discards what
// came before. A slot outside the starts leaves the table and the count as they were.
void begin_arrival(int own_number) {
    if (!index_in_range(own_number, Num_player_starts))
        return;
    object_array_init();
    multi_reset_object_map();
    multi_set_player_number(own_number);
    Objects_received = true;
    Arrival = {.free_list_is_stale = true, .objects = 0};
}

void refresh_free_list() {
    if (Arrival.free_list_is_stale)
        object_free_list_rebuild();
    Arrival.free_list_is_stale = false;
}

// Up to ten may be missing: of 120 sent, 110 are enough and 109 are not. Even then each ship has
// to be there, or the join is given up.
void end_arrival(int objects_sent) {
    if (Objects_received && objects_sent - Arrival.objects <= MOST_OBJECTS_LOST &&
        network_settle_received_objects())
        return;
    menu_notice(nullptr, game_text(TXT_OBJECT_TRANSFER_FAILED));
    Network_status = NETSTAT_IDLE;
}

// Each player's ship has the same number on every machine.
bool fits_its_place(const object& obj, remote_object remote) {
    if (is_ship(obj))
        return obj.id < Num_player_starts && remote.owner == NO_OWNER &&
               remote.number == Players[obj.id].objnum;
    return none_or_in_range(remote.owner, MAX_PLAYERS) &&
           index_in_range(remote.number, MAX_OBJECTS);
}

int local_number_for(remote_object remote) {
    if (pass_of(remote.owner, Player_num) == PASS_OWN_NUMBERS) {
        Arrival.free_list_is_stale = true;
        return remote.number;
    }
    refresh_free_list();
    return object_take_free_number();
}

void place_object(const object& record, remote_object remote) {
    const int objnum = local_number_for(remote);
    if (objnum == -1)
        return;
    // The object that held this number may be linked into a segment, and the copy overwrites its
    // links, so it has to be taken out first.
    object_unlink_from_segment(objnum);
    Objects[objnum] = record;
    object_link_to_segment(objnum, record.segnum);

    if (remote.owner == Player_num)
        multi_record_own_objnum(objnum);
    else if (remote.owner == NO_OWNER)
        object_owner[objnum] = NO_OWNER;
    else
        multi_record_remote_objnum(objnum, remote);
}

// One that is not sound counts as lost.
void read_object(ByteReader& in, remote_object remote) {
    // Read in full before any test, so that the reader stands at the next entry even when this one
    // is dropped.
    object record{};
    netpack_read_object(in, record);
    // These are object numbers of the host's table, which would tie the object to unrelated ones
    // here.
    record.next = record.prev = record.attached_obj = -1;
    record.flags &= ~OF_ATTACHED;
    if (!in.ok() || !network_objects_are_arriving() || !is_sent(record) ||
        !object_is_sound(record) || !fits_its_place(record, remote))
        return;
    Arrival.objects++;
    place_object(record, remote);
}

// Walks the entries once before anything is placed: a marker is only a head, an object has its
// record behind it. A packet cut short or with bytes left over is thus dropped whole.
bool holds_its_entries(const net_packet& packet) {
    ByteReader in(packet.bytes);
    in.pad(1);
    const int entries = stream_read_u8(in);
    in.pad(1);
    for (int i = 0; i < entries && in.ok(); i++) {
        const int objnum = read_head(in).objnum;
        if (objnum != START_MARKER && objnum != END_MARKER)
            in.take(NETWORK_OBJECT_SIZE);
    }
    return in.ok() && in.remaining() == 0;
}

bool every_ship_has_come() {
    for (int i = 0; i < Num_player_starts; i++) {
        if (!is_ship(Objects[Players[i].objnum]))
            return false;
    }
    return Num_player_starts >= MaxNumNetPlayers;
}

}  // namespace

void network_start_object_transfer() {
    Network_send_objects = true;
    Object_transfer_cursor = NOT_STARTED;
    network_send_objects();
}

void network_send_objects() {
    if (network_level_is_ending()) {
        network_send_refusal(Join_request_copy.player.peer_address, REFUSED_LEVEL_ENDING);
        Network_send_objects = false;
        return;
    }
    ObjectPacket packet;
    if (Object_transfer_cursor == NOT_STARTED) {
        Objects_sent = Packets_sent = Object_transfer_cursor = 0;
        Network_send_object_mode = PASS_OWN_NUMBERS;
        packet.add({START_MARKER, {.number = 0, .owner = joiner_slot()}});
    }
    const bool pass_is_complete = fill(packet);
    packet.send();
    if (!pass_is_complete)
        return;
    if (Network_send_object_mode == PASS_OTHER_OWNERS)
        return end_transfer();
    Network_send_object_mode = PASS_OTHER_OWNERS;
    Object_transfer_cursor = 0;
}

void network_stop_object_transfer() {
    Network_send_objects = false;
    Objects_received = false;
    Joining_player = -1;
}

// With the second pass at object 40, unowned object 50 has gone out in the first one, and so has
// another player's object 39, but not his 50.
bool network_object_already_sent(int objnum) {
    if (!Network_send_objects)
        return false;
    const transfer_pass pass = pass_of(object_owner[objnum], joiner_slot());
    return pass < Network_send_object_mode ||
           (pass == Network_send_object_mode && objnum < Object_transfer_cursor);
}

void network_object_changed(int objnum) {
    if (index_in_range(objnum, MAX_OBJECTS) && network_object_already_sent(objnum))
        network_restart_object_transfer();
}

void network_restart_object_transfer() {
    Object_transfer_cursor = NOT_STARTED;
}

bool network_transfer_is_for(const netplayer_info& joiner) {
    const netplayer_info& served = Join_request_copy.player;
    return Network_send_objects && netplayer_is_same(served, joiner) &&
           served.peer_address == joiner.peer_address;
}

void network_read_object_packet(const net_packet& packet) {
    if (!holds_its_entries(packet))
        return;
    ByteReader in(packet.bytes.subspan(HEADER_SIZE));
    // The status is tested for each entry, because a failed end marker sets it to idle and nothing
    // after it may be placed.
    while (in.remaining() > 0 && Network_status == NETSTAT_SYNCING) {
        const entry_head head = read_head(in);
        if (head.objnum == START_MARKER)
            begin_arrival(head.remote.owner);
        else if (head.objnum == END_MARKER)
            end_arrival(head.remote.number);
        else
            read_object(in, head.remote);
    }
}

bool network_objects_are_arriving() {
    return Objects_received && Network_status == NETSTAT_SYNCING;
}

bool network_settle_received_objects() {
    refresh_free_list();
    return every_ship_has_come();
}
