// From one level to the next, and from one ship to the next.
#pragma once

#include <array>

#include "flow/mission.h"
#include "world/object.h"

// Ordinary levels count up from 1, secret levels down from -1.
inline int Current_level_num;
inline int Next_level_num;

// Whether the game has gone on to another level since it was made. A trigger can load the next
// level in the middle of an object's move, and then nothing of the old level is to be touched.
class LevelWatch {
public:
    bool left() const { return Current_level_num != level_; }

private:
    int level_ = Current_level_num;
};

// The last level of the built-in campaign.
inline bool on_final_level() {
    return Current_mission_num == 0 && Current_level_num == Last_level;
}

struct player_start {
    vm_vector pos;
    vm_matrix orient;
    int segnum;
};

inline std::array<player_start, MAX_PLAYERS> Player_starts;
inline int Num_player_starts;

// The local ship shows its appearance effect at the end of the next frame.
inline bool Player_appear_pending;

void game_start_new(int level);
void player_start_in_level(bool respawn);
void player_place_at_start(bool respawn);
void player_appear_effect(const object& ship);
void player_died();
void level_finished(bool secret);
void level_end_bonus_screen(bool network_poll);
[[noreturn]] void game_over();

// The steps that both games' level sequences are made of.
// A single player with nothing to his name yet.
void game_begin_career();
// Before the level is loaded, and after its starts are known. False when a netgame cannot go on.
void level_setup_begin(int level);
[[nodiscard]] bool level_await_players();
// Makes it the current level. A file that cannot be read ends the game, and names the file.
void level_read_file(int level);
// Numbers the level's start positions and gives each its ship. A level without one ends the game.
void player_starts_collect();
// The other players' keys and ships.
void players_enter_level();
// Removes the ships that nobody flies.
void player_ships_prune();
// Places the local ship and clears the air for it.
void player_launch(bool respawn);
// Tells the other players that the local ship has appeared.
void player_announce_launch();
// Shows the appearance effect if it is due.
void player_appear_frame();
// A suspended recording goes on with the new level.
void level_start_record(int level);
// The sound that belongs to a side's animated texture. Each game's own; SOUND_NONE for none.
int side_ambient_sound(int segnum, int sidenum);
void level_attach_ambient_sounds();
// The bonuses, or a netgame's kills.
void level_show_scores();
// The wreck takes everything with it that would have earned a bonus.
void player_lose_ship_in_blast();
// Back to the main menu.
[[noreturn]] void game_leave();
