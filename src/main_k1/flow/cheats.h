// The first game's own cheats.
#pragma once

#include "main_shared/flow/cheats.h"

inline bool Turbo_cheat;
inline bool Ghost_cheat;  // the ship flies through doors and walls between segments

// Every robot that is shot takes on this texture.
inline bool Robot_texture_cheat;
inline int Robot_texture_cheat_number;

// Cheats_used is set by the word that unlocks all the others.

// Forgets the words that are half typed.
void cheat_sequences_reset();

// These two hear every key: the first before a chat line takes it, the second after all other
// cheats. The rest hear it through cheat_keys_handle.
void cheat_sequence_destroy_reactor(int key);
void cheat_sequence_number(int key);

// Lays a trail of powerups to the exit, once a level. False when it has not.
bool cheat_show_exit_path();
inline bool Exit_path_shown;
