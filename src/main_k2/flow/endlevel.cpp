/*
 * Ends a level when the ship gets out, with an exit movie where there is one. endlevel_begin takes
 * one of three ways: a playing demo shows at most the movie, a dead pilot gets nothing, and a
 * living one is taken through the farewell steps to level_finished. endlevel_play_movie decides
 * for itself whether the level has a movie.
 */
#include "flow/endlevel.h"

#include <string>
#include <string_view>

#include "2d/palette.h"
#include "data/ids.h"
#include "demo/demo.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "menus/background.h"
#include "menus/movie.h"
#include "misc/bytes.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "render/game_screen.h"
#include "robots/guide.h"
#include "weapons/explosion.h"
#include "world/player_death.h"

namespace {

// The exit movie of each level of the built-in mission, by the last letter of its name.
constexpr int N_MOVIES = 24;
// Level 5 has index 4, the letter d, and so plays "esd.mve".
constexpr std::string_view MOVIE_LETTERS = "abcadfdfghigjkljmomopqpq";
static_assert(MOVIE_LETTERS.size() == N_MOVIES);

void guide_bots_vanish() {
    for (object& obj : object_slots()) {
        if (is_guide_bot(obj)) {
            explosion_create(obj.segnum, obj.pos, 3.5_fix, VCLIP_POWERUP_VANISHES);
            // The slot is just marked here, so the walk through the objects is not disturbed.
            obj.flags |= OF_DEAD;
        }
    }
}

}  // namespace

void endlevel_begin() {
    if (demo_is_playing()) {
        if (Current_mission_num == 0)
            endlevel_play_movie();
        newmenu_free_background();
        return;
    }
    if (Player_is_dead || (ConsoleObject->flags & OF_DEAD))
        return;
    // Suspended first, so that the steps below are not recorded as play.
    if (demo_is_recording())
        Demo_state = DEMO_STATE_SUSPENDED;

    guide_bots_vanish();
    local_player().homing_distance = -F1_0;
    cockpit_leave_rear_view();
    if (game_is(GM_MULTI)) {
        multi_send_player_exit(false);
        network_frame_tick(true, true);
    }

    // Other missions fade out and the built-in one plays its movie; a multiplayer game in the
    // built-in mission does neither here.
    if (Current_mission_num != 0)
        gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    else if (!game_is(GM_MULTI))
        endlevel_play_movie();
    level_finished(false);
}

void endlevel_play_movie() {
    if (Current_level_num == Last_level || !index_in_range(Current_level_num - 1, N_MOVIES))
        return;
    std::string name = "esa.mve";
    name[2] = MOVIE_LETTERS[Current_level_num - 1];

    // Kept because a demo goes on in the game screen after the movie and needs its colors back.
    const Palette game_palette = gr_game_palette;
    const movie_result result = movie_play(name, false);
    if (demo_is_playing()) {
        screen_mode_select(SCREEN_GAME);
        gr_copy_palette(gr_game_palette, game_palette);
    }
    Movie_not_played = result == MOVIE_NOT_PLAYED && game_is(GM_MULTI);
}
