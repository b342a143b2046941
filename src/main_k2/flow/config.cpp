// The second game's "vorlune.cfg".
#include "flow/config.h"

#include "flow/config_keys.h"
#include "misc/args.h"
#include "sound/digi.h"
#include "sound/songs.h"

namespace {

// These go back into the file as they came out of it, whatever the run made of them.
struct stored_settings {
    int digi_device_8, digi_device_16;
    int digi_port, digi_irq, digi_dma_8, digi_dma_16;
    int midi_device, midi_port;
    int vr_type, vr_resolution, vr_tracking;
    bool redbook_enabled;
    bool movie_hires;
};

// Filled by config_set_own_defaults, overwritten by the keys found in the file, then carried into
// the live settings by config_apply_own.
stored_settings Stored;

config_key redbook_key() {
    config_key key = flag_key("RedbookEnabled", Stored.redbook_enabled);
    // The live Redbook_enabled is normally written, so a change made in the run is kept. Under
    // -noredbook the stored value goes back instead, so that the switch leaves the file as it was.
    key.write = [] {
        return std::to_string(args_find("-noredbook") ? Stored.redbook_enabled : Redbook_enabled);
    };
    return key;
}

}  // namespace

std::vector<config_key> config_keys() {
    return {
        hex_key("DigiDeviceID8", Stored.digi_device_8),
        hex_key("DigiDeviceID16", Stored.digi_device_16),
        hex_key("DigiPort", Stored.digi_port),
        decimal_key("DigiIrq", Stored.digi_irq),
        decimal_key("DigiDma8", Stored.digi_dma_8),
        decimal_key("DigiDma16", Stored.digi_dma_16),
        volume_key("DigiVolume", Digi_volume),
        hex_key("MidiDeviceID", Stored.midi_device),
        hex_key("MidiPort", Stored.midi_port),
        volume_key("MidiVolume", Midi_volume),
        redbook_key(),
        volume_key("RedbookVolume", Redbook_volume),
        stereo_reverse_key(),
        gamma_key(),
        detail_key(),
        last_player_key(),
        last_mission_key(),
        decimal_key("VR_type", Stored.vr_type),
        decimal_key("VR_resolution", Stored.vr_resolution),
        decimal_key("VR_tracking", Stored.vr_tracking),
        flag_key("MovieHires", Stored.movie_hires),
        network_port_key(),
    };
}

void config_set_own_defaults() {
    // Members not named here become zero. This replaces the whole of Stored, so it has to come
    // before the file is read; the two flags then keep their present values if the file lacks
    // them.
    Stored = {.redbook_enabled = Redbook_enabled, .movie_hires = MovieHires};
    Digi_fx_device = Digi_midi_device = 0;
    Digi_volume = Midi_volume = Redbook_volume = MAX_VOLUME;
}

void config_apply_own() {
    config_settle_volume(Redbook_volume);
    Redbook_enabled = Stored.redbook_enabled;
    MovieHires = Stored.movie_hires;
    // A 16-bit device number of 0 means there is none, and the 8-bit one is taken. The choice goes
    // into Digi_fx_device and not into Stored, so -no16bit does not reach the file.
    const bool use_16_bits = Stored.digi_device_16 > 0 && !args_find("-no16bit");
    Digi_fx_device = use_16_bits ? Stored.digi_device_16 : Stored.digi_device_8;
    Digi_midi_device = Stored.midi_device;
}
