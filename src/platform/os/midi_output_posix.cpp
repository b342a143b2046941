// MIDI outputs as the kernel's raw MIDI devices, "midiC<card>D<device>".
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <compare>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/os/midi_output.h"

namespace {

struct RawDevice {
    int card;
    int device;
    std::filesystem::path path;

    // Compares card, then device, then path, so card 0 device 1 sorts before card 1 device 0.
    auto operator<=>(const RawDevice&) const = default;
};

std::vector<RawDevice> find_devices(const char* folder) {
    std::vector<RawDevice> devices;
    std::error_code no_folder;
    // With the error code given, a folder that cannot be opened yields an end iterator, and so an
    // empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, no_folder)) {
        RawDevice found{.path = entry.path()};
        // Both numbers must be read: "midiC1D0" gives card 1, device 0, while "controlC0" gives
        // none and is passed over.
        if (std::sscanf(found.path.filename().c_str(), "midiC%dD%d", &found.card, &found.device) ==
            2)
            devices.push_back(found);
    }
    // A folder is read in no fixed order. Sorting makes a number from the listing mean the same
    // device when it is opened, as long as the devices stay the same.
    std::ranges::sort(devices);
    return devices;
}

std::string product_name(const RawDevice& raw) {
    std::ifstream description("/proc/asound/card" + std::to_string(raw.card) + "/midi" +
                              std::to_string(raw.device));
    std::string name;
    std::getline(description, name);
    // Without a readable description the device's file name stands in, so no entry of the list is
    // blank.
    return name.empty() ? raw.path.filename().string() : name;
}

class RawMidiOutput final : public MidiOutput {
public:
    explicit RawMidiOutput(int descriptor) : descriptor_(descriptor) {}
    // The object owns the descriptor; a copy would close it a second time.
    RawMidiOutput(const RawMidiOutput&) = delete;
    RawMidiOutput& operator=(const RawMidiOutput&) = delete;
    ~RawMidiOutput() override { close(descriptor_); }

    // On the wire a data byte with its top bit set, or one too many, would start a new message.
    int send(uint32_t message) override {
        const std::array<uint8_t, 3> bytes = {static_cast<uint8_t>(message),
                                              static_cast<uint8_t>(message >> 8 & 0x7F),
                                              static_cast<uint8_t>(message >> 16 & 0x7F)};
        // Program change (0xC0 to 0xCF) and channel pressure (0xD0 to 0xDF) carry one data byte,
        // so 0x05C0 goes out as C0 05, but 0x643C90 as 90 3C 64.
        const bool has_one_data_byte = bytes[0] >= 0xC0 && bytes[0] <= 0xDF;
        return write(descriptor_, bytes.data(), has_one_data_byte ? 2 : 3) < 0 ? errno : 0;
    }

private:
    int descriptor_;
};

}  // namespace

std::vector<std::string> os_list_midi_outputs(const char* folder) {
    std::vector<std::string> names;
    for (const RawDevice& raw : find_devices(folder))
        names.push_back(product_name(raw));
    return names;
}

std::unique_ptr<MidiOutput> os_open_midi_output(int number, const char* folder) {
    const std::vector<RawDevice> devices = find_devices(folder);
    if (devices.empty())
        return nullptr;
    // A number such as -1 is not listed and falls back to entry 0, which exists because the empty
    // list has returned already.
    const bool listed = number >= 0 && number < std::ssize(devices);

    // Not blocking: neither a busy device nor a stalled one may hold up the game.
    const int descriptor =
        open(devices[listed ? number : 0].path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return descriptor < 0 ? nullptr : std::make_unique<RawMidiOutput>(descriptor);
}
