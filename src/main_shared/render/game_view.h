// One whole picture of the game: view, HUD and cockpit.
#pragma once

void draw_game_frame();
