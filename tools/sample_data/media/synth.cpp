/*
 * Renders effects and speech into vectors of float samples by adding up oscillators and filtered
 * noise. synthesise lays each layer's tune into one shared buffer note by note, where play_note
 * combines a waveform from oscillate with the envelope from loudness. speak instead carries one
 * mouth shape, its filters and its phase through the whole utterance, so that sounds run into one
 * another. Neither limits its output; compress does that in a separate pass over the finished
 * buffer.
 */
#include "sample_data/media/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "sample_data/noise.h"
#include "sample_data/sounds.h"

namespace sample {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float RATE = HIGH_SAMPLE_RATE;

int sample_count(float seconds) {
    return static_cast<int>(std::lround(seconds * RATE));
}

float white_noise(int position, int seed) {
    return 2 * hash_noise(position, 0, seed) - 1;
}

// A two-pole filter that stays stable while it is retuned.
class Filter {
public:
    struct Output {
        float low;
        float band;
    };

    Output run(float input, float hz, float damping) {
        // The tangent grows without bound as hz nears half the rate, so the ratio stops at 0.45.
        const float g = std::tan(TURN / 2 * std::min(hz / RATE, 0.45f));
        const float band = (band_ + g * (input - low_)) / (1 + g * (g + damping));
        const float low = low_ + g * band;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        // The band peaks at 1 / damping in its centre; this factor brings the peak back to 1,
        // whatever the width.
        return {low, band * damping};
    }

private:
    float band_ = 0;
    float low_ = 0;
};

float loudness(const Layer& layer, float progress) {
    // Elapsed time over 2 ms: a short rise that keeps strike and gate from starting with a click.
    const float onset = std::min(progress * layer.seconds / 0.002f, 1.0f);
    const float rest = 1 - progress;
    switch (layer.envelope) {
    case Envelope::strike:
        return onset * rest * rest / (1 + 3 * progress);
    case Envelope::gate:
        return onset * std::min(rest * 6, 1.0f);
    case Envelope::swell:
        return std::sin(progress * TURN / 2);
    case Envelope::flat:
        break;
    }
    return 1;
}

float oscillate(Wave wave, double cycles) {
    // Only the fraction of a turn becomes a float, so the phase keeps its precision however many
    // cycles have gone by.
    const auto sine = [](double turns) {
        return std::sin(TURN * static_cast<float>(turns - std::floor(turns)));
    };
    if (wave == Wave::saw)
        return static_cast<float>(2 * (cycles - std::floor(cycles)) - 1);
    if (wave == Wave::square)
        return std::clamp(4 * sine(cycles), -0.7f, 0.7f);
    return sine(wave == Wave::metal ? cycles + 0.35 * sine(cycles * 1.41) : cycles);
}

void play_note(const Layer& layer, float transposition, int seed, std::span<float> out) {
    const int count = static_cast<int>(out.size());
    // The ratio's count-th root, applied once per sample, so the pitch moves by equal musical
    // intervals from one end to the other. from_hz must not be 0.
    const double glide = std::pow(static_cast<double>(layer.to_hz) / layer.from_hz, 1.0 / count);
    double pitch = layer.from_hz * transposition;
    double cycles = 0;
    Filter filter;
    for (int i = 0; i < count; i++) {
        const float wobble = layer.wobble * oscillate(Wave::sine, layer.wobble_hz * i / RATE);
        const float hz = static_cast<float>(pitch) * (1 + wobble);
        // A lower cut-off lets less through, which the square root makes up for.
        const float value =
            layer.wave == Wave::noise
                ? filter.run(white_noise(i, seed), hz, 0.8f).low * std::sqrt(4000 / hz)
                : oscillate(layer.wave, cycles);
        out[i] += value * layer.gain * loudness(layer, static_cast<float>(i) / count);
        // The phase is summed up step by step, so a change of hz bends the wave without a jump.
        cycles += hz / RATE;
        pitch *= glide;
    }
}

struct Phoneme {
    char letter;
    float seconds;
    std::array<float, 3> formants;
    float voice;
    float hiss = 0;
    float hiss_hz = 4000;
};

constexpr Phoneme PHONEMES[] = {
    {'i', 0.13f, {280, 2250, 2950}, 1},  // three
    {'I', 0.11f, {400, 1950, 2550}, 1},  // six
    {'e', 0.13f, {540, 1800, 2480}, 1},  // seven
    {'a', 0.17f, {730, 1150, 2440}, 1},  // the start of "five"
    {'A', 0.13f, {620, 1200, 2400}, 1},  // one
    {'o', 0.17f, {500, 850, 2400}, 1},   // four
    {'u', 0.13f, {310, 870, 2240}, 1},   // two
    {'w', 0.09f, {290, 620, 2150}, 0.6f},
    {'r', 0.10f, {400, 1150, 1500}, 0.7f},
    {'n', 0.11f, {250, 1500, 2600}, 0.3f},
    {'v', 0.07f, {250, 1100, 2100}, 0.25f, 0.1f, 3500},
    {'z', 0.10f, {250, 1500, 2600}, 0.3f, 0.35f, 4800},
    {'s', 0.13f, {320, 1500, 2600}, 0, 0.6f, 5000},
    {'f', 0.12f, {340, 1100, 2100}, 0, 0.2f, 3500},  // also serves for "th"
    {'t', 0.05f, {350, 1700, 2600}, 0, 0.7f, 4000},
    {'k', 0.04f, {300, 2000, 2800}, 0, 0.7f, 2200},
    {'_', 0.06f, {300, 1800, 2600}, 0},  // the closure before a stop
};

const Phoneme& phoneme(char letter) {
    const auto found = std::ranges::find(PHONEMES, letter, &Phoneme::letter);
    if (found == std::end(PHONEMES))
        throw std::invalid_argument("no such phoneme");
    return *found;
}

}  // namespace

Samples synthesise(std::span<const Layer> layers, int seed) {
    Samples out;
    for (const Layer& layer : layers) {
        const size_t length = sample_count(layer.seconds);
        size_t position = sample_count(layer.start);
        // This only ever grows the buffer, so a short layer cannot cut off a longer one. New
        // samples are zero, as play_note adds to what is there.
        out.resize(std::max(out.size(), position + length * layer.tune.size()));
        for (const char note : layer.tune) {
            if (note != '.') {
                // '7' gives 7 and 'c' gives 12, an octave up.
                const int semitones = note <= '9' ? note - '0' : note - 'a' + 10;
                play_note(layer, std::exp2(semitones / 12.0f), seed++, {&out[position], length});
            }
            position += length;
        }
    }
    return out;
}

Samples speak(std::string_view phonemes) {
    // The mouth moves slowly from one shape to the next; the voice starts and stops faster.
    constexpr float MOUTH_SPEED = 35 / RATE;
    constexpr float VOICE_SPEED = 130 / RATE;
    // Between two neighbouring peaks their filters are in opposite phase, so the middle one is
    // inverted to keep them from cancelling there.
    constexpr std::array FORMANT_GAINS{1.0f, -1.5f, 1.2f};
    constexpr float FORMANT_WIDTH_HZ = 110;
    // The mouth starts in the first sound's shape, but silent. phonemes must not be empty.
    Phoneme now = phoneme(phonemes.front());
    now.voice = now.hiss = 0;
    std::array<Filter, 3> mouth;
    Filter teeth;
    double cycles = 0;
    Samples out;
    // The added closure has neither voice nor hiss, so the last sound fades out instead of being
    // cut off.
    for (const char letter : std::string(phonemes) + '_') {
        const Phoneme& goal = phoneme(letter);
        for (int i = sample_count(goal.seconds); i > 0; i--) {
            const int position = static_cast<int>(out.size());
            now.voice += (goal.voice - now.voice) * VOICE_SPEED;
            now.hiss += (goal.hiss - now.hiss) * VOICE_SPEED;
            // The pitch falls by 45 Hz a second: 132 Hz at the start, 87 Hz one second in.
            cycles += (132 - 45 * position / RATE) / RATE;
            const float buzz = oscillate(Wave::saw, cycles) * now.voice;
            float value =
                teeth.run(white_noise(position, 0), goal.hiss_hz, 0.5f).band * now.hiss / 3;
            for (size_t k = 0; k < mouth.size(); k++) {
                float& hz = now.formants[k];
                hz += (goal.formants[k] - hz) * MOUTH_SPEED;
                // Dividing by hz keeps each peak about 110 Hz wide: the damping is 0.39 at 280 Hz
                // but 0.05 at 2250 Hz.
                value += mouth[k].run(buzz, hz, FORMANT_WIDTH_HZ / hz).band * FORMANT_GAINS[k];
            }
            out.push_back(value);
        }
    }
    return out;
}

void compress(Samples& samples, float peak) {
    // Not 0, so that silence does not divide by zero below.
    float loudest = 1e-6f;
    for (const float value : samples)
        loudest = std::max(loudest, std::abs(value));
    // The loudest sample lands on the peak, one half as loud on two thirds of it, and faint ones
    // are nearly doubled relative to plain scaling.
    for (float& value : samples)
        value = peak * 2 * value / (loudest + std::abs(value));
}

}  // namespace sample
