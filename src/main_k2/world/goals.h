// The goal segments of the flag and orb games.
#pragma once

// The local ship is in this segment.
void goal_check_flag(int segnum);
void goal_check_hoard(int segnum);
