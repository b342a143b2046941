// The program from its first line to its last.
#pragma once

#include <optional>
#include <string_view>

#include "2d/palette.h"

// The exit status.
int game_main(int argc, char* argv[]);

// The steps that both games' start-ups are made of.
inline bool Verbose_startup;
[[gnu::format(printf, 1, 2)]] void verbose_printf(const char* format, ...);
// Errors, arguments and the platform; not the platform when only the help is asked for.
void startup_open(int argc, char* argv[]);
bool help_requested();
// The number that follows an option.
std::optional<int> option_number(std::string_view option);
void startup_read_game_options();
// The settings file, the clock, and the keyboard, mouse and joystick.
void startup_input_devices();
void startup_sound(bool disabled);
// `report` hears what the transport has answered.
void startup_network(void (*report)(int result));
void startup_graphics(int mode);
// Fades the picture in, and gives its palette.
Palette title_picture_show(const char* name);
void startup_renderer();
void autodemo_next();
// Menus and games, until the player quits.
void mode_loop();
// The renderer, the world and the missions; then the pilot, and mode_loop.
void startup_play(const Palette& title_palette);
// Both settings files, at the end. A file that cannot be written is told on standard error.
void startup_save_settings();

// Each game's own.
// The main menu with what comes before it.
void front_end_run();
// Lets the player choose a pilot over the title picture, then fades it out.
void greet_pilot(const Palette& title_palette);
