// The screen on which a table's actions are bound to keys, buttons and axes.
#pragma once

#include <span>

#include "flow/bindings.h"

// Changes the table only.
void kconfig_screen(std::span<kc_item> items, const char* title);

// Each game's own.
const char* binding_label_text(binding_label label);
int binding_wait_color(int pulse_level);
