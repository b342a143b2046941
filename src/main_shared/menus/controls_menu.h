// Choosing the control type and changing its bindings.
#pragma once

#include <span>
#include <vector>

#include "flow/bindings.h"
#include "menus/newmenu.h"

// Each game's own.
void kconfig_control_type_menu();

// The radio buttons that a controls menu starts with, and the callback that follows them.
std::vector<newmenu_item> kconfig_control_type_items();
void kconfig_menu_callback(std::span<newmenu_item> items, int& key, int current);

// Shows the binding screen of a control type's table, and keeps what was changed.
void kconfig_run(int control_type, const char* title);

void joystick_calibration_notice();
