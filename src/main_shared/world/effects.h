// Animated wall and object textures.
#pragma once

void effects_init_timers();
void effects_reset();
void effects_update();
void effects_restore_textures();
void effects_stop(int effect_num);
void effects_restart(int effect_num);
