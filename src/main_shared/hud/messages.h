// The lines of text at the top of the view.
#pragma once

// False when the text was filtered out, or repeats the newest line.
[[gnu::format(printf, 1, 2)]] bool hud_post_message(const char* format, ...);

void hud_reset_messages();
void hud_draw_messages();
