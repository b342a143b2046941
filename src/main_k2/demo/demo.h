// The cockpit windows in demos.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/demo/demo.h"

// The view being drawn: 0 the main one, else 16 * window + its kind.
constexpr int DEMO_VIEW_UNRECORDED = 255;
inline int Demo_view_window;

// What the left and right windows showed in the frame being replayed; kind 0 is nothing.
inline std::array<uint8_t, 2> Demo_extra_view_kind;
inline std::array<object, 2> Demo_extra_viewer;

// A guided missile is flying in the main view of the demo.
inline bool Demo_simple_cross;
