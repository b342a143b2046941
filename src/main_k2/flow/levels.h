// The second game's level sequence, with secret levels that are left and entered again.
#pragma once

#include <string>

#include "main_shared/flow/levels.h"

inline int Secret_level_base;  // the level that the secret one was entered from
inline bool First_level_visit = true;

// On this level of a netgame with a time limit.
inline fix Level_play_time;

void level_start_with_briefing(int level, bool secret_return = false);
void level_setup(int level, bool page_in, bool secret_return);
void level_load(int level, bool page_in);

void secret_level_enter();
void secret_level_exit();
void secret_level_start(int level, bool page_in);
bool secret_level_destroyed();

void robot_set_level_shields(object& robot);
void robots_set_level_shields();
void timers_adjust_after_restore(fix saved_clock);

void level_advance(bool secret);
[[noreturn]] void game_end();

// What ordinary and secret levels have in common.
void level_open(int level, bool page_in);
void level_reset_robots();
// A notice over the stars.
void level_message(const std::string& text);
// The picture behind the screens between levels.
const char* stars_picture();
// The player has died in a secret level.
void secret_level_leave_dead();
