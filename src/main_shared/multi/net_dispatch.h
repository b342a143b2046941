// What both games do with the datagrams that arrive.
#pragma once

#include "multi/packets.h"

void network_process_waiting_packets(int most);
// For every type that has the layout of a request.
void network_process_request(const net_packet& packet);

inline void packet_heed_when(bool heeded, void (*handler)(const net_packet&),
                             const net_packet& packet) {
    if (heeded)
        handler(packet);
}

// Each game's own. A refusal has come from a listed player, and an inquiry has reached the master.
void network_on_refusal(const net_packet& packet, const netplayer_info& refuser);
void network_answer_inquiry(const net_request_packet& request);
