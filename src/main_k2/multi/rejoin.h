// Before a joiner gets the objects the host may be asked; after them he gets the rest of the level.
#pragma once

#include "multi/object_transfer.h"

// Counts down a step a frame, once the joiner has sent his first.
inline int Rejoin_extras_step;

void network_let_admission_lapse();
void network_send_rejoin_extras();

// Drops the question and the extras.
void network_forget_joiner();
