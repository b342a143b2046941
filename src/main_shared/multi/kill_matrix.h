// The scores between the levels of a netgame.
#pragma once

void kill_matrix_screen();
