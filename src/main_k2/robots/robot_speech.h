// HUD messages that a robot speaks.
#pragma once

#include <cstdarg>

// The speaker's name in red, then the text in green.
[[gnu::format(printf, 2, 0)]] void robot_speak(const char* name, const char* format,
                                               va_list arguments);
