// Whole frames of either game.
#pragma once

#include <benchmark/benchmark.h>

// Through the level that is loaded, on the full screen and at the highest detail. An iteration is a
// frame; a whole flight is timed at a time.
void fly_to_reactor(benchmark::State& state);
