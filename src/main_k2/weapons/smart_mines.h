// Smart mines go off when something comes near.
#pragma once

inline bool Smart_mines_present;

void smart_mines_frame();
