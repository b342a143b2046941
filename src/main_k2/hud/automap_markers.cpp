/*
 * Draws the player's markers on the automap as pulsing red spheres with a digit, and lets one be
 * highlighted and deleted. Drawing, highlighting and deleting all look a number up through
 * local_marker, which gives null for a number out of range or an empty slot. Numbers count from 0
 * for the local player, while the shared marker arrays are indexed by the slot from
 * local_marker_slot. Each call of automap_draw_markers also moves the pulse one step.
 */
#include "hud/automap_markers.h"

#include <array>
#include <vector>

#include "2d/palette.h"
#include "3d/draw.h"
#include "3d/view.h"
#include "data/game_text.h"
#include "hud/automap_screen.h"
#include "menus/message_box.h"
#include "world/markers.h"

namespace {

constexpr double DIGIT_SCALE = 2;
constexpr fix OUTER_RADIUS = 5.5_fix;
constexpr int RINGS = 3;
constexpr int RED_PER_RING = 10;
constexpr int DIMMEST = 10;
constexpr int BRIGHTEST = 43;

// A line of a digit, with x to the right and y upwards, both from -1 to 1 around the marker's
// centre.
struct stroke {
    double x0, y0, x1, y1;
};

constexpr stroke TOP = {-1, 1, 1, 1};
constexpr stroke MIDDLE = {-1, 0, 1, 0};
constexpr stroke BOTTOM = {-1, -1, 1, -1};
constexpr stroke UPPER_LEFT = {-1, 1, -1, 0};
constexpr stroke RIGHT = {1, 1, 1, -1};

// Index 0 holds the digit 1. There are nine shapes, so local_marker_count must not go above nine.
const std::array<std::vector<stroke>, 9> Marker_digit_shapes{{
    {{-0.25, 0.75, 0, 1}, {0, 1, 0, -1}, BOTTOM},
    {TOP, {1, 1, 1, 0}, MIDDLE, {-1, 0, -1, -1}, BOTTOM},
    {TOP, RIGHT, BOTTOM, {0, 0, 1, 0}},
    {UPPER_LEFT, MIDDLE, RIGHT},
    {TOP, UPPER_LEFT, MIDDLE, {1, 0, 1, -1}, BOTTOM},
    {TOP, {-1, 1, -1, -1}, BOTTOM, {1, -1, 1, 0}, MIDDLE},
    {TOP, RIGHT},
    {TOP, RIGHT, BOTTOM, {-1, -1, -1, 1}, MIDDLE},
    {TOP, RIGHT, MIDDLE, {-1, 0, -1, 1}},
}};

// -1 when no marker is highlighted, which local_marker turns into null.
int Highlighted_marker = -1;
int Pulse_red = DIMMEST;
int Pulse_step = 2;

const object* local_marker(int number) {
    if (number < 0 || number >= local_marker_count())
        return nullptr;
    const int objnum = Marker_object[local_marker_slot(number)];
    return objnum == -1 ? nullptr : &Objects[objnum];
}

// In view space, so that the digit always stands upright.
render_point digit_point(const render_point& centre, double x, double y) {
    // Scaled by the window as well as by DIGIT_SCALE, since the offset is added to a point already
    // in scaled view space. A value of 1 becomes 2.0 times the window scale.
    const auto scaled = [](double value, fix scale) {
        return fix_mul(static_cast<fix>(value * DIGIT_SCALE * F1_0), scale);
    };
    return r3d_offset_point(centre,
                            {scaled(x, R3d_window_scale.x), scaled(y, R3d_window_scale.y), 0});
}

void automap_draw_marker(int number, const object& marker) {
    render_point centre = r3d_rotate_point(marker.pos);
    // Each ring has half the radius of the one before, 5.5, 2.75 and 1.375, and is brighter by 10.
    // The largest is drawn first so that the smaller ones show on top of it. At the height of the
    // pulse the reds are 43, 53 and 63.
    for (int ring = 0; ring < RINGS; ++ring) {
        gr_set_color(gr_closest_color_current(Pulse_red + ring * RED_PER_RING, 0, 0));
        r3d_draw_sphere(centre, OUTER_RADIUS >> ring);
    }
    gr_set_color(number == Highlighted_marker ? gr_closest_color_current(63, 63, 63)
                                              : gr_closest_color_current(0, 0, 48));
    for (const stroke& line : Marker_digit_shapes[number]) {
        render_point from = digit_point(centre, line.x0, line.y0);
        render_point to = digit_point(centre, line.x1, line.y1);
        r3d_draw_line(from, to);
    }
}

void pulse() {
    Pulse_red += Pulse_step;
    // Red is held at the limit it passed before the direction turns: 42 goes to 44, is set to 43,
    // and then falls by 2 a step.
    if (Pulse_red > BRIGHTEST || Pulse_red < DIMMEST) {
        Pulse_red = Pulse_step > 0 ? BRIGHTEST : DIMMEST;
        Pulse_step = -Pulse_step;
    }
}

}  // namespace

void automap_draw_markers() {
    for (int number = 0; number < local_marker_count(); ++number) {
        if (const object* marker = local_marker(number))
            automap_draw_marker(number, *marker);
    }
    pulse();
}

void automap_highlight_marker(int number) {
    if (local_marker(number))
        Highlighted_marker = number;
}

void automap_delete_highlighted_marker() {
    // With nothing highlighted the test ends before the question is asked. Button 0 is "Yes".
    if (!local_marker(Highlighted_marker) ||
        newmenu_message_box(nullptr, {game_text(TXT_YES), game_text(TXT_NO)}, "Delete Marker?") !=
            0)
        return;
    // The slot is looked up before the highlight is cleared, as it depends on that number. The
    // message is emptied too, so that a later marker in the slot does not start with it.
    const int slot = local_marker_slot(Highlighted_marker);
    marker_remove(slot);
    Marker_message[slot].clear();
    Highlighted_marker = -1;
}
