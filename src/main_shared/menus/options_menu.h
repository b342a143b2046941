// The options menu, which also opens in a game.
#pragma once

// Each game's own.
void menu_options();

void menu_port_options();
void menu_midi_options();
void menu_detail_levels();

// For a menu's callback: a slider that has moved takes effect at once.
void menu_follow_effects_volume(int slider);
void menu_follow_music_volume(int slider);

// On leaving the volume sliders.
void menu_stop_silent_music();
