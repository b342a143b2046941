/*
 * Sends the mixer's output to a wave file and works out from that file what could be heard.
 * SetUp() points the audio library at its configuration before opening the device, listen() waits
 * for the file to grow, and finish() closes the device and loads the samples.
 * Recording::seconds_of() then looks for one pitch in one ear. The rest makes test material: Ogg
 * files by way of an external encoder, and a one-note song.
 */
#include "audio/studio.h"

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "misc/bytes.h"
#include "platform/audio.h"
#include "platform/music/music.h"
#include "platform/port_config.h"
#include "platform/timer.h"
#include "support/hmp_file.h"

namespace {

// As alsoft.conf has them.
constexpr const char* CAPTURE_FILE = "capture/output.wav";
constexpr int CAPTURE_RATE = 48000;

constexpr size_t WAVE_HEADER_SIZE = 68;
// 2400 frames or 0.05 seconds, the step in which durations are counted.
constexpr int WINDOW_FRAMES = CAPTURE_RATE / 20;
constexpr double AUDIBLE_AMPLITUDE = 200;
constexpr double TURN = 2 * std::numbers::pi;

}  // namespace

// Correlates each window with a rotating unit vector at the wanted pitch and counts the windows
// where that pitch is loud enough. Positions count samples, two to a frame, and an incomplete
// window at the end is left out.
double Recording::seconds_of(double hertz, Ear ear) const {
    int windows = 0;
    for (size_t start = 0; start + 2 * WINDOW_FRAMES <= samples.size();
         start += 2 * WINDOW_FRAMES) {
        std::complex<double> sum;
        for (int i = 0; i < WINDOW_FRAMES; i++) {
            // The taper fades both ends of the window, so that other pitches leak in less. Its
            // mean is 1, so 2 * |sum| / WINDOW_FRAMES is the amplitude of a matching sine.
            const double taper = 1 - std::cos(TURN * i / WINDOW_FRAMES);
            sum += taper * samples[start + 2 * i + ear] *
                   std::polar(1.0, TURN * hertz * i / CAPTURE_RATE);
        }
        windows += 2 * std::abs(sum) / WINDOW_FRAMES > AUDIBLE_AMPLITUDE;
    }
    return static_cast<double>(windows) * WINDOW_FRAMES / CAPTURE_RATE;
}

void Studio::SetUp() {
    setenv("ALSOFT_CONF", OPENAL_CONFIG, /*replace=*/1);
    // This variable would take precedence over the driver chosen in the configuration file.
    unsetenv("ALSOFT_DRIVERS");
    std::filesystem::create_directory("capture");
    plat_config = {.SoundFontPath = SOUND_FONT};
    ASSERT_EQ(plat_init_audio(), 0);
    S_ApplyMusicVolume(MAX_MUSIC_VOLUME);
}

void Studio::TearDown() {
    // After finish() this is a second close of both, which they have to allow.
    S_CloseMusic();
    plat_shutdown_audio();
}

void Studio::listen(double seconds) {
    const auto written = [] {
        return static_cast<double>(std::filesystem::file_size(CAPTURE_FILE));
    };
    // A frame is two 16-bit samples, 4 bytes, so one second is 192,000 bytes. The device must be
    // open, since only growth of the file ends the loop.
    for (const double goal = written() + seconds * CAPTURE_RATE * 4; written() < goal;)
        timer_delay_us(5000);
}

Recording Studio::finish() {
    S_CloseMusic();
    // The device is closed before the file is read, so that the last samples are in it.
    plat_shutdown_audio();
    const std::vector<uint8_t> file = test::read_file(CAPTURE_FILE);
    ByteReader in(file);
    in.seek(WAVE_HEADER_SIZE);
    Recording recording;
    while (in.remaining() >= 2)
        recording.samples.push_back(stream_read_s16(in));
    return recording;
}

void Studio::encode_tone(const std::string& name, double seconds, int rate,
                         const std::vector<double>& pitches) {
    ByteWriter raw;
    // Each step writes one sample per pitch, so the pitches become interleaved channels.
    for (int i = 0; i < seconds * rate; i++) {
        for (const double hertz : pitches)
            stream_write_s16(raw, static_cast<int>(8000 * std::sin(TURN * hertz * i / rate)));
    }
    test::write_file(name + ".raw", raw.written());
    const std::string command = OGGENC " --quiet --raw --raw-rate " + std::to_string(rate) +
                                " --raw-chan " + std::to_string(pitches.size()) + " -o " + name +
                                " " + name + ".raw";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

std::vector<uint8_t> Studio::flute_song(uint8_t key) {
    constexpr uint8_t FLUTE = 73;
    // Each event follows its delay. 0x80 means none, and 0x00 0xFF before the note-off is a long
    // one, which holds the note.
    return test::hmp_file({{{0x80, MIDI_PROGRAM_CHANGE, FLUTE,             //
                             0x80, MIDI_CONTROL_CHANGE, MIDI_VOLUME, 127,  //
                             0x80, MIDI_NOTE_ON, key, 127,                 //
                             0x00, 0xFF, MIDI_NOTE_OFF, key, 0}}});
}
