// The first game's sound layer.
#pragma once

#include "main_shared/sound/digi.h"

void digi_pause_effects();
void digi_resume_effects();
