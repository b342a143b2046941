// The game on the sample data, for benchmarks to call into.
#pragma once

constexpr int FIRST_LEVEL = 1;
constexpr int LARGEST_LEVEL = 2;  // the largest mine takes this level's place

// Loads the level afresh for a single player. The first call starts the program.
void start_level(int level);
