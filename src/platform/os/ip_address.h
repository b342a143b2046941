// IPv4 addresses.
#pragma once

#include <array>
#include <cstdint>

// In network order: the most significant byte first.
using ip_address = std::array<uint8_t, 4>;

constexpr ip_address IP_LOOPBACK = {127, 0, 0, 1};
constexpr ip_address IP_BROADCAST = {255, 255, 255, 255};
