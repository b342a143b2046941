/*
 * Flies the ship out of the mine by itself and then ends the level. endlevel_begin either starts
 * the flight or, when there is no tunnel to follow, finishes the level at once. From then on
 * endlevel_frame moves the ship and advances Endlevel_sequence from the tunnel to looking back to
 * outside, and endlevel_render picks its view by that phase. The flight depends on Exit_scene,
 * which must have been loaded for the level.
 */
#include "flow/endlevel.h"

#include <vector>

#include "2d/draw.h"
#include "2d/palette.h"
#include "3d/draw.h"
#include "3d/view.h"
#include "data/game_text.h"
#include "data/ids.h"
#include "data/tables.h"
#include "demo/demo.h"
#include "flow/clock.h"
#include "flow/exit_scene.h"
#include "flow/flythrough.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "render/game_screen.h"
#include "render/object_draw.h"
#include "render/render.h"
#include "render/terrain.h"
#include "sound/digi.h"
#include "sound/songs.h"
#include "texmap/texmap.h"
#include "world/geometry.h"
#include "world/player_death.h"

namespace {

constexpr fix FLIGHT_SPEED = 50.0_fix;
constexpr fix TIME_OUTSIDE = 3.0_fix;
constexpr fix EXPLOSION_START = F1_0;  // after the ship has left the mine
constexpr fix EXPLOSION_SIZE = 40.0_fix;
// Angles count a full turn as F1_0, so this is one step short of half a turn.
constexpr vm_angles TURNED_ROUND{0, 0, 0x7FFF};

flythrough Flydata;
int Transition_segnum;  // from here on the pilot looks back
cockpit_mode Mode_before_flight;
fix Time_outside;

void start_flight(const std::vector<int>& tunnel) {
    // About a third of the way along: ten segments give (10 - 1) / 3 = 3, the fourth segment. The
    // tunnel must not be empty, which endlevel_begin checks.
    Transition_segnum = tunnel[(tunnel.size() - 1) / 3];
    // Kept for endlevel_finish, as look_back replaces the cockpit with the letterbox.
    Mode_before_flight = Cockpit_mode;
    songs_play(SONG_ENDLEVEL, false);
    Endlevel_sequence = ENDLEVEL_TUNNEL;
    // With neither control nor movement of its own, the ship is left to the flythrough.
    ConsoleObject->control_type = CT_NONE;
    ConsoleObject->movement_type = MT_NONE;
    Game_suspended |= SUSPEND_ROBOTS;
    Flydata = {ConsoleObject, FLIGHT_SPEED};
    Time_outside = 0;
    hud_post_message("%s", game_text(TXT_EXIT_SEQUENCE));
    // The pulse stands still during the flight, which would keep the walls at its dim moment.
    Light_flash_scale = F1_0;
}

bool is_past_exit(const vm_vector& point) {
    const vm_vector& inward =
        Segments[Exit_scene->exit_segnum].sides[Exit_scene->exit_side].normals[0];
    // The side's normal points into the mine, so a negative product means that the point lies
    // beyond the exit.
    return vm_vec_dot(point - Exit_scene->side_exit_point, inward) < 0;
}

void look_back() {
    // Called again when the ship passes the exit; the test keeps the cockpit from being set a
    // second time. A ship that gets out before the transition segment turns its view then.
    if (Endlevel_sequence == ENDLEVEL_TUNNEL)
        cockpit_set_mode(CM_LETTERBOX);
    Endlevel_sequence = ENDLEVEL_LOOKING_BACK;
}

void draw_satellite(const exit_scene& scene) {
    const vm_vector centre = vm_vec_scale_add(scene.satellite_pos, scene.satellite_upvec, 0.5_fix);
    r3d_draw_sprite(centre, scene.satellite_size, scene.satellite_size, scene.satellite_bitmap);
}

// It lasts until the flight ends.
void draw_exit_explosion(const exit_scene& scene) {
    if (Time_outside < EXPLOSION_START)
        return;
    object fireball{};
    fireball.type = OBJ_FIREBALL;
    fireball.pos = scene.side_exit_point;
    fireball.size = EXPLOSION_SIZE;
    // Stretches the clip over the rest of the flight: at 1 second outside all of its play time is
    // left, at 2 seconds half, at 3 none.
    const fix left = fix_mul_div(Vclips[VCLIP_SMALL_EXPLOSION].play_time,
                                 TIME_OUTSIDE - Time_outside, TIME_OUTSIDE - EXPLOSION_START);
    vclip_draw_object(fireball, left, false, VCLIP_SMALL_EXPLOSION);
}

void endlevel_render_outside(const exit_scene& scene) {
    // Drawn from far to near, since what comes later covers what is already there.
    gr_clear_canvas(gr_closest_color(0, 0, 0));
    draw_satellite(scene);
    terrain_draw(scene.ground_exit_point, scene.exit_point_bmx, scene.exit_point_bmy,
                 scene.exit_segnum);
    draw_exit_explosion(scene);
}

}  // namespace

void endlevel_begin() {
    if (demo_is_playing())
        return;
    if (Player_is_dead || (ConsoleObject->flags & OF_DEAD))
        return;
    if (demo_is_recording())
        Demo_state = DEMO_STATE_SUSPENDED;
    local_player().homing_distance = -F1_0;
    cockpit_leave_rear_view();

    // Without a scene the tunnel stays empty, so the one test below covers both a missing scene
    // and a missing way out.
    const std::vector<int> tunnel =
        Exit_scene ? endlevel_tunnel_ahead(*ConsoleObject) : std::vector<int>{};
    // The others are told before the paths part, so they hear of the exit with or without a
    // flight.
    if (game_is(GM_MULTI)) {
        multi_send_player_exit(false);
        network_frame_tick(true, true);
    }
    if (!tunnel.empty()) {
        start_flight(tunnel);
        return;
    }
    if (!Exit_scene)
        gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    level_finished(false);
}

// The time outside also runs for a ship that has strayed through a wall, so every flight ends.
void endlevel_frame() {
    // Once outside, the flythrough is no longer stepped; the ship keeps its last velocity and
    // drifts straight on.
    const bool inside = Endlevel_sequence != ENDLEVEL_OUTSIDE && endlevel_flythrough_step(Flydata);
    if (inside) {
        if (ConsoleObject->segnum == Transition_segnum)
            look_back();
        return;
    }

    if (Endlevel_sequence == ENDLEVEL_OUTSIDE) {
        vm_vec_scale_add_to(ConsoleObject->pos, Flydata.velocity, FrameTime);
    } else if (is_past_exit(ConsoleObject->pos)) {
        look_back();
        Endlevel_sequence = ENDLEVEL_OUTSIDE;
    }
    // True in the one frame that crosses the mark, such as from 0.98 to 1.02 seconds, so the sound
    // plays once. It has to come before the time is added.
    if (Time_outside < EXPLOSION_START && Time_outside + FrameTime >= EXPLOSION_START)
        digi_play_sound_2d(SOUND_BIG_EXPLOSION, F1_0);
    Time_outside += FrameTime;
    if (Time_outside >= TIME_OUTSIDE)
        endlevel_finish();
}

void endlevel_finish() {
    Tmap_interpolation = TMAP_BY_DEPTH;
    // The screen goes dark before the cockpit changes back, so the switch is not seen.
    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    cockpit_set_mode(Mode_before_flight);
    Endlevel_sequence = ENDLEVEL_OFF;
    level_finished(false);
}

void endlevel_render() {
    const object& viewer = *Viewer_object;
    // A player's eye sits three quarters of the ship's size ahead of its centre, along the flight
    // even when the view is turned round.
    const vm_vector eye = vm_vec_scale_add(viewer.pos, viewer.orient.fvec,
                                           viewer.type == OBJ_PLAYER ? viewer.size * 3 / 4 : 0);
    const bool looks_back = Endlevel_sequence != ENDLEVEL_TUNNEL;
    const vm_matrix view =
        looks_back ? vm_matrix_multiply(viewer.orient, vm_angles_to_matrix(TURNED_ROUND))
                   : viewer.orient;

    r3d_start_frame();
    View_eye_position = eye;
    r3d_set_view(eye, view, View_zoom);
    if (Endlevel_sequence == ENDLEVEL_OUTSIDE) {
        // Exit_scene holds a value here, because a flight starts only with a tunnel and a tunnel
        // is sought only with a scene.
        endlevel_render_outside(*Exit_scene);
    } else {
        // The eye may already be in the next segment, so it is looked up on its own; if it is in
        // none, the viewer's segment serves.
        const int segnum = find_point_segment(eye, viewer.segnum);
        render_mine_segments(segnum >= 0 ? segnum : viewer.segnum, 0);
    }
    r3d_end_frame();
}
