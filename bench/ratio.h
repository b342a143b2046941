// Figures that mean the same on any machine: a time divided by that of the floor.
//
// To add one, put this in a new file:   const Ratio figure("k2_frame_640", SCREEN_640,
// draw_frames);
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

struct ScreenSize {
    int width, height;
};

constexpr ScreenSize SCREEN_640{640, 480};
constexpr ScreenSize SCREEN_1280{1280, 1024};

// Makes the program end with the line "ratio NAME VALUE": the median time of one iteration of
// `measure` over the floor's for a screen of that size.
//
// `measure` is called many times, in turn with the other figures, so that a busy machine slows all
// alike. It sets up what it needs before its loop.
struct Ratio {
    Ratio(const char* name, ScreenSize floor, void (*measure)(benchmark::State&));
};

// The least that a textured, lit screen costs: a texel, a fade-table entry and a store per pixel.
void measure_floor(benchmark::State& state, ScreenSize size);

// The same bytes every time, with no pattern for the processor to learn.
std::vector<uint8_t> noise_bytes(int count);
