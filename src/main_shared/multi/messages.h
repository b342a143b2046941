// The messages that ride in frame packets: their way out, and their way in.
#pragma once

#include <cstdint>
#include <span>

void multi_queue_message(std::span<const uint8_t> message, bool urgent);

// Handles the message area of a packet that came from that player.
void multi_split_messages(std::span<const uint8_t> data, int sender);
