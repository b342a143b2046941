// The netgame's one UDP socket. All players use the same port. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/os/ip_address.h"

constexpr size_t IPX_MAX_DATAGRAM = 1024;
using ipx_buffer = std::array<uint8_t, IPX_MAX_DATAGRAM>;

constexpr int IPX_OK = 0;
constexpr int IPX_FAILED = -3;

// Fails only when the system has no sockets at all: a port that cannot be opened gives a warning,
// since the player may still choose another. Without a socket nothing is sent or received.
int ipx_startup(uint16_t port);
int ipx_change_port(uint16_t port);
int ipx_open_socket();

uint16_t ipx_get_port();
ip_address ipx_local_address();

// Takes one datagram without waiting and answers its length: 0 when there is none, and for one that
// was too long.
int ipx_receive(ipx_buffer& buffer);
ip_address ipx_last_sender();

// These answer the bytes sent, or -1. A node address starts with the IPv4 address.
int ipx_send_to(std::span<const uint8_t> data, const ip_address& address);
int ipx_send_to_node(std::span<const uint8_t> data, std::span<const uint8_t> node);
void ipx_broadcast(std::span<const uint8_t> data);
