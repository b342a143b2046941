// The netgame protocol, as the rest of the game sees it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules.h"
#include "vecmat/fix.h"

enum network_status : uint8_t {
    NETSTAT_IDLE,
    NETSTAT_IN_GAME,
    NETSTAT_LISTING,
    NETSTAT_SYNCING,
    NETSTAT_STARTING,
    NETSTAT_LEVEL_END,
};

inline bool Network_available;
inline network_status Network_status;
inline int MaxNumNetPlayers;
inline uint16_t Level_segments_checksum;

// The next level set-up gives the local player a new ship.
inline bool Network_new_ship;

// This level was joined while it ran.
inline bool Objects_received;

inline std::array<fix, MAX_PLAYERS> Last_heard;  // by the real clock
inline int Packets_received;
inline int Packets_missed;

// Frames that named a player who is not in the game, since the level began.
inline int Bad_packet_count;

void network_host_game();
void network_browse_and_join();
void network_join_by_address(const std::array<uint8_t, 4>& address);
void network_leave_netgame();

// 0 when the level may start.
int network_sync_level_start();

void network_frame_tick(bool force, bool listen);
void network_poll_packets();
void network_queue_message(std::span<const uint8_t> message, bool urgent);

void network_mark_disconnected(int player_num);
void network_send_level_end_status();
int network_count_connected();
bool network_local_is_master();
int network_master_player_num();

// One pass of the exchange between levels. Answers the key that closes the caller's menu once
// nobody is left in the mine, and 0 until then.
int network_level_end_poll();

// Restarts a running transfer to a joining player when it has already sent that object.
void network_object_changed(int objnum);

// Restarts it in any case.
void network_restart_object_transfer();

// Of the loaded level's segments.
uint16_t level_checksum();
