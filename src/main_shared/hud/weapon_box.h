// The two boxes that show the selected weapons.
#pragma once

#include "hud/instruments.h"
#include "weapons/selection.h"

// On the game screen, inclusive.
struct gauge_box {
    int left, top, right, bottom;
    gauge_shape shape = {};  // from its left edge; empty for the whole rectangle

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The right-hand box of the 320 x 200 cockpit.
inline constexpr auto SECONDARY_BOX_SHAPE = std::to_array<shape_rows>({
    {6, 53},
    {4, 55},
    {3, 56},
    {2, 57},
    {1, 58, 5},
    {1, 59, 9},
    {1, 60, 8},
    {2, 61, 12},
    {3, 61},
    {4, 60},
    {5, 59},
    {6, 58},
    {9, 53},
});

// Copies the box to the same place of the current canvas.
void gauges_copy_box_background(const gauge_box& box, const gr_bitmap& source);

// Fades the box over to the weapon when it shows another, and brings the result to the current
// canvas. True while it stands still, ready for its ammunition count.
bool gauges_draw_weapon_box(weapon_class kind, int weapon);

// Rounds, as the player is told them.
int vulcan_rounds(int ammo);

// Each game's own.
const gauge_box& gauge_box_of(weapon_class kind);
void gauges_draw_weapon_info(weapon_class kind, int weapon, int laser_level);
