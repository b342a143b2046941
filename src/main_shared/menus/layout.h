// The front end is laid out for 320 x 200. These give its coordinates on the screen in use.
#pragma once

// Each game's own.
bool layout_is_hires();

inline int scaled_x(int x) {
    return layout_is_hires() ? x * 2 : x;
}

inline int scaled_y(int y) {
    return layout_is_hires() ? y * 12 / 5 : y;
}

// Between a menu's heading and its first line, before scaled_y.
constexpr int MENU_HEADER_GAP = 8;
