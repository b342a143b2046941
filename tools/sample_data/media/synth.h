// A small synthesiser. Everything is made at HIGH_SAMPLE_RATE.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace sample {

using Samples = std::vector<float>;

enum class Wave {
    sine,
    saw,
    square,
    metal,  // inharmonic, like struck plate
    noise,  // through a resonant low-pass filter, whose cut-off is the layer's pitch
};

enum class Envelope {
    strike,  // dies away from the first instant
    gate,    // full until just before the end
    swell,   // rises to the middle and falls again
    flat,    // for loops
};

struct Layer {
    Wave wave;
    Envelope envelope;
    float seconds;
    float from_hz;
    float to_hz;
    float gain = 1;
    float start = 0;

    // Played once for each character, `seconds` long: that many semitones up (base 36), '.' rests.
    std::string_view tune = "0";

    float wobble_hz = 0;
    float wobble = 0;  // as a share of the pitch
};

Samples synthesise(std::span<const Layer> layers, int seed);

// A machine's voice. The phonemes are listed in synth.cpp, one letter each.
Samples speak(std::string_view phonemes);

// Scales to this peak, rounding off the loudest moments so that the rest is not lost in 8 bits.
void compress(Samples& samples, float peak);

}  // namespace sample
