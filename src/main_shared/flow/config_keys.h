// The lines of "vorlune.cfg", from which each game puts its own file together.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct config_key {
    const char* name;
    std::function<void(const std::string& value)> read;
    std::function<std::string()> write;
};

// 0 for a text that is no number.
int config_number(const std::string& value, int base = 10);

config_key decimal_key(const char* name, int& setting);
config_key hex_key(const char* name, int& setting);
config_key flag_key(const char* name, bool& setting);
config_key volume_key(const char* name, int& setting);

config_key gamma_key();
config_key detail_key();
config_key last_player_key();
config_key last_mission_key();
config_key network_port_key();
config_key stereo_reverse_key();

// The rest is each game's own. The keys come in the order in which they are written.
std::vector<config_key> config_keys();
void config_set_own_defaults();

// After a file has been read.
void config_apply_own();

// Lets the "-volume" option have its say, and keeps the volume in range.
void config_settle_volume(int& volume);
