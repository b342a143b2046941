/*
 * Draws the two weapon boxes, each of which shows a weapon, a view from some object or a burst of
 * static, as Weapon_box_user says. gauges_draw_window_view renders a view into the shared render
 * buffer, at the place where the box stands on the screen, and then copies the box's pixels
 * across. gauges_draw_weapon_boxes deals with the boxes that show no view. A view that ends
 * through gauges_release_window may leave static behind, which hands the box back to the weapon
 * when its time is up. Each view marks the box's weapon and ammunition as NOT_SHOWN, so that the
 * weapon box is drawn afresh afterwards.
 */
#include "hud/cockpit_windows.h"

#include <algorithm>

#include "2d/draw.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "data/ids.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "hud/gauges.h"
#include "hud/weapon_box.h"
#include "misc/scoped_value.h"
#include "render/game_view.h"
#include "render/object_draw.h"
#include "render/render.h"
#include "weapons/omega.h"

namespace {

// An entry gives the left and right edge and the number of rows that share them, one if left out.
// The rows must add up to the box's height: 1 + 1 + 1 + 37 + 1 + 1 + 1 = 43, for rows 151 to 193.
constexpr auto PRIMARY_BOX_SHAPE =
    std::to_array<shape_rows>({{8, 51}, {6, 53}, {5, 54}, {3, 55, 37}, {2, 52}, {3, 50}, {5, 48}});
constexpr auto HIGH_PRIMARY_BOX_SHAPE =
    std::to_array<shape_rows>({{20, 110}, {18, 113}, {16, 114}, {15, 116, 104}});
// The same, mirrored.
constexpr auto HIGH_SECONDARY_BOX_SHAPE =
    std::to_array<shape_rows>({{15, 105}, {12, 107}, {11, 109}, {9, 110, 104}});

// The three spots are positions on the screen, like the box itself, and not offsets within it.
struct box_layout {
    gauge_box box;
    gauge_spot picture, name, count;
};

// By weapon class.
constexpr std::array<per_layout<box_layout>, 2> COCKPIT_BOXES{{
    {{{63, 151, 121, 193, PRIMARY_BOX_SHAPE}, {64, 154}, {87, 157}, {93, 171}},
     {{121, 364, 242, 470, HIGH_PRIMARY_BOX_SHAPE}, {125, 370}, {182, 400}, {186, 420}}},
    {{{202, 151, 263, 193, SECONDARY_BOX_SHAPE}, {234, 154}, {207, 157}, {213, 171}},
     {{404, 363, 529, 469, HIGH_SECONDARY_BOX_SHAPE}, {466, 374}, {413, 378}, {428, 407}}},
}};
// These boxes are plain rectangles and so give no shape.
constexpr std::array<per_layout<box_layout>, 2> STATUS_BAR_BOXES{{
    {{{34, 153, 89, 196}, {35, 154}, {58, 157}, {64, 171}},
     {{68, 381, 179, 473}, {69, 382}, {118, 390}, {126, 410}}},
    {{{169, 153, 224, 196}, {198, 154}, {171, 157}, {180, 171}},
     {{338, 381, 449, 473}, {385, 382}, {340, 389}, {348, 414}}},
}};

constexpr hud_color COUNT_RED{40, 0, 0};
constexpr hud_color WINDOW_FRAME_BLUE{0, 0, 64};
// Levels count from 0, so this is the one the player reads as level 4.
constexpr int STRONGEST_PLAIN_LASER = 3;

struct window_state {
    // Counts up from 0 while the window shows static.
    fix static_time;
    int top;             // of its last view
    bool covers_border;  // which must be restored when the view ends
};

std::array<window_state, 2> Windows;

weapon_class class_in(int window) {
    return window == LEFT_WINDOW ? CLASS_PRIMARY : CLASS_SECONDARY;
}

// Every mode but the full cockpit gets the status bar's layout. The asterisk applies last, to the
// entry for the weapon class, and picks one of its two layouts.
const box_layout& layout_of(weapon_class kind) {
    return *(Cockpit_mode == CM_FULL_COCKPIT ? COCKPIT_BOXES : STATUS_BAR_BOXES)[kind];
}

// Static counts as no view, so releasing a window a second time does not start the noise again.
bool shows_a_view(int window) {
    return Weapon_box_user[window] != WBU_WEAPON && Weapon_box_user[window] != WBU_STATIC;
}

// The canvas lies at the box's own screen coordinates, so the same box serves for copying the
// result to the screen.
gr_canvas render_canvas_under(const gauge_box& box) {
    return gr_create_sub_canvas(Game_render_buffer, box.left, box.top, box.width(), box.height());
}

// Laser levels above 3 share the laser's weapon index but take the super laser's entry, and with
// it another picture.
int weapon_type_shown(weapon_class kind, int weapon, int laser_level) {
    if (kind == CLASS_SECONDARY)
        return Secondary_weapon_types[weapon];
    const int type = Primary_weapon_types[weapon];
    return type == WEAPON_LASER_1 && laser_level > STRONGEST_PLAIN_LASER ? WEAPON_SUPER_LASER_5
                                                                         : type;
}

void print_weapon_name(gauge_spot at, std::string_view name) {
    const size_t line_end = name.find('\n');
    gr_draw_string(at.x, at.y, name.substr(0, line_end));
    if (line_end != name.npos)
        gr_draw_string(at.x, at.y + hud_font_height() + 1, name.substr(line_end + 1));
}

// The width is in half characters.
void print_count(weapon_class kind, int value, int width) {
    // Multiplying before halving keeps the odd half character: with characters 5 pixels wide, a
    // width of 7 blanks 5 * 7 / 2 = 17 pixels.
    const auto [x, y] = layout_of(kind).count;
    hud_blank(x, y, x + hud_char_width() * width / 2, y + hud_font_height());
    hud_pen(COUNT_RED);
    gr_draw_string(x, y, with_wide_ones(hud_format("%03d", value)));
}

void update_primary_box() {
    if (!gauges_draw_weapon_box(CLASS_PRIMARY, selected_primary()))
        return;
    const std::optional<int> supply = primary_supply();
    // The raw supply is compared and recorded, while the box prints its reading.
    if (supply &&
        gauge_update(Gauges_shown.ammo[CLASS_PRIMARY], *supply, newdemo_write_primary_ammo_change))
        print_count(CLASS_PRIMARY, primary_supply_reading(*supply), 7);
}

void update_secondary_box() {
    if (!gauges_draw_weapon_box(CLASS_SECONDARY, selected_secondary()))
        return;
    const int ammo = local_player().secondary_ammo[selected_secondary()];
    if (gauge_update(Gauges_shown.ammo[CLASS_SECONDARY], ammo,
                     newdemo_write_secondary_ammo_change)) {
        // The count of bombs must be drawn again as well. On the status bar its field, rows 189 to
        // 196 in low resolution, lies inside this box.
        gauges_invalidate_bomb_count();
        print_count(CLASS_SECONDARY, ammo, 5);
    }
}

void tile_canvas(gr_canvas canvas, const gr_bitmap& tile) {
    const CanvasScope scope(canvas);
    // The minimum step of 1 keeps both loops moving even if the tile has no width or height.
    for (int y = 0; y < canvas.height(); y += std::max(tile.bm_h, 1)) {
        for (int x = 0; x < canvas.width(); x += std::max(tile.bm_w, 1))
            gr_draw_bitmap(x, y, tile);
    }
}

void draw_static(int window) {
    const vclip& clip = Vclips[VCLIP_WINDOW_STATIC];
    const fix time = Windows[window].static_time += FrameTime;
    // This test must come before the frame is worked out. With 8 frames, half the play time gives
    // frame 4, but the full time would give 8, one past the last. The weapon is drawn from the
    // next call on.
    if (time >= clip.play_time) {
        Weapon_box_user[window] = WBU_WEAPON;
        return;
    }
    const gauge_box& box = gauge_box_of(class_in(window));
    const int frame = fix_mul_div(time, clip.num_frames, clip.play_time);
    tile_canvas(render_canvas_under(box), resident_bitmap(clip.frames[frame]));
    gauges_copy_box_background(box, Game_render_buffer.bitmap);
}

// Without a cockpit the windows stand side by side at the bottom of the screen.
gauge_box floating_box(int window) {
    // On a buffer of 640 by 480 with an aspect of 1.0, both sides are 106. The windows start at
    // columns 204 and 330 and at row 364, with 20 columns between them.
    const int w = Game_render_buffer.width() / 6;
    const int h = fix_div(w, gr_current_screen.aspect);
    const int left =
        Game_render_buffer.width() / 2 + (window == RIGHT_WINDOW ? w / 10 : -w / 10 - w);
    const int top = Game_render_buffer.height() - h / 10 - h;
    return {left, top, left + w - 1, top + h - 1};
}

void render_into(const gauge_box& box, int window, const char* label) {
    gr_canvas canvas = render_canvas_under(box);
    const CanvasScope scope(canvas);
    // The number must match the one that gauges_draw_window_view gave to render_set_window_info.
    // The viewer is whatever Viewer_object holds, which the same method sets beforehand.
    render_viewer_frame(window + 1);
    if (Viewer_object->type == OBJ_WEAPON)
        robots_notice_viewer(*Viewer_object, window + 1);

    if (label) {
        hud_pen(HUD_GREEN);
        gr_draw_string(GR_CENTERED, 2, label);
    }
    if (Weapon_box_user[window] == WBU_GUIDED)
        draw_view_crosshair();
    if (Cockpit_mode == CM_FULL_SCREEN) {
        gr_set_color(WINDOW_FRAME_BLUE.index());
        gr_draw_box(0, 0, canvas.width() - 1, canvas.height() - 1);
    }
}

void show_floating_window(int window, const char* label) {
    gauge_box box = floating_box(window);
    render_into(box, window, label);
    // Kept before the box is cut down below, so that cockpit_windows_top reports the window's real
    // top.
    Windows[window].top = box.top;
    Windows[window].covers_border = true;

    // What overlaps the main view reaches the screen with it.
    box.top = std::max(box.top, Game_view_canvas.bitmap.bm_y + Game_view_canvas.height());
    // If the window starts at row 364 and the main view ends above row 400, only the rows from 400
    // on are copied. Nothing is left to copy when the view reaches past the window's bottom.
    if (box.height() > 0)
        gauges_copy_box_background(box, Game_render_buffer.bitmap);
}

void show_box_window(int window, const char* label) {
    const gauge_box& box = gauge_box_of(class_in(window));
    render_into(box, window, label);
    Windows[window].top = box.top;
    gauges_copy_box_background(box, Game_render_buffer.bitmap);
}

}  // namespace

// Only the result is limited: a Primary_weapon of -1 gives 0 here but keeps its own value.
int selected_primary() {
    return std::clamp(Primary_weapon, 0, MAX_PRIMARY_WEAPONS - 1);
}

int selected_secondary() {
    return std::clamp(Secondary_weapon, 0, MAX_SECONDARY_WEAPONS - 1);
}

// The gauss cannon draws on the vulcan's ammunition, so both read the same slot.
std::optional<int> primary_supply() {
    if (Primary_weapon == VULCAN_INDEX || Primary_weapon == GAUSS_INDEX)
        return local_player().primary_ammo[VULCAN_INDEX];
    if (Primary_weapon == OMEGA_INDEX)
        return Omega_charge_level;
    return std::nullopt;
}

// The omega charge is a fixed-point fraction, read as a percentage: 0.5 gives 50.
int primary_supply_reading(int supply) {
    return Primary_weapon == OMEGA_INDEX ? fix_mul(supply, 100) : vulcan_rounds(supply);
}

const gauge_box& gauge_box_of(weapon_class kind) {
    return layout_of(kind).box;
}

void gauges_draw_weapon_info(weapon_class kind, int weapon, int laser_level) {
    const auto& [box, picture_at, name_at, count_at] = layout_of(kind);
    const int type = weapon_type_shown(kind, weapon, laser_level);
    const weapon_info& info = Weapon_info[type];
    hud_blank(box.left, box.top, box.right, box.bottom);
    gr_draw_bitmap_masked(picture_at.x, picture_at.y,
                          resident_bitmap(Fonts_hires ? info.hires_picture : info.picture));

    hud_pen(HUD_DARK_GREEN);
    const int names = kind == CLASS_PRIMARY ? TXT_PRIMARY_BOX_NAMES : TXT_SECONDARY_BOX_NAMES;
    print_weapon_name(name_at, game_text(names + weapon));
    // The type is tested rather than the weapon's number, since that number means something else
    // in the other class.
    if (type != WEAPON_LASER_1 && type != WEAPON_SUPER_LASER_5)
        return;
    gr_draw_string(name_at.x, name_at.y + hud_line_height(),
                   hud_format("%s: %d", game_text(TXT_LASER_LEVEL), laser_level + 1));
    if (local_player().has(PLAYER_FLAGS_QUAD_LASERS))
        gr_draw_string(name_at.x, name_at.y + 2 * hud_line_height(), game_text(TXT_QUAD));
}

// The step from the plain laser to the super laser is left to fade.
void gauges_invalidate_primary() {
    // Going from level 3 to 4 leaves the shown weapon alone, while going from 4 to 5 clears it and
    // forces a redraw.
    const bool becomes_super = local_player().laser_level > STRONGEST_PLAIN_LASER &&
                               Gauges_shown.laser_level <= STRONGEST_PLAIN_LASER;
    if (Gauges_shown.weapon[CLASS_PRIMARY] == LASER_INDEX && !becomes_super)
        Gauges_shown.weapon[CLASS_PRIMARY] = NOT_SHOWN;
}

void cockpit_windows_reset() {
    Weapon_box_user.fill(WBU_WEAPON);
}

void gauges_draw_weapon_boxes() {
    for (const int window : {LEFT_WINDOW, RIGHT_WINDOW}) {
        if (Weapon_box_user[window] == WBU_STATIC)
            draw_static(window);
        else if (Weapon_box_user[window] == WBU_WEAPON && window == LEFT_WINDOW)
            update_primary_box();
        else if (Weapon_box_user[window] == WBU_WEAPON)
            update_secondary_box();
    }
}

void gauges_draw_window_view(int window, object& viewer, bool rear_view, weapon_box_user user,
                             const char* label) {
    // The user must be set before the view is rendered, because render_into looks at it for the
    // crosshair. The viewer and the direction go back to their former values on return.
    render_set_window_info(window + 1, viewer, rear_view, user);
    Weapon_box_user[window] = user;
    const ScopedValue viewing(Viewer_object, &viewer);
    const ScopedValue looking(Rear_view, rear_view);

    gr_set_current_canvas(Game_screen_canvas);
    // A mode that has neither a full screen nor gauges draws nothing, though the window still
    // counts as showing a view.
    if (Cockpit_mode == CM_FULL_SCREEN)
        show_floating_window(window, label);
    else if (cockpit_has_gauges())
        show_box_window(window, label);
    Gauges_shown.weapon[class_in(window)] = Gauges_shown.ammo[class_in(window)] = NOT_SHOWN;
}

void gauges_release_window(int window, weapon_box_user user) {
    if (!shows_a_view(window))
        return;
    Weapon_box_user[window] = user;
    Windows[window].static_time = 0;
    // The exchange clears the mark, so the border is filled in once for each view that covered it.
    if (std::exchange(Windows[window].covers_border, false))
        fill_view_border();
}

// The left window is asked first. Floating windows share one top, so either would do for them.
std::optional<int> cockpit_windows_top() {
    for (const int window : {LEFT_WINDOW, RIGHT_WINDOW}) {
        if (shows_a_view(window))
            return Windows[window].top;
    }
    return std::nullopt;
}
