/*
 * Shows the map in a loop of its own while the game may run on behind it. automap_run builds the
 * edges, centres the view on the ship and finds how deep the known mine goes; run_passes then
 * reads the controls, steers and draws until the map is left. The view is a target point, a matrix
 * and a distance, with the eye set back from the target along the line of sight. The edges come
 * from a table that is built once for each opening, so it has to be ready before the depth limit
 * is applied or a frame is drawn.
 */
#include "hud/automap.h"

#include <algorithm>
#include <utility>

#include "2d/draw.h"
#include "2d/palette.h"
#include "3d/draw.h"
#include "3d/view.h"
#include "data/ids.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/player.h"
#include "hud/automap_edges.h"
#include "hud/automap_rules.h"
#include "hud/automap_screen.h"
#include "hud/player_colors.h"
#include "menus/menus_rules.h"
#include "misc/scoped_value.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "render/render.h"
#include "world/geometry.h"

namespace {

constexpr fix AUTOMAP_ZOOM = 0x9000;
constexpr fix START_DISTANCE = 200.0_fix;
constexpr fix LEAST_DISTANCE = 100.0_fix;
constexpr fix GREATEST_DISTANCE = 2000.0_fix;
// A larger divisor turns the view more slowly. A pitch reading of 1150 adds 1150 * 65536 / 115000,
// or 655 angle units; the same reading in bank adds half as much.
constexpr fix TURN_DIVISOR = 115000;
constexpr int SLIDE_SPEED = 350;

// Held for longer than this, the automap's key shows it only until it is let go.
constexpr fix HOLD_TIME = 0.25_fix;

constexpr menu_color HOSTAGE_COLOR = {0, 62, 0};
// Indexed by the powerup's id less POW_KEY_BLUE, so the order has to follow the ids: blue, red,
// gold.
constexpr menu_color KEY_COLORS[] = {{10, 10, 126}, {126, 10, 10}, {126, 126, 20}};
constexpr int KEY_MAGNIFICATION = 4;

vm_vector Automap_view_target;
vm_matrix Automap_view_matrix;
vm_angles View_angles;  // from the ship's orientation
// Kept from one opening of the map to the next: automap_run resets the angles and the target, but
// not this.
fix Automap_view_distance = START_DISTANCE;
int Automap_depth_limit;
int Deepest_segment;

const object& ship() {
    return Objects[local_player().objnum];
}

void aim_view() {
    Automap_view_matrix = vm_matrix_multiply(ship().orient, vm_angles_to_matrix(View_angles));
}

// Leaves Automap_view_matrix as it was, so the caller has to set it afterwards.
void centre_on_ship() {
    View_angles = AUTOMAP_START_ANGLES;
    Automap_view_target = ship().pos;
}

void move_view() {
    Automap_view_distance -= Controls.forward_thrust * AUTOMAP_ZOOM_SPEED;
    View_angles.pitch += fix_div(Controls.pitch, TURN_DIVISOR);
    View_angles.heading += fix_div(Controls.heading, TURN_DIVISOR);
    View_angles.bank += fix_div(Controls.bank, 2 * TURN_DIVISOR);
    // The matrix is renewed before the slide, so that the target moves along the axes of the view
    // as it is now turned.
    aim_view();
    const vm_vector slid =
        Automap_view_target +
        vm_vec_copy_scale(Automap_view_matrix.uvec, Controls.vertical_slide * SLIDE_SPEED) +
        vm_vec_copy_scale(Automap_view_matrix.rvec, Controls.sideways_slide * SLIDE_SPEED);
    // A slide that would take the target too far from the ship is dropped whole, not shortened.
    if (vm_vec_dist_quick(slid, ship().pos) <= AUTOMAP_FAR_DISTANCE)
        Automap_view_target = slid;
}

void steer_view() {
    const bool reset = Controls.fire_primary_presses > 0;
    if (reset) {
        Automap_view_distance = START_DISTANCE;
        centre_on_ship();
        aim_view();
    }
    if (!reset || AUTOMAP_MOVES_WHILE_RESET)
        move_view();
    // move_view changes the distance without a bound; whatever it did, the eye ends up between 100
    // and 2000 units from the target.
    Automap_view_distance = std::clamp(Automap_view_distance, LEAST_DISTANCE, GREATEST_DISTANCE);
}

void set_depth_limit(int limit) {
    // With a deepest segment of 12, asking for 13 gives 12 and asking for 0 gives 1. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp does not allow.
    Automap_depth_limit = std::clamp(limit, 1, std::max(Deepest_segment, 1));
    automap_limit_depth(Automap_depth_limit);
}

// True when Esc was among them.
bool handle_keys() {
    bool escaped = false;
    // The queue is emptied even after Esc, so keys behind it still take effect.
    for (int key = key_next(); key != KEY_NONE; key = key_next()) {
        if (key == KEY_ESC)
            escaped = true;
        else if (key == KEY_MINUS)
            set_depth_limit(Automap_depth_limit - 1);
        else if (key == KEY_EQUAL)
            set_depth_limit(Automap_depth_limit + 1);
        else
            automap_own_key(key);
    }
    return escaped;
}

void draw_disk(const vm_vector& pos, fix radius) {
    render_point centre = r3d_rotate_point(pos);
    r3d_draw_sphere(centre, radius);
}

void draw_line(const vm_vector& from, const vm_vector& to) {
    render_point a = r3d_rotate_point(from);
    render_point b = r3d_rotate_point(to);
    r3d_draw_line(a, b);
}

// Sizes are in the object's radius. For a radius of 5, the shaft runs 15 ahead, the barbs go back
// from its tip to points 10 ahead and 5 to either side, and a line of 10 shows which way is up.
void automap_draw_player_arrow(const object& obj) {
    const auto along = [&](const vm_vector& axis, int sizes) {
        return vm_vec_copy_scale(axis, obj.size * sizes);
    };
    const vm_vector tip = obj.pos + along(obj.orient.fvec, 3);
    const vm_vector neck = obj.pos + along(obj.orient.fvec, 2);
    draw_disk(obj.pos, obj.size);
    draw_line(obj.pos, tip);
    draw_line(tip, neck + along(obj.orient.rvec, 1));
    draw_line(tip, neck + along(obj.orient.rvec, -1));
    draw_line(obj.pos, obj.pos + along(obj.orient.uvec, 2));
}

void draw_player(int player_num) {
    gr_set_color(player_palette_color(player_num, AUTOMAP_SHIP_COLOR_SCALE));
    automap_draw_player_arrow(Objects[Players[player_num].objnum]);
}

bool map_shows(int other) {
    // A player whose object is not an OBJ_PLAYER gets no arrow, whatever the game's mode.
    if (Objects[Players[other].objnum].type != OBJ_PLAYER)
        return false;
    if (game_is(GM_MULTI_COOP) || (Netgame.option_flags & NETGAME_FLAG_SHOW_MAP))
        return true;
    return game_is(GM_TEAM) &&
           (!AUTOMAP_HIDES_OTHER_TEAM || multi_player_team(other) == multi_player_team(Player_num));
}

void draw_hostages_and_keys() {
    // Hostages show wherever they are, but keys only in segments already seen. The range test on
    // the id also keeps the index into KEY_COLORS within its three entries.
    for (const object& obj : object_slots()) {
        const bool is_key =
            obj.type == OBJ_POWERUP && obj.id >= POW_KEY_BLUE && obj.id <= POW_KEY_GOLD;
        if (obj.type == OBJ_HOSTAGE) {
            gr_set_color(HOSTAGE_COLOR.nearest());
            draw_disk(obj.pos, obj.size);
        } else if (is_key && Automap_visited[obj.segnum]) {
            gr_set_color(KEY_COLORS[obj.id - POW_KEY_BLUE].nearest());
            draw_disk(obj.pos, obj.size * KEY_MAGNIFICATION);
        }
    }
}

// The controls turn the map, not the ship, and the map must not bob with it. False when the map
// has to close.
bool run_game_frame(const GameBehindMenu& game) {
    const ScopedValue controls(Controls, {});
    uint16_t& flags = ConsoleObject->mtype.phys_info.flags;
    // Only this bit is put back. Other flags that the frame changes stay changed, and a ship that
    // did not wobble does not start to.
    const int wobble = flags & PF_WOBBLE;
    flags &= ~PF_WOBBLE;
    const bool stays = game.keep_alive();
    flags |= wobble;
    return stays;
}

void run_passes(const GameBehindMenu& game) {
    const fix opened = timer_fix_seconds();
    fix last_pass = opened;
    bool held = false;
    for (bool first = true, leave = false; !leave; first = false) {
        const uint64_t pass_start = timer_now_us();
        // Once set, this stays set. With the key still down after 0.3 seconds the map counts as
        // held, and letting go closes it; after a shorter tap it stays open until Esc or another
        // press. Esc and presses do nothing to a held map.
        held = held || (Controls.automap_held && timer_fix_seconds() - opened > HOLD_TIME);
        leave = held && !Controls.automap_held;
        if (!game.is_stopped() && !run_game_frame(game))
            leave = true;
        kconfig_read_controls();
        if constexpr (MENUS_TEND_MUSIC)
            menu_tend_music();
        const bool escaped = handle_keys();
        if (!held && (escaped || Controls.automap_presses > 0))
            leave = true;

        steer_view();
        automap_draw_frame();
        // The game's palette is loaded once the first map frame has been drawn, and before it is
        // shown.
        if (first)
            gr_palette_load(gr_game_palette);
        plat_show_frame();
        plat_pump_events();
        // At a limit of 50 frames a second, a pass lasts at least 20,000 microseconds.
        timer_wait_until(pass_start + 1'000'000 / Frame_rate_limit);
        // With the game stopped no frame runs behind the map, so the time since the last pass is
        // measured here.
        if (game.is_stopped()) {
            const fix now = timer_fix_seconds();
            FrameTime = now - std::exchange(last_pass, now);
        }
    }
}

// A netgame can end under the map.
class OpenScreen {
public:
    OpenScreen() { automap_open_screen(); }
    // Closing in the destructor covers each way out of automap_run's scope, not just its last
    // line.
    ~OpenScreen() {
        gr_set_current_canvas(nullptr);
        automap_close_screen();
    }
    OpenScreen(const OpenScreen&) = delete;
    OpenScreen& operator=(const OpenScreen&) = delete;
};

}  // namespace

void automap_draw_frame() {
    automap_begin_view();
    gr_clear_canvas(MENU_BLACK.nearest());
    r3d_start_frame();
    render_advance_frame_count();
    // At a distance of 200 the eye sits 200 units behind the target, looking at it. The view must
    // be set before anything is rotated or drawn.
    r3d_set_view(
        Automap_view_target + vm_vec_copy_scale(Automap_view_matrix.fvec, -Automap_view_distance),
        Automap_view_matrix, AUTOMAP_ZOOM);
    automap_draw_edges();
    draw_player(Player_num);
    automap_draw_markers();
    for (int other = 0; other < N_players; ++other) {
        if (other != Player_num && map_shows(other))
            draw_player(other);
    }
    draw_hostages_and_keys();
    r3d_end_frame();
    automap_show_view();
}

void automap_run() {
    // Declared before the screen and so destroyed after it: the map's screen closes first.
    const GameBehindMenu game;
    const OpenScreen screen;
    automap_build_edges(local_player().has(PLAYER_FLAGS_MAP_ALL));
    centre_on_ship();
    Automap_view_matrix = ship().orient;
    // automap_limit_depth compares the entries of Automap_visited with the limit, so they are
    // handed to the depth fill before any limit is set.
    Deepest_segment = segment_depths_fill(ship().segnum, Automap_visited);
    set_depth_limit(Deepest_segment);
    run_passes(game);
    // Keeps presses meant for the map from reaching the game.
    game_flush_inputs();
}
