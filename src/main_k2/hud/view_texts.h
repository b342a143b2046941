// The layer of text over the 3D view.
#pragma once

// What is being typed, the demo's state, the countdown, and then the whole HUD.
void draw_hud_texts();
