// The scrolling credits.
#pragma once

// Null for the game's own.
void credits_run(const char* file_name);
