// The two weapon boxes, which double as windows for other views.
#pragma once

#include <array>
#include <optional>

#include "world/object.h"

constexpr int LEFT_WINDOW = 0;  // the primary weapon's box
constexpr int RIGHT_WINDOW = 1;

enum weapon_box_user {
    WBU_WEAPON,
    WBU_MISSILE,  // or the ship, while the main view is the missile's
    WBU_GUIDE,
    WBU_REAR,
    WBU_PLAYER,
    WBU_GUIDED,
    WBU_MARKER,
    WBU_STATIC,
};

inline std::array<weapon_box_user, 2> Weapon_box_user;

void cockpit_windows_reset();

// On the game screen: the boxes that show no view.
void gauges_draw_weapon_boxes();

// The label may be null.
void gauges_draw_window_view(int window, object& viewer, bool rear_view, weapon_box_user user,
                             const char* label);
// Ends a window's view, if it has one. The user is WBU_WEAPON, or WBU_STATIC for a burst of noise
// before the weapon comes back.
void gauges_release_window(int window, weapon_box_user user);

// The screen row at which the windows begin, while one of them shows a view.
std::optional<int> cockpit_windows_top();

// Within their tables, whatever a file has said.
int selected_primary();
int selected_secondary();
// What the primary weapon's counter goes by, if it has one: ammunition, or the omega charge.
std::optional<int> primary_supply();
// That supply as the player is told it.
int primary_supply_reading(int supply);
