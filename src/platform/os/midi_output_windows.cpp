// MIDI outputs as the multimedia system numbers them. They lie in no folder.
#include <windows.h>

// The multimedia header needs the main one first.
#include <mmsystem.h>

#include "platform/os/midi_output.h"

namespace {

class SystemMidiOutput final : public MidiOutput {
public:
    explicit SystemMidiOutput(HMIDIOUT handle) : handle_(handle) {}
    // The object owns the handle; a copy would close it twice.
    SystemMidiOutput(const SystemMidiOutput&) = delete;
    SystemMidiOutput& operator=(const SystemMidiOutput&) = delete;
    ~SystemMidiOutput() override { midiOutClose(handle_); }

    int send(uint32_t message) override {
        return static_cast<int>(midiOutShortMsg(handle_, message));
    }

private:
    HMIDIOUT handle_;
};

}  // namespace

std::vector<std::string> os_list_midi_outputs(const char*) {
    std::vector<std::string> names;
    for (UINT number = 0; number < midiOutGetNumDevs(); ++number) {
        MIDIOUTCAPSA description{};
        // The description starts zeroed, so a device that cannot be queried still takes its place
        // with an empty name, and later numbers do not shift.
        midiOutGetDevCapsA(number, &description, sizeof description);
        names.emplace_back(description.szPname);
    }
    return names;
}

std::unique_ptr<MidiOutput> os_open_midi_output(int number, const char*) {
    // As unsigned, -1 becomes the largest UINT. It is then past the device count like any number
    // too high, and one comparison sends both to MIDI_MAPPER, the system's default output.
    const auto wanted = static_cast<UINT>(number);
    HMIDIOUT handle = nullptr;
    if (midiOutOpen(&handle, wanted < midiOutGetNumDevs() ? wanted : MIDI_MAPPER, 0, 0,
                    CALLBACK_NULL) != MMSYSERR_NOERROR)
        return nullptr;
    return std::make_unique<SystemMidiOutput>(handle);
}
