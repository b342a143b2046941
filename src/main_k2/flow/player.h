// What the second game's ship has besides.
#pragma once

#include "main_shared/flow/player.h"

inline fix Start_shields = 100.0_fix;  // a handicap lowers it
inline fix Afterburner_fuel;           // 0..1.0
inline bool Afterburner_state_last;

// The invulnerability came without a pickup, and ends without a sound.
inline bool Invulnerability_faked;

void player_reset_for_new_level(bool returning_from_secret);
void headlight_toggle();

// The converter control was held for this long.
void energy_converter_frame(fix time_held);

// Once a frame.
void afterburner_frame();
void invulnerability_frame();
void headlight_frame();
