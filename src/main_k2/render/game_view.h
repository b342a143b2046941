// What the two cockpit windows show.
#pragma once

#include <array>

#include "main_shared/render/game_view.h"
#include "world/object.h"

enum cockpit_view : int { CV_NONE, CV_GUIDE, CV_REAR, CV_PLAYER, CV_MARKER };

// How a demo names what a window showed.
enum view_kind : uint8_t {
    VIEW_KIND_NONE,
    VIEW_KIND_GUIDED,
    VIEW_KIND_MISSILE,
    VIEW_KIND_REAR,
    VIEW_KIND_GUIDE,
    VIEW_KIND_MARKER,
    VIEW_KIND_SHIP,
};

// Left, right.
inline std::array<cockpit_view, 2> Cockpit_window_view;
inline std::array<int, 2> Cockpit_window_player{-1, -1};
inline std::array<int, 2> Cockpit_window_marker{-1, -1};

// The status bar stands in for the full cockpit while the main view is a missile's.
inline bool Guided_view_switched;

// The missile that the local player steers, or null.
object* local_guided_missile();

// A plain cross in the middle of the current canvas.
void draw_view_crosshair();
void draw_extra_views();
