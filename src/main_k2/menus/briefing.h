// Briefings, typed out over a picture.
#pragma once

#include <string_view>

// Shows one section of a briefing file; nothing when there is no such file.
void briefing_run_screens(std::string_view file_name, int screen_number);
