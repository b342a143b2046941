// The pilot's file: preferences, bindings and how far each mission has been played.
#pragma once

#include <optional>
#include <string>

#include "flow/player.h"

constexpr int DEFAULT_DIFFICULTY = 1;

inline int Player_default_difficulty = DEFAULT_DIFFICULTY;
inline bool Auto_leveling_on;

std::string pilot_file_name();  // the local pilot's

// Each gives 0, or what went wrong.
int player_file_read();
int player_file_write();

// While the pilot's file holds what a rewrite would lose, it is not written, and the player is
// told why once.
void pilot_file_keep_as_it_is(const std::string& why);
void pilot_file_may_be_rewritten();

// Asks for the control type, then sets a new pilot's defaults. False when that was cancelled.
bool player_new_config();

int player_highest_level_get();
void player_highest_level_set(int level);

void pilot_select();

// The settings file, with a message box when it cannot be written (once for losses in a row).
void config_write_or_tell();
void pilot_apply_screen_mode();  // with PILOTS_CHOOSE_SCREEN_MODE

// Asks until it has a name that no pilot has yet. Nothing when the player backs out.
std::optional<callsign_text> pilot_ask_new_name(bool may_escape);
