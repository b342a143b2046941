// Into a level: its story, its files, and the state that every part of the game starts it with.

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "2d/draw.h"
#include "2d/palette.h"
#include "data/custom_bitmaps.h"
#include "data/game_text.h"
#include "data/ham_file.h"
#include "data/ids.h"
#include "data/level_file.h"
#include "data/level_palette.h"
#include "data/piggy.h"
#include "data/sound_numbers.h"
#include "data/tables.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "hud/boxed_note.h"
#include "hud/messages.h"
#include "menus/briefing.h"
#include "menus/movie.h"
#include "misc/text.h"
#include "multi/chat.h"
#include "multi/items.h"
#include "multi/multi.h"
#include "multi/network.h"
#include "multi/object_map.h"
#include "platform/os/files.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/morph.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "robots/thief.h"
#include "sound/songs.h"
#include "weapons/shake.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/stuck_objects.h"
#include "world/wall.h"

namespace {

// Levels without an entry have no movie before their briefing.
struct level_movie {
    int level;
    const char* name;
};

constexpr level_movie LEVEL_MOVIES[] = {{1, "pla"},  {5, "plb"},  {9, "plc"}, {13, "pld"},
                                        {17, "ple"}, {21, "plf"}, {24, "plg"}};

void select_menu_resolution(bool hires) {
    if (Menu_hires == hires)
        return;
    Menu_hires = hires;
    // With the current mode forgotten, the request for the menu screen counts as a change, and the
    // new resolution is taken up.
    Screen_mode = SCREEN_NONE;
    screen_mode_select(SCREEN_MENU);
}

// The briefing has to be of the size of the robot movies in it.
void show_robot_briefing(int level) {
    if (Robot_movie_resolution == ROBOT_MOVIES_NONE)
        return;
    const bool menus_were_hires = Menu_hires;
    // Only ever goes down from what the player had: high resolution menus with low resolution
    // movies switch to low for the briefing and back after it, while low resolution menus stay low
    // even if the movies are high.
    select_menu_resolution(menus_were_hires && Robot_movie_resolution == ROBOT_MOVIES_HIGH);
    briefing_run_screens("robot.tex", level);
    select_menu_resolution(menus_were_hires);
}

void tell_story(int level) {
    // Kept as a copy and put back at the end, so that whatever palette the story leaves behind
    // does not reach the level.
    const Palette game_palette = gr_game_palette;
    if (Current_mission_num != 0) {
        briefing_run_screens(text_format("%s.tex", Current_mission_filename.c_str()), level);
    } else {
        // Level 5 finds "plb"; level 2 finds nothing and goes straight to the briefing.
        const auto movie = std::ranges::find(LEVEL_MOVIES, level, &level_movie::level);
        if (movie != std::end(LEVEL_MOVIES))
            movie_play(movie->name, false);
        show_robot_briefing(level);
    }
    gr_copy_palette(gr_game_palette, game_palette);
}

bool leads_to_secret_level(int level) {
    // Entries of the table past N_secret_levels do not belong to the mission and are not looked
    // at.
    return std::ranges::count(std::span(Secret_level_table).first(N_secret_levels), level) > 0;
}

void show_loading_note() {
    hud_reset_messages();
    gr_set_current_canvas(nullptr);
    gr_clear_canvas(gr_closest_color(0, 0, 0));
    show_boxed_note(game_text(TXT_PREPARING_LEVEL));
    // The palette is loaded and the frame shown at once, because the note has to be visible during
    // the loading that follows.
    gr_palette_load(gr_game_palette);
    plat_show_frame();
}

int texture_sound(const side& s) {
    // The overlay's effect goes before that of the texture under it, which counts only if there is
    // no overlay (tmap_num2 is 0) or the overlay has no effect.
    int effect = s.tmap_num2 != 0 ? Tmap_info[s.overlay_texture()].eclip_num : -1;
    if (effect == -1)
        effect = Tmap_info[s.tmap_num].eclip_num;
    return effect == -1 ? SOUND_NONE : Effects[effect].sound_num;
}

// The same wall is heard already from the face that an earlier segment has of it.
bool sounds_from_behind(int segnum, int sidenum) {
    const int neighbour = Segments[segnum].children[sidenum];
    // Of two segments that share a wall, the lower number keeps the sound. For 3 and 7, segment 3
    // sees a higher neighbour and gets false here, while 7 goes on to compare the two faces.
    // Negative means that no segment lies behind the side.
    if (neighbour < 0 || neighbour >= segnum)
        return false;
    const int back = segment_connecting_side(segnum, neighbour);
    // The other face stands in for this one only if it can be flown through or seen past, and has
    // the same overlay.
    return back != -1 && (side_passability(neighbour, back) & (WID_FLY | WID_RENDER_PAST)) &&
           side_of(neighbour, back).tmap_num2 == side_of(segnum, sidenum).tmap_num2;
}

void remove_guide_bots() {
    for (const object& obj : object_slots()) {
        if (is_guide_bot(obj))
            object_delete(object_number(obj));
    }
}

void turn_flags_into_shields() {
    for (const object& obj : object_slots()) {
        if (obj.type == OBJ_POWERUP && (obj.id == POW_FLAG_BLUE || obj.id == POW_FLAG_RED))
            multi_convert_flag_to_shield(object_number(obj));
    }
}

void prepare_players(bool secret_return) {
    // The flag asks for one new ship only, so it is cleared as it is acted upon. The ship is reset
    // before the player is made ready for the level.
    if (Network_new_ship) {
        Network_new_ship = false;
        player_reset_for_new_ship();
    }
    player_reset_for_new_level(secret_return);
    players_enter_level();
}

void reset_level_state() {
    Game_suspended = 0;
    Control_center_destroyed = false;
    screen_mode_select(SCREEN_GAME);
    cockpit_setup();

    cheats_effects_off();  // the robots' figures for the level follow the player's own difficulty
    level_reset_robots();
    palette_flash_clear();
    thief_init_level();
    stuck_objects_init();
    // Input that piled up during the loading must not act on the first frame.
    game_flush_inputs();
    if (!game_is(GM_MULTI))
        turn_flags_into_shields();
}

}  // namespace

void game_start_new(int level) {
    // Left by the game before, they would bring back its levels through this game's doors.
    os_remove_file(SECRET_LEVEL_FILE);
    os_remove_file(BASE_LEVEL_FILE);
    game_begin_career();
    // Negative numbers are secret levels, which have their own way in. They are started without a
    // briefing from here.
    if (level < 0)
        secret_level_start(level, false);
    else
        level_start_with_briefing(level, false);

    local_player().start_level = static_cast<int8_t>(level);
    cheats_reset_for_new_game();
    Chat_typing = false;
    multi_defining_message = 0;
}

void level_start_with_briefing(int level, bool secret_return) {
    Level_play_time = 0;
    // A fresh arrival at a level that leads to a secret one makes its next visit a first visit
    // again. Coming back from the secret level must leave the flag as it is.
    if (!secret_return && leads_to_secret_level(level))
        First_level_visit = true;
    if (!game_is(GM_MULTI))
        tell_story(level);
    level_setup(level, true, secret_return);
}

void level_setup(int level, bool page_in, bool secret_return) {
    // The level's objects have to be loaded before the players are prepared, and the players
    // before the state around them is reset. If the wait for the other players fails, the level
    // stays loaded but nothing after that is done.
    level_setup_begin(level);
    level_open(level, page_in);
    if (!level_await_players())
        return;

    prepare_players(secret_return);
    reset_level_state();
    // With cheats used, or in a multiplayer game, the pilot file is read and the level is not
    // recorded as the highest reached.
    if (game_is(GM_MULTI) || Cheats_used)
        player_file_read();
    else
        player_highest_level_set(level);
    effects_reset();

    // Objects_received is taken and cleared in one step, so that it counts as a respawn for this
    // start only and not for the next level.
    player_start_in_level(std::exchange(Objects_received, false));
    robots_set_level_shields();
    reactor_init_for_level();
}

void level_open(int level, bool page_in) {
    level_load(level, page_in);
    // Works on the objects that level_load has just read, so the order of these two matters.
    player_starts_collect();
    if (game_is(GM_MULTI))
        remove_guide_bots();
    Viewer_object = &Objects[local_player().objnum];
}

void level_load(int level, bool page_in) {
    // The player's record is held as a copy while the files are read, and put back further down,
    // so that progress survives the change of level.
    const player me = local_player();
    const std::string_view file_name = mission_level_file(level);
    show_loading_note();

    // The replacements of the level before go first, and those of this level come after the paging
    // in, so that they are laid over the ordinary bitmaps.
    custom_bitmaps_release();
    level_read_file(level);
    palette_switch(Level_palette_name.c_str(), PALETTE_FOR_LEVEL, true);
    if (page_in)
        piggy_level_page_in();
    level_load_custom_bitmaps(file_name);
    level_read_hxm(file_name);

    Level_segments_checksum = level_checksum();
    multi_reset_object_map();
    local_player() = me;

    level_attach_ambient_sounds();
    songs_play_level(level);
    erase_boxed_note();
    gr_palette_load(gr_game_palette);
}

int side_ambient_sound(int segnum, int sidenum) {
    // A side that is not drawn makes no sound, and a wall with two faces sounds from one of them
    // only.
    if (!(side_passability(segnum, sidenum) & WID_RENDER) || sounds_from_behind(segnum, sidenum))
        return SOUND_NONE;
    return texture_sound(side_of(segnum, sidenum));
}

void level_reset_robots() {
    ai_reset_level_state();
    ai_init_level();
    earthshaker_slots_clear();
    morph_records_reset();
    robot_makers_reset();
}

// Serves both the start of a level and the return after a death, for which player_died passes
// true.
void player_start_in_level(bool respawn) {
    player_launch(respawn);
    robot_makers_disable_all();
    player_announce_launch();
    boss_reset_hit_time();
    stuck_objects_release();
    // Comes last, so that the time spent on setting up does not count as play.
    game_clock_reset();
}
