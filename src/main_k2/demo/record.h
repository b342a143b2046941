// The events that only the second game's demos have.
#pragma once

#include <array>

#include "main_shared/demo/record.h"

// Declares the writers that game code calls as these events happen, with the arguments in game
// units.
void newdemo_write_afterburner_charge(fix old_charge, fix charge);
void newdemo_write_cloak_wall_step(int front_wall, int back_wall, int type, int state,
                                   int cloak_value, const std::array<fix, 4>& lights);
void newdemo_write_cockpit_mode(int mode);
void newdemo_write_guided_start();
void newdemo_write_guided_end();
void newdemo_write_secret_thingy(bool secret_level_destroyed);
void newdemo_write_object_sound_on(int sound, int objnum, fix max_volume, fix max_distance,
                                   int loop_start, int loop_end);
// Call it while the object still occupies its slot, because the signature is read from there.
void newdemo_write_object_sound_off(int objnum);
