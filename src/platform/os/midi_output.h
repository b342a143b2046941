// The machine's MIDI outputs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MidiOutput {
public:
    virtual ~MidiOutput() = default;

    // The status is in the low byte, the two data bytes above it. 0, or the system's error code.
    virtual int send(uint32_t message) = 0;
};

constexpr const char* MIDI_DEVICE_FOLDER = "/dev/snd";

// Their names, in the order of their numbers.
std::vector<std::string> os_list_midi_outputs(const char* folder = MIDI_DEVICE_FOLDER);

// A number that is not in the list gives the default output. Null when it cannot be opened.
std::unique_ptr<MidiOutput> os_open_midi_output(int number,
                                                const char* folder = MIDI_DEVICE_FOLDER);
