// What only the first game's protocol has.
#pragma once

#include "main_shared/multi/network.h"

// The list of games lets the player move to a neighbouring port.
inline bool Dynamic_sockets;
