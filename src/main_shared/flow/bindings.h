// Which key, button or axis does what.
#pragma once

inline int Config_control_type;
inline int Config_joystick_sensitivity = 8;

// Gives the pilot the default bindings of every control type.
void kconfig_set_defaults();

// Copies the pilot's bindings for his control type into the tables in use.
void kconfig_load_type_bindings();

// The key code bound to an item of the keyboard table; 255 for none.
int kconfig_key_for_item(int item);
