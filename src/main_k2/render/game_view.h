// What the two cockpit windows show.
#pragma once

#include <array>

#include "main_shared/render/game_view.h"

enum cockpit_view : int { CV_NONE, CV_GUIDE, CV_REAR, CV_PLAYER, CV_MARKER };

// Left, right.
inline std::array<cockpit_view, 2> Cockpit_window_view;
inline std::array<int, 2> Cockpit_window_player{-1, -1};
inline std::array<int, 2> Cockpit_window_marker{-1, -1};
