// The events of a demo. Each writer does nothing unless a demo is being recorded.
#pragma once

#include <string_view>

#include "demo/demo.h"
#include "world/object.h"

// Closes the frame before it, and ends the recording instead when the disk budget is spent or a
// write has failed.
void newdemo_write_frame(int frame_number, fix frame_time);
// Call it before Current_level_num changes: the level being left is taken from there.
void newdemo_write_level_start(int level);
void newdemo_write_viewer(const object& viewer);
void newdemo_write_object_drawn(const object& obj);
void newdemo_write_morph_step(const object& obj);

void newdemo_write_sound_play(int sound);
void newdemo_write_sound_panned(int sound, fix pan, fix volume);

void newdemo_write_wall_hit(int segnum, int sidenum, fix damage, int player_num);
void newdemo_write_wall_toggled(int segnum, int sidenum);
void newdemo_write_door_opens(int segnum, int sidenum);
// The first pair names the near side, the second the side facing it. Segments and the texture are
// kept in 16 bits, sides in 8.
void newdemo_write_side_texture1(int segnum, int sidenum, int far_segnum, int far_sidenum,
                                 int texture);
void newdemo_write_side_texture2(int segnum, int sidenum, int far_segnum, int far_sidenum,
                                 int texture);
void newdemo_write_trigger_fired(int segnum, int sidenum, int objnum, bool shot);
void newdemo_write_monitor_blown(int segnum, int sidenum, const vm_vector& point);
void newdemo_write_reactor_destroyed(int seconds_left);

// The text is bounded to MAX_TEXT_LENGTH characters in the file.
void newdemo_write_hud_text(std::string_view text);
void newdemo_write_screen_flash(int red, int green, int blue);
void newdemo_write_lock_warning(fix distance);
void newdemo_write_death_view();
void newdemo_write_cockpit_back();
void newdemo_write_rear_view_on();
void newdemo_write_rear_view_off();

// Energy and shields in whole units.
void newdemo_write_energy_change(int old_energy, int energy);
// Each amount is stored in one byte, so it must lie within 0 to 255.
void newdemo_write_shields_change(int old_shields, int shields);
void newdemo_write_flags_change(int old_flags, int flags);
// Pass a negative old amount when it is not known. Amounts above 65535 are stored as 65535.
void newdemo_write_primary_ammo_change(int old_ammo, int ammo);
void newdemo_write_secondary_ammo_change(int old_ammo, int ammo);
void newdemo_write_laser_level_change(int old_level, int level);
// Takes the points themselves, whereas newdemo_write_player_score takes the new total and works
// out the difference.
void newdemo_write_score(int points);

// Before the selection changes. The kind is a weapon_class.
void newdemo_write_weapon_select(int kind, int index);

void newdemo_write_player_cloaked(int player_num);
void newdemo_write_player_decloaked(int player_num);
void newdemo_write_player_died(int player_num);
// The change is a difference, not a total, and has to fit a signed byte.
void newdemo_write_player_kills(int player_num, int change);
void newdemo_write_player_rejoined(int player_num);
void newdemo_write_player_left(int player_num);

// Both before the player's record changes.
void newdemo_write_player_joined(int player_num, bool new_player, std::string_view callsign);
void newdemo_write_player_score(int player_num, int score);
