// One frame: the picture of the world as the last frame left it, then the world's next step.

#include "data/sound_numbers.h"
#include "demo/demo.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/keys.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "platform/mouse.h"
#include "render/palette_flash.h"
#include "render/render.h"
#include "robots/ai.h"
#include "sound/digi.h"
#include "weapons/homing.h"
#include "weapons/omega.h"
#include "weapons/powerup.h"
#include "weapons/shake.h"
#include "weapons/smart_mines.h"
#include "world/damage.h"
#include "world/effects.h"
#include "world/flickering_lights.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/segment.h"
#include "world/sliding_textures.h"
#include "world/stuck_objects.h"

namespace {

// Ten minutes short of overflowing, so that every timer can still be set ahead of the clock.
constexpr fix GAME_CLOCK_LIMIT = 0x7DA70000;
constexpr fix RESPAWN_INVULNERABILITY = 3.0_fix;

// Runs before frame_time_measure, so these timers still go by the length of the previous frame.
void run_timers() {
    level_time_update();
    palette_flash_decay();
    afterburner_frame();
    cloaks_expire();
    invulnerability_frame();
    stuck_objects_age();
    ai_track_player();
    final_boss_end_countdown();
    headlight_frame();
}

bool has_time_limit() {
    return game_is(GM_MULTI) && Netgame.time_limit_steps != 0;
}

void run_netgame() {
    multi_frame_tick();
    // Widened to 64 bits before multiplying, since a long limit could overflow a 32-bit fix.
    if (has_time_limit() && Level_play_time >= int64_t{Netgame.time_limit_steps} * TIME_LIMIT_STEP)
        multi_time_limit_reached();
}

// A longer frame lets the target move further, so the cone in which it is kept opens.
fix homing_threshold() {
    // FrameTime is in 1/65536 second. A frame of 0x400 (1/64 s) gives 0xE000, a dot product of
    // 0.875; 0x600 gives 0xD800, about 0.84; 0x1000 (1/16 s) gives 0xC400, about 0.77.
    if (FrameTime <= 0x400)
        return 0xE000;
    if (FrameTime < 0x800)
        return 0xE400 - 2 * FrameTime;
    return 0xD400 - FrameTime;
}

void play_ambient_sound() {
    const int flags = segment_data(ConsoleObject->segnum).flags;
    const bool near_lava = flags & SEGMENT_NEAR_LAVA;
    const bool near_water = flags & SEGMENT_NEAR_WATER;
    if (!near_lava && !near_water)
        return;
    // Where lava and water are both near, a random bit picks one of them for this frame.
    const bool water = near_water && (!near_lava || (rand_next() & 1));
    // The chance grows with the frame's length, so the sounds come about as often at a high frame
    // rate as at a low one.
    if (rand_next() * 8 < FrameTime)
        digi_play_sound_2d(water ? SOUND_AMBIENT_WATER : SOUND_AMBIENT_LAVA, rand_next() + 0.5_fix);
}

void run_catastrophes() {
    player_death_frame();
    if (!demo_is_playing())
        reactor_countdown_frame();
    smart_mines_frame();
    earthshaker_shake_frame();
}

void advance_game_clock() {
    Game_clock += FrameTime;
    // The clock can jump back here, so code that stores a clock time must cope with finding it
    // later than the present.
    if (Game_clock < 0 || Game_clock > GAME_CLOCK_LIMIT)
        Game_clock = FrameTime;
    // Level_play_time stands still in games without a limit.
    if (has_time_limit())
        Level_play_time += FrameTime;
}

void show_appearance() {
    if (!Player_appear_pending)
        return;
    player_appear_frame();
    if (game_is(GM_MULTI) && Netgame.allows(ALLOW_INVULNERABLE_RESPAWN)) {
        local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
        // The start is set back in time, so that three seconds are left of the full duration.
        local_player().invulnerability_start =
            Game_clock - (INVULNERABILITY_DURATION - RESPAWN_INVULNERABILITY);
        Invulnerability_faked = true;
    }
}

}  // namespace

// The order matters: the picture is drawn before the new frame time is measured, and the homing
// cone, controls and clock then use that new time. During the end sequence the frame stops after
// powerups and effects. If game_frame_move_world returns false, the steps after it are skipped
// too.
void game_frame(bool render, bool read_controls) {
    plat_set_mouse_capture(true);
    run_timers();
    if (game_is(GM_MULTI))
        run_netgame();
    if (render)
        game_frame_draw();

    frame_time_measure();
    Homing_min_dot = homing_threshold();
    run_catastrophes();
    play_ambient_sound();
    if (read_controls)
        game_process_controls();
    else
        Controls = {};
    advance_game_clock();
    digi_update_attached();

    if (Endlevel_sequence) {
        powerup_grab_check();
        effects_update();
        return;
    }
    game_frame_scenery();
    if (Control_center_destroyed)
        newdemo_write_reactor_destroyed(Reactor_seconds_left);
    render_update_flash();

    if (!game_frame_move_world())
        return;

    show_appearance();
    omega_charge_frame();
    sliding_textures_update();
    flickering_lights_update();
}
