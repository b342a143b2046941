// The first game's briefings show robot models.
#pragma once

#include "main_shared/render/model_draw.h"

// Fills the current canvas with the model on black.
void draw_model_picture(int model_num, const vm_angles& angles);
