// The demo events that change a player's record. Each can be taken back.
#pragma once

#include "demo/format.h"

// False, with nothing read, for an event of another kind.
bool demo_replay_player_event(demo_event code);
