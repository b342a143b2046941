// Into a level: its briefing, its files, and the state that every part of the game starts it with.

#include <utility>

#include "data/game_text.h"
#include "data/piggy.h"
#include "data/sound_numbers.h"
#include "data/tables.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/boxed_note.h"
#include "menus/briefing.h"
#include "multi/network.h"
#include "multi/object_map.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/morph.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "sound/songs.h"
#include "world/effects.h"
#include "world/reactor.h"
#include "world/segment.h"
#include "world/station.h"
#include "world/stuck_objects.h"

namespace {

constexpr fix START_SHIELDS = 100.0_fix;

void prepare_players() {
    // Reads the flag and clears it in one step, so one request gives one new ship.
    if (std::exchange(Network_new_ship, false))
        player_reset_for_new_ship();
    player_begin_level_counts();
    // Whoever received the objects of a running game keeps the level time already set. The flag is
    // only read here; `level_setup` clears it later.
    if (!Objects_received)
        local_player().level_time = 0;
    player_refit_for_level(START_SHIELDS);
    player_ready_for_level();
    players_enter_level();
}

// These values outlive a level. A leftover `Endlevel_sequence`, for one, would keep the ship's
// controls from being read and send every key to the flight out.
void reset_level_state() {
    Endlevel_sequence = 0;
    Control_center_destroyed = false;
    Game_suspended = 0;
    Exit_path_shown = false;
    cockpit_setup();
    ai_clear_agitation();
    ai_init_level();
    morph_records_reset();
    robot_makers_reset();
    stuck_objects_init();
    palette_flash_clear();
    effects_reset();
}

// Overrides whatever shields the robots had after loading with the strength from the robot table.
void robots_set_full_shields() {
    for (object& obj : object_slots()) {
        if (obj.type == OBJ_ROBOT)
            obj.shields = Robot_info[obj.id].strength;
    }
}

}  // namespace

void player_reset_for_new_game() {
    player_clear_career();
    player_reset_for_new_ship();
}

void player_reset_for_new_ship() {
    player_equip_new_ship(START_SHIELDS);
}

void game_start_new(int level) {
    game_begin_career();
    level_start_with_briefing(level);
    local_player().start_level = static_cast<int8_t>(level);
    cheats_reset_for_new_game();
}

void level_start_with_briefing(int level) {
    // A netgame goes straight into the level without a briefing.
    if (!game_is(GM_MULTI))
        briefing_run_screens(level);
    level_setup(level, true);
}

// The file must be loaded before the starts are collected, and the players are awaited before
// anything is reset. `page_in` false leaves out only the loading of the level's pictures ahead of
// time.
void level_setup(int level, bool page_in) {
    level_setup_begin(level);
    level_load(level);
    if (page_in)
        piggy_level_page_in();
    player_starts_collect();
    // Gives up with the level loaded but no player placed in it; callers get no sign of this.
    if (!level_await_players())
        return;

    prepare_players();
    reset_level_state();
    // Neither a netgame nor a game with cheats moves the pilot's highest level.
    if (!game_is(GM_MULTI) && !Cheats_used)
        player_highest_level_set(level);
    // Received objects make this count as a respawn. The flag is cleared only now because
    // `prepare_players` needed it too.
    player_start_in_level(std::exchange(Objects_received, false));
    robots_set_full_shields();
    reactor_init_for_level();
}

void level_load(int level) {
    // A full copy, put back after the loading, so that nothing done to the player's record in
    // between lasts, such as score or lives.
    const player me = local_player();
    show_boxed_note(game_text(TXT_PREPARING_LEVEL));
    plat_show_frame();
    level_read_file(level);
    Level_segments_checksum = level_checksum();
    endlevel_load_data(level);
    erase_boxed_note();

    multi_reset_object_map();
    local_player() = me;
    level_attach_ambient_sounds();
    songs_play_level(level);
}

int side_ambient_sound(int segnum, int sidenum) {
    const side& s = side_of(segnum, sidenum);
    // Only the overlay is asked, and texture 0 means there is none. An overlay without an effect
    // has -1 and is silent.
    const int effect = s.tmap_num2 != 0 ? Tmap_info[s.overlay_texture()].eclip_num : -1;
    return effect == -1 ? SOUND_NONE : Effects[effect].sound_num;
}

void player_start_in_level(bool respawn) {
    player_launch(respawn);
    // Done on every respawn as well, so robot makers that were at work stop when the player
    // returns.
    robot_makers_disable_all();
    player_announce_launch();
    boss_clear_hit_flag();
    game_clock_reset();
}
