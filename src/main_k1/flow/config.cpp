// The first game's "vorlune.cfg".
#include "flow/config.h"

#include "flow/config_keys.h"
#include "misc/text.h"
#include "platform/joy.h"
#include "sound/digi.h"

namespace {

constexpr int DEFAULT_VOLUME = 4;

// These go back into the file as they came out of it, whatever the run made of them.
struct stored_devices {
    int digi_device, digi_port, digi_irq, digi_dma;
    int midi_device, midi_port;
};

stored_devices Stored;

// The devices calibrate themselves, so such a line is written but never read.
config_key calibration_key(const char* name, joy_axes joy_calibration::*field) {
    return {name, [](const std::string&) {},
            [field] {
                const joy_axes axes = joy_read_calibration().*field;
                return text_format("%d,%d,%d,%d", axes[0], axes[1], axes[2], axes[3]);
            }};
}

}  // namespace

std::vector<config_key> config_keys() {
    return {
        hex_key("DigiDeviceID", Stored.digi_device),
        hex_key("DigiPort", Stored.digi_port),
        decimal_key("DigiIrq", Stored.digi_irq),
        decimal_key("DigiDma", Stored.digi_dma),
        volume_key("DigiVolume", Digi_volume),
        hex_key("MidiDeviceID", Stored.midi_device),
        hex_key("MidiPort", Stored.midi_port),
        volume_key("MidiVolume", Midi_volume),
        stereo_reverse_key(),
        gamma_key(),
        detail_key(),
        calibration_key("JoystickMin", &joy_calibration::min),
        calibration_key("JoystickCen", &joy_calibration::center),
        calibration_key("JoystickMax", &joy_calibration::max),
        last_player_key(),
        last_mission_key(),
        network_port_key(),
    };
}

void config_set_own_defaults() {
    Stored = {};
    Digi_fx_device = Digi_midi_device = 0;
    Digi_volume = Midi_volume = DEFAULT_VOLUME;
}

void config_apply_own() {
    Digi_fx_device = Stored.digi_device;
    Digi_midi_device = Stored.midi_device;
}
