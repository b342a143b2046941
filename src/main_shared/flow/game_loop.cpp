/*
 * Supplies the stages of a game: set-up, taking and releasing the screen, the start of flight, the
 * parts of a frame and the winding down. Function_mode says whether play goes on, and
 * game_frame_finish returns false once it is no longer FMODE_GAME. An end of play can also come as
 * a jump through Game_exit_jmp_buf, which unwinds the caller's stack; game_wind_down catches such
 * jumps itself.
 */
#include "flow/game_loop.h"

#include <cstdlib>
#include <optional>

#include "2d/palette.h"
#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/automap.h"
#include "hud/gauges.h"
#include "menus/message_box.h"
#include "misc/error.h"
#include "multi/multi.h"
#include "platform/joy.h"
#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "sound/digi.h"
#include "weapons/exploding_walls.h"
#include "weapons/firing.h"
#include "weapons/powerup.h"
#include "world/effects.h"
#include "world/object.h"
#include "world/object_frame.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

void game_close() {
    game_screen_close();
    gauges_free_canvases();
    effects_restore_textures();
    reset_warning_handler();
}

void game_warning_box(const char* text) {
    // A multiplayer game in progress keeps its clock running under the box. Otherwise the pause
    // lasts until this function returns, and so for as long as the box is open.
    std::optional<ClockPause> pause;
    if (!game_is(GM_MULTI) || Function_mode != FMODE_GAME)
        pause.emplace();
    menu_notice(game_text(TXT_WARNING), text);
}

}  // namespace

void game_one_time_init() {
    // Each call registers game_close once more, so this is to run once per program.
    std::atexit(game_close);
    object_array_init();
    exploding_walls_init();
    effects_init_timers();
    gauges_alloc_canvases();
    gauges_reset_state();
    cockpit_background_load();
}

void game_flush_inputs() {
    key_clear_all();
    joy_clear_buttons();
    mouse_clear_buttons();
    // The motion is read only to discard it, so that what gathered before does not steer the ship.
    mouse_read_motion();
    Controls = {};
}

void game_take_screen() {
    Cockpit_last_drawn_mode = CM_NONE;
    Endlevel_sequence = 0;
    screen_mode_select(SCREEN_GAME);
    palette_flash_clear();
    // Warnings appear in a box from here until game_release_screen resets the handler.
    set_warning_handler(game_warning_box);
    cockpit_setup();
    gauges_reset_state();
}

void game_release_screen() {
    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    reset_warning_handler();
}

// The hardest-robots cheat stays as it is: a restore from the main menu has just taken the save's,
// and every other way into a game comes with it off (the end of a game switches it off).
void game_begin_flying() {
    object& ship = *ConsoleObject;
    Viewer_object = &ship;
    ship.control_type = CT_FLYING;
    ship.movement_type = MT_PHYSICS;
    phys_info& motion = ship.mtype.phys_info;
    motion.velocity = motion.thrust = motion.rot_velocity = motion.rot_thrust = {};

    // Time spent before the flight must not count towards its first frame.
    game_clock_reset();
    FrameTime = 0;
    object_fix_all_segments();
    game_flush_inputs();
}

void game_screen_return() {
    // The window size is kept across the mode selection and put back before cockpit_setup, so that
    // the cockpit is set up for the size in use before.
    const int width = Game_window_w;
    const int height = Game_window_h;
    Screen_mode = SCREEN_NONE;
    screen_mode_select(SCREEN_GAME);
    Game_window_w = width;
    Game_window_h = height;
    cockpit_setup();
    Cockpit_last_drawn_mode = CM_NONE;
}

bool game_confirm(int question_text) {
    // Put back only for a yes: a netgame that ends under the box leaves its own mode behind.
    const function_mode wanted = Function_mode;
    // The game counts as running while the box is open, and any answer but yes leaves it so.
    Function_mode = FMODE_GAME;
    const int answer = newmenu_message_box(nullptr, {game_text(TXT_YES), game_text(TXT_NO)}, "%s",
                                           game_text(question_text));
    if (answer == 0)
        Function_mode = wanted;
    return answer == 0;
}

void game_wind_down() {
    // A jump out of any step starts the next pass from the top, so the steps must bear being
    // repeated. The loop ends with the first pass that no jump cuts short.
    const auto end_everything = [] {
        digi_stop_everything();
        if (demo_is_recording() || Demo_state == DEMO_STATE_SUSPENDED)
            newdemo_finish_recording();
        multi_quit_game();
        if (demo_is_playing())
            newdemo_end_playback();
    };
    // Ending a playback is itself a way out of the game, and leads here again.
    while (Game_exit_jmp_buf.landed_from(end_everything)) {
    }
    Game_mode = GM_GAME_OVER;
}

void game_frame_draw() {
    if (Cockpit_reinit_pending) {
        screen_mode_select(SCREEN_GAME);  // or the window would be cut to a menu's screen
        cockpit_setup();
        Cockpit_reinit_pending = false;
    }
    draw_game_frame();
}

void game_frame_scenery() {
    // A playback skips the explosion step, and a paused one leaves the effects, walls and triggers
    // still as well.
    if (!demo_is_playing())
        exploding_walls_frame();
    else if (Demo_vcr_state == VCR_PAUSE)
        return;
    effects_update();
    walls_frame_update();
    trigger_timers_update();
}

bool game_frame_move_world() {
    if (demo_is_playing()) {
        newdemo_play_step();
        // The step may have reached the end of the recording, and then there is no world left to
        // go on with.
        if (!demo_is_playing())
            Game_exit_jmp_buf.jump();
        return true;
    }
    local_player().homing_distance = -1;
    object_frame_all();
    powerup_grab_check();
    // A ship that is leaving the level gets no station, robot or firing updates.
    if (Endlevel_sequence)
        return false;
    stations_frame_update();
    ai_process_awareness_events();
    primary_fire_frame();
    return true;
}

bool game_frame_finish() {
    if (Options_requested)
        game_show_options();
    if (Automap_requested) {
        automap_run();
        game_screen_return();
    }
    if (Function_mode != FMODE_GAME)
        game_ask_before_leaving();
    // Asked again because the question before leaving can end with the player staying. A frame is
    // shown only if play goes on.
    if (Function_mode != FMODE_GAME)
        return false;
    plat_show_frame();
    plat_pump_events();
    return true;
}
