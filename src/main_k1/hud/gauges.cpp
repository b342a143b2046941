/*
 * Draws the instruments of the full cockpit and of the status bar, which share their logic and
 * differ in layout tables and a few drawing functions. gauges_draw compares each value with the
 * one in Gauges_shown through gauge_update, which also gets the function that writes the change to
 * a demo, and mostly redraws only what has changed. The fullscreen HUD updates the same records.
 * The canvases must be allocated before the first drawing and freed after the last.
 */
#include "hud/gauges.h"

#include <array>
#include <string_view>

#include "2d/draw.h"
#include "data/game_text.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "demo/record.h"
#include "hud/weapon_box.h"

namespace {

constexpr std::array<gauge_spot, 3> COCKPIT_KEYS_AT{{{45, 152}, {44, 162}, {43, 172}}};
constexpr std::array<gauge_spot, 3> STATUS_KEYS_AT{{{11, 153}, {11, 169}, {11, 185}}};

// A width and a height, not a place; the energy canvas is made in this size.
constexpr gauge_spot STATUS_ENERGY_SIZE{16, 41};
constexpr gauge_spot STATUS_ENERGY_AT{98, 155};
constexpr gauge_spot STATUS_ENERGY_NUMBER_AT{100, 190};
constexpr gauge_spot STATUS_SHIELD_NUMBER_AT{135, 156};
constexpr int STATUS_SHIELD_NUMBER_RIGHT = 148;

constexpr auto PRIMARY_BOX_SHAPE = std::to_array<shape_rows>({{4, 53, 5},
                                                              {3, 53, 8},
                                                              {2, 53, 8},
                                                              {1, 53, 8},
                                                              {0, 53, 4},
                                                              {0, 52},
                                                              {1, 52},
                                                              {2, 51},
                                                              {3, 51},
                                                              {4, 50},
                                                              {5, 50}});

// Where the parts of a weapon box go across the screen. Their heights are the same for both
// classes and both layouts, so they are constants below. The members are unpacked by position in
// gauges_draw_weapon_info, so their order matters.
struct weapon_box_layout {
    gauge_box box;
    int picture_x, name_x, ammo_x;
};

constexpr int WEAPON_PICTURE_Y = 154;
constexpr int WEAPON_NAME_Y = 157;
constexpr int AMMO_Y = 171;
constexpr hud_color AMMO_RED{40, 0, 0};

// By weapon class.
constexpr std::array<weapon_box_layout, 2> COCKPIT_BOXES{
    {{{63, 154, 121, 192, PRIMARY_BOX_SHAPE}, 64, 87, 93},
     {{202, 151, 263, 193, SECONDARY_BOX_SHAPE}, 234, 207, 213}}};
constexpr std::array<weapon_box_layout, 2> STATUS_BOXES{
    {{{34, 153, 87, 195}, 35, 58, 64}, {{169, 153, 223, 196}, 198, 171, 180}}};

OwnedCanvas Status_energy_canvas;

// Every mode but the full cockpit gets the status bar's layout. The class is used as the index, so
// it must match the order of the tables.
const weapon_box_layout& layout_of(weapon_class kind) {
    return (Cockpit_mode == CM_FULL_COCKPIT ? COCKPIT_BOXES : STATUS_BOXES)[kind];
}

void print_centred_number(gauge_spot at, int value, hud_color color) {
    hud_pen(color);
    // Each missing digit moves the number 2 pixels to the right: with one missing, the energy
    // number starts at 102 instead of 100.
    gr_draw_string(at.x + 2 * missing_digits(value), at.y, hud_format("%d", value));
}

// It empties from the top.
void draw_status_energy(int energy) {
    // Energy 75 leaves 25 * 41 / 100 = 10 rows empty, and 0 leaves all 41. Above 100 the result is
    // zero or negative, and the test below then blanks nothing.
    const int empty_rows = (100 - energy) * STATUS_ENERGY_SIZE.y / 100;
    gauge_compose(Status_energy_canvas, GAUGE_STATUS_ENERGY, STATUS_ENERGY_AT, [&] {
        if (empty_rows > 0)
            hud_blank(0, 0, STATUS_ENERGY_SIZE.x - 1, empty_rows - 1);
    });
    print_centred_number(STATUS_ENERGY_NUMBER_AT, energy, ENERGY_AMBER);
}

// The old number is wiped out with the colour that the bar's picture has under its first pixel.
void gauges_draw_status_shield_number(int shields) {
    const auto [x, y] = STATUS_SHIELD_NUMBER_AT;
    const gr_bitmap& bar = cockpit_picture(CM_STATUS_BAR);
    uint8_t pixel = 0;
    // A bitmap of one pixel over the local variable, so that the blit reads the colour whatever
    // form the bar's picture is stored in.
    gr_bitmap probe{
        .bm_w = 1, .bm_h = 1, .bm_rowsize = 1, .bm_data = &pixel};  // the bar may be compressed
    // The bar lies along the bottom of the buffer, so the row is converted to the picture's own: a
    // bar 50 high in a buffer 200 high gives 50 - 200 + 156 = 6.
    gr_blit(1, 1, 0, 0, x, bar.bm_h - Game_render_buffer.height() + y, bar, probe);
    gr_set_color(pixel);
    // Wiped to a fixed right edge, so that no digit of a longer old number is left beside a
    // shorter new one.
    gr_fill_rect(x, y, STATUS_SHIELD_NUMBER_RIGHT, y + hud_font_height());
    print_centred_number(STATUS_SHIELD_NUMBER_AT, shields, SHIELD_BLUE);
}

void draw_energy_and_shields(bool in_cockpit) {
    const int energy = rounded_energy();
    const int shields = rounded_shields();
    const bool new_energy = gauge_update(Gauges_shown.energy, energy, newdemo_write_energy_change);
    if (new_energy)
        (in_cockpit ? gauges_draw_energy_bars : draw_status_energy)(energy);

    const bool invulnerable = local_player().has(PLAYER_FLAGS_INVULNERABLE);
    // While the ship is invulnerable gauge_update is not called for the shields, so a change in
    // them is recorded only once that ends. Meanwhile the shields count as new on every call.
    const bool new_shields =
        invulnerable || gauge_update(Gauges_shown.shields, shields, newdemo_write_shields_change);
    if (invulnerable)
        gauges_draw_invulnerable();
    else if (new_shields)
        gauges_draw_shields(shields);

    // The cockpit has both numbers in one box, so a change in either redraws it. On the status bar
    // draw_status_energy has already printed the energy, and only the shield number is left.
    if (in_cockpit && (new_energy || new_shields))
        gauges_draw_numbers_box(shields, energy);
    else if (new_shields)
        gauges_draw_status_shield_number(shields);
}

void print_ammo(weapon_class kind, int count, int width) {
    const int x = layout_of(kind).ammo_x;
    // The old digits are blanked first, over the width that the caller gives. The count has
    // leading zeros: 7 becomes "007".
    hud_blank(x, AMMO_Y, x + width, AMMO_Y + hud_font_height());
    hud_pen(AMMO_RED);
    gr_draw_string(x, AMMO_Y, hud_format("%03d", count));
}

void gauges_draw_weapon_boxes() {
    const int rounds = local_player().primary_ammo[VULCAN_INDEX];
    // The order of the tests matters: the box is handled on every call, and the ammunition is
    // compared only when that answers true. Until then a change stays unrecorded and is picked up
    // later.
    if (gauges_draw_weapon_box(CLASS_PRIMARY, Primary_weapon) && Primary_weapon == VULCAN_INDEX &&
        gauge_update(Gauges_shown.ammo[CLASS_PRIMARY], rounds, newdemo_write_primary_ammo_change))
        print_ammo(CLASS_PRIMARY, vulcan_rounds(rounds), 3 * hud_char_width());

    const int missiles = local_player().secondary_ammo[Secondary_weapon];
    // The width is two and a half characters. Multiplying before dividing keeps the half: with
    // characters 5 wide it is 12, not 10.
    if (gauges_draw_weapon_box(CLASS_SECONDARY, Secondary_weapon) &&
        gauge_update(Gauges_shown.ammo[CLASS_SECONDARY], missiles,
                     newdemo_write_secondary_ammo_change))
        print_ammo(CLASS_SECONDARY, missiles, hud_char_width() * 5 / 2);
}

}  // namespace

const gr_bitmap& gauge_picture(int number) {
    return resident_bitmap(Gauge_bitmaps[number]);
}

const gauge_box& gauge_box_of(weapon_class kind) {
    return layout_of(kind).box;
}

void gauges_draw_weapon_info(weapon_class kind, int weapon, int laser_level) {
    constexpr int LASER_LINE_HEIGHT = 8;
    const bool primary = kind == CLASS_PRIMARY;
    const auto& [box, picture_x, name_x, ammo_x] = layout_of(kind);
    hud_blank(box.left, box.top, box.right, box.bottom);
    const weapon_info& info =
        Weapon_info[(primary ? Primary_weapon_types : Secondary_weapon_types)[weapon]];
    gr_draw_bitmap_masked(picture_x, WEAPON_PICTURE_Y, resident_bitmap(info.picture));

    const std::string_view name =
        game_text((primary ? TXT_PRIMARY_BOX_NAMES : TXT_SECONDARY_BOX_NAMES) + weapon);
    // A name may be split over two lines by a line break. Without one, find gives npos and the
    // first substr takes the whole name.
    const size_t line_break = name.find('\n');
    hud_pen(HUD_DARK_GREEN);
    gr_draw_string(name_x, WEAPON_NAME_Y, name.substr(0, line_break));
    if (line_break != name.npos)
        gr_draw_string(name_x, WEAPON_NAME_Y + hud_font_height() + 1, name.substr(line_break + 1));
    if (!primary || weapon != LASER_INDEX)
        return;
    // Only the laser gets further lines: the level at 8 pixels under the name, counted from 1, and
    // the quad sign at 16.
    gr_draw_string(name_x, WEAPON_NAME_Y + LASER_LINE_HEIGHT,
                   hud_format("%s: %d", game_text(TXT_LASER_LEVEL), laser_level + 1));
    if (local_player().has(PLAYER_FLAGS_QUAD_LASERS))
        gr_draw_string(name_x, WEAPON_NAME_Y + 2 * LASER_LINE_HEIGHT, game_text(TXT_QUAD));
}

void gauges_alloc_canvases() {
    instruments_alloc_canvases();
    Status_energy_canvas = gr_create_canvas(STATUS_ENERGY_SIZE.x, STATUS_ENERGY_SIZE.y);
}

void gauges_free_canvases() {
    instruments_free_canvases();
    gr_free_canvas(Status_energy_canvas);
}

void gauges_reset_state() {
    instruments_reset();
}

// Forgetting the weapon shown makes the next drawing treat the box as out of date. Any other
// weapon is left alone.
void gauges_invalidate_primary() {
    if (int& shown = Gauges_shown.weapon[CLASS_PRIMARY]; shown == LASER_INDEX)
        shown = NOT_SHOWN;
}

void gauges_draw() {
    const player& pilot = local_player();
    const bool in_cockpit = Cockpit_mode == CM_FULL_COCKPIT;
    // The coordinates in this file are of the whole game screen, so its canvas must be current
    // before anything is drawn.
    gr_set_current_canvas(Game_screen_canvas);
    gauges_record_lock_warning();

    draw_energy_and_shields(in_cockpit);
    // Keys are part of the flags, so they are redrawn only when some flag has changed.
    if (gauge_update(Gauges_shown.flags, pilot.flags, newdemo_write_flags_change))
        gauges_draw_keys(in_cockpit ? COCKPIT_KEYS_AT : STATUS_KEYS_AT,
                         in_cockpit ? GAUGE_KEYS : GAUGE_STATUS_KEYS);
    (in_cockpit ? gauges_draw_homing_light : gauges_draw_status_panel)();
    gauges_draw_player_ship();
    gauges_draw_weapon_boxes();
}
