// One whole picture of the game: view, HUD and cockpit.
#pragma once

void draw_game_frame();
// The same without the cockpit's picture, the homing warning and the fade-in. It counts no frame.
void draw_game_view();
