// A running game takes a player in.
#include <algorithm>
#include <vector>

#include "data/game_text.h"
#include "data/sound_numbers.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/levels.h"
#include "hud/messages.h"
#include "misc/text.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/net_frames.h"
#include "multi/net_state.h"
#include "multi/object_transfer.h"
#include "multi/senders.h"
#include "sound/digi.h"

namespace {

constexpr int MAX_MONITORS = 32;
constexpr size_t NUM_BLOWN_BITMAPS = 20;
constexpr int NO_TEXTURE = -1;

// The name, compared without regard to case, and the address must both match, so a stranger with
// the same name does not get the slot. Gives -1 for somebody unknown.
int old_slot_of(const netplayer_info& joiner) {
    for (int i = 0; i < N_players; i++) {
        if (text_equal_nocase(Players[i].name, joiner.callsign) &&
            Players[i].address == joiner.peer_address)
            return i;
    }
    return -1;
}

// Players still connected are passed over, and the one silent for longest gives up his slot first,
// which leaves those who have just dropped out the best chance to return. Gives -1 when all are
// connected.
int longest_absent_player() {
    int slot = -1;
    fix longest = 0;
    for (int i = 0; i < N_players; i++) {
        if (!player_is_connected(i) && time_since(Last_heard[i]) > longest) {
            longest = time_since(Last_heard[i]);
            slot = i;
        }
    }
    return slot;
}

// The slot travels in the stored request's connected field, which held the asker's level number
// until now, and network_seat_joiner reads it back from there. The player is not marked as playing
// yet; seating him does that.
void admit(const net_request_packet& request, int slot, bool is_new) {
    Players[slot].kill_goal_score = 0;
    Join_request_copy = request;
    Join_request_copy.player.connected = static_cast<uint8_t>(slot);
    Joiner_is_new = is_new;
    network_start_object_transfer();
}

void admit_newcomer(const net_request_packet& request) {
    const int slot = network_free_slot();
    if (Netgame.option_flags & NETGAME_FLAG_CLOSED)
        network_send_refusal(request.player.peer_address, REFUSED_CLOSED);
    else if (slot == -1)
        network_send_refusal(request.player.peer_address, REFUSED_FULL);
    else
        admit(request, slot, true);
}

// What a monitor turns into when it is shot; NO_TEXTURE for any other overlay.
int wreck_of(int texture) {
    const int effect = Tmap_info[texture].eclip_num;
    return effect == -1 ? NO_TEXTURE : Effects[effect].dest_bm_num;
}

// Each bitmap is listed once, however many effects share it, and the list stops at
// NUM_BLOWN_BITMAPS.
std::vector<int> wreck_textures() {
    std::vector<int> wrecks;
    for (const effect_clip& effect : std::span(Effects).first(Num_effects)) {
        if (effect.dest_bm_num > 0 && wrecks.size() < NUM_BLOWN_BITMAPS &&
            std::ranges::count(wrecks, effect.dest_bm_num) == 0)
            wrecks.push_back(effect.dest_bm_num);
    }
    return wrecks;
}

// In the order in which they are numbered.
std::vector<side*> find_monitors(const std::vector<int>& wrecks) {
    // A monitor's place in this list is its bit number in the netgame, so the walk over segments
    // and sides must have the same order on each machine. Intact monitors count, and so do
    // overlays among the given wrecks. The limit of 32 lets each have a bit in a uint32_t.
    std::vector<side*> monitors;
    for (segment& seg : std::span(Segments).first(Highest_segment_index + 1)) {
        for (side& s : seg.sides) {
            const int texture = s.overlay_texture();
            if (s.tmap_num2 != 0 && monitors.size() < MAX_MONITORS &&
                (wreck_of(texture) != NO_TEXTURE || std::ranges::count(wrecks, texture) > 0))
                monitors.push_back(&s);
        }
    }
    return monitors;
}

}  // namespace

// While there is room the next unused index is given, so 3 players with a limit of 4 yield slot 3.
// A full table offers the slot of an absent player instead, or -1.
int network_free_slot() {
    return N_players < std::min(MaxNumNetPlayers, Num_player_starts) ? N_players
                                                                     : longest_absent_player();
}

// A player of this level asks until its start reaches him, and sends no frame of it before. Were
// he not answered, he would be waited for until the silence dropped him.
bool network_repeat_level_start(const net_request_packet& request) {
    const int slot = old_slot_of(request.player);
    if (slot == -1 || !player_is_connected(slot) || Players[slot].packets_in != 0 ||
        static_cast<int8_t>(request.player.connected) != Current_level_num ||
        network_level_is_ending())
        return false;
    network_send_level_start(request.player.peer_address);
    return true;
}

void network_welcome_joiner(const net_request_packet& request) {
    const netplayer_info& joiner = request.player;
    if (network_level_is_ending())
        return network_send_refusal(joiner.peer_address, REFUSED_LEVEL_ENDING);
    if (network_is_busy_with_joiner())
        return;  // he will ask again
    // A join request carries the asker's level in its connected field. It is an unsigned byte
    // there, and the cast makes negative level numbers compare correctly.
    if (static_cast<int8_t>(joiner.connected) != Current_level_num)
        return network_send_refusal(joiner.peer_address, REFUSED_OTHER_LEVEL);

    const int slot = old_slot_of(joiner);
    if (slot == -1) {
        admit_newcomer(request);
    } else if (!player_is_connected(slot)) {
        // A returning player gets his old slot with kills and deaths intact: with is_new false,
        // network_seat_joiner skips network_accept_new_player, which would clear them. One who is
        // known and still connected gets no answer here.
        network_announce_return(slot);
        admit(request, slot, false);
    }
}

void network_accept_new_player(const netplayer_info& newcomer) {
    const int slot = newcomer.connected;
    // A slot equal to N_players lengthens the table by one; a higher one would leave a gap. This
    // machine's own slot cannot be given away.
    if (slot > N_players || slot >= Num_player_starts || slot == Player_num)
        return;
    // Recorded before N_players grows, since the comparison tells a new slot from a reused one.
    newdemo_write_player_joined(slot, slot == N_players, newcomer.callsign);

    net_players()[slot] = newcomer;
    net_players()[slot].connected = CONNECT_PLAYING;
    player& p = Players[slot];
    p.name = newcomer.callsign;
    p.address = newcomer.peer_address;
    p.net_kills = p.deaths_total = p.kill_goal_score = 0;
    p.packets_in = p.score = p.flags = 0;
    p.connect_state = CONNECT_PLAYING;
    multi_kill_matrix[slot] = {};
    // Without a fresh time, the silence of the slot's former owner would count against the
    // newcomer.
    Last_heard[slot] = timer_fix_seconds();
    if (slot == N_players)
        Netgame.numplayers = static_cast<uint8_t>(++N_players);

    digi_play_sound_2d(SOUND_NET_MESSAGE, F1_0);
    hud_post_message("%s'%s' %s\n", network_player_title(slot), p.name.c_str(),
                     game_text(TXT_IS_JOINING));
    multi_ghost_to_player(slot);
    multi_send_score_update();
    multi_sort_players();
}

// Ends an admission that admit began, once for a newcomer and once for a returning player alike.
// For a newcomer the stored request is sent on to the other peers as PID_PLAYER_ADDED, with his
// address inside it.
void network_seat_joiner() {
    const int slot = Join_request_copy.player.connected;
    Players[slot].connect_state = CONNECT_PLAYING;
    Last_heard[slot] = timer_fix_seconds();
    if (Joiner_is_new) {
        Join_request_copy.packet_type = PID_PLAYER_ADDED;
        network_accept_new_player(Join_request_copy.player);
        for_each_peer([slot](int i) {
            // The newcomer is left out, as the running game sent to him below already lists him.
            if (i != slot)
                network_send_request(Players[i].address, Join_request_copy);
        });
    }
    network_send_running_game(Join_request_copy.player.peer_address);
}

void network_send_running_game(const ip_address& address) {
    // The netgame is refreshed and the level time and monitor bits are taken just before sending,
    // because they change while the level runs.
    network_update_netgame();
    Netgame.master_level_time = local_player().level_time;
    Netgame.blown_monitors = network_blown_monitors();
    network_send_level_start(address);
}

uint32_t network_blown_monitors() {
    const std::vector<side*> monitors = find_monitors(wreck_textures());
    uint32_t blown = 0;
    for (size_t i = 0; i < monitors.size(); i++) {
        // A wreck has no further wreck to turn into, which tells it from an intact monitor. If
        // only the third of three monitors is shot, bit 2 is set and the result is 4.
        if (wreck_of(monitors[i]->overlay_texture()) == NO_TEXTURE)
            blown |= 1u << i;
    }
    return blown;
}

// Expects the level with its monitors still intact. An empty wreck list numbers intact ones only,
// so one already shot would shift the bits of those after it. The list is complete before the
// first change, so the changes do not disturb the numbering.
void network_restore_blown_monitors(uint32_t blown) {
    for (side* monitor : find_monitors({})) {
        // The wreck replaces the overlay's texture, and the rotation bits are kept so that it is
        // turned the same way.
        if (blown & 1)
            monitor->tmap_num2 =
                static_cast<uint16_t>(wreck_of(monitor->overlay_texture()) |
                                      (monitor->tmap_num2 & OVERLAY_ROTATION_MASK));
        blown >>= 1;
    }
}
