// The pickups that work alike in both games. Each is true when the player took it.
#pragma once

bool powerup_gain_life();
bool powerup_gain_energy();
bool powerup_gain_shields();
bool powerup_gain_laser_level();
bool powerup_gain_quad_lasers();
bool powerup_gain_key(int powerup_id);
bool powerup_gain_cloak();
bool powerup_gain_invulnerability();

// Alone in the mine, the player takes what he has no use for as energy.
bool powerup_gain_energy_instead();

// "You already have ...!"
void powerup_refuse_as_owned(const char* name);

// Of `count` missiles or bombs in the powerup, `taken` found room.
void powerup_announce_secondary(int index, int count, int taken);
void powerup_announce_vulcan_ammo();
void powerup_refuse_vulcan_ammo(int limit);

// For the other players too.
void powerup_play_sound(int powerup_id);
