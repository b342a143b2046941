// One frame: the picture of the world as the last frame left it, then the world's next step.

#include <algorithm>

#include "data/ids.h"
#include "data/sound_numbers.h"
#include "demo/demo.h"
#include "demo/record.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/keys.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "multi/multi.h"
#include "platform/mouse.h"
#include "render/palette_flash.h"
#include "render/render.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/homing.h"
#include "weapons/powerup.h"
#include "world/effects.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/stuck_objects.h"

namespace {

constexpr int TURBO_SPEED = 2;

void run_timers() {
    level_time_update();
    palette_flash_decay();
    cloaks_expire();
    if (invulnerability_ran_out()) {
        net_respawn_powerup(POW_INVULNERABILITY);
        player_sound_for_all(SOUND_INVULNERABILITY_OFF);
    }
    stuck_objects_age();
}

// A longer frame lets the target move further, so the cone in which it is kept opens.
fix homing_threshold() {
    // The cone stops narrowing below a sixteenth of a second: a frame of 1/30 s gives 0.9375, one
    // of 1/8 s gives 0.875.
    return F1_0 - std::max(FrameTime, 0.0625_fix);
}

}  // namespace

// The order matters: the picture shows the state before this frame's step, and the clock is
// measured after drawing. Controls come before movement, so a key acts on the world in the same
// frame.
void game_frame(bool render, bool read_controls) {
    plat_set_mouse_capture(read_controls);
    run_timers();
    if (game_is(GM_MULTI))
        multi_frame_tick();
    if (render)
        game_frame_draw();

    frame_time_measure(Turbo_cheat ? TURBO_SPEED : 1);
    // Must follow the measuring, as the threshold is taken from the new `FrameTime`.
    Homing_min_dot = homing_threshold();
    player_death_frame();
    if (!demo_is_playing())
        reactor_dead_sparks();
    if (read_controls)
        game_process_controls();
    else
        Controls = {};
    Game_clock += FrameTime;
    digi_update_attached();

    // The flight out replaces the ordinary movement of the world. Powerups and effects are stepped
    // here because the return skips all that follows.
    if (Endlevel_sequence) {
        endlevel_frame();
        powerup_grab_check();
        effects_update();
        return;
    }
    game_frame_scenery();
    if (Control_center_destroyed) {
        newdemo_write_reactor_destroyed(Reactor_seconds_left);
        render_update_flash();
    }
    if (game_frame_move_world())
        player_appear_frame();
}
