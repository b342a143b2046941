/*
 * Renders MIDI with FluidSynth. The settings are made with the object, the synthesiser itself only
 * on opening, and the SoundFont goes into that; from then on events change its state and rendering
 * turns that state into samples. The calls must keep to this order, because settings such as the
 * sample rate are read when the synthesiser is created.
 */
#include <fluidsynth.h>

#include <array>
#include <new>

#include "platform/music/soft_synth.h"
#include "platform/os/files.h"

namespace {

constexpr double SYNTH_GAIN = 0.5;

// The library only renders here: it is to probe no sound drivers, nor remark on every channel
// that lacks an instrument.
void quieten_library() {
    // A list that ends at once registers no drivers. This has to happen before the first settings
    // are created, which the constructor does.
    std::array<const char*, 1> no_drivers = {nullptr};
    fluid_audio_driver_register(no_drivers.data());
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
}

class MidiFluidSynth final : public SoundFontSynth {
public:
    MidiFluidSynth() {
        if (!settings_)
            return;
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.gain", SYNTH_GAIN);
    }

    void UseSampleRate(int rate) override {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", rate);
    }

    void Open() override {
        if (settings_)
            synth_.reset(new_fluid_synth(settings_.get()));
    }

    void Close() override {
        // The synthesiser uses the settings, so it goes first. The member order gives the same on
        // destruction.
        synth_.reset();
        settings_.reset();
    }

    void LoadSoundFont(std::string_view path) override {
        // The last argument makes the channels pick their presets anew from the loaded font.
        if (os_file_exists(path))
            fluid_synth_sfload(synth_.get(), os_resolve_path(path).c_str(), /*reset_presets=*/1);
    }

    void SendEvent(const MidiEvent& event) override;

    void RenderSamples(std::span<int16_t> samples) override {
        const int frames = static_cast<int>(samples.size() / 2);
        // Both channels go to one array: left from index 0 and right from 1, each 2 apart. 800
        // samples make 400 frames.
        fluid_synth_write_s16(synth_.get(), frames, samples.data(), 0, 2, samples.data(), 1, 2);
    }

    void ResetChannels() override {
        // The reset restores the default volume, so the zeroes must follow it. Coarse and fine are
        // halves of one value, and both are cleared.
        fluid_synth_system_reset(synth_.get());
        for (int channel = 0; channel < NUM_MIDI_CHANNELS; channel++) {
            SendController(channel, MIDI_VOLUME, 0);
            SendController(channel, MIDI_VOLUME_FINE, 0);
        }
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{
        new_fluid_settings(), delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr,
                                                                         delete_fluid_synth};
};

void MidiFluidSynth::SendEvent(const MidiEvent& event) {
    fluid_synth_t* synth = synth_.get();
    const int channel = event.channel();
    switch (event.command()) {
    case MIDI_NOTE_OFF:
        fluid_synth_noteoff(synth, channel, event.data1);
        break;
    case MIDI_NOTE_ON:
        // FluidSynth takes a velocity of 0 as a note-off, as MIDI files often use it.
        fluid_synth_noteon(synth, channel, event.data1, event.data2);
        break;
    case MIDI_KEY_PRESSURE:
        fluid_synth_key_pressure(synth, channel, event.data1, event.data2);
        break;
    case MIDI_CONTROL_CHANGE:
        fluid_synth_cc(synth, channel, event.data1, event.data2);
        break;
    case MIDI_PROGRAM_CHANGE:
        fluid_synth_program_change(synth, channel, event.data1);
        break;
    case MIDI_CHANNEL_PRESSURE:
        fluid_synth_channel_pressure(synth, channel, event.data1);
        break;
    case MIDI_PITCH_BEND:
        // Joins two 7-bit halves, low one first: 0 and 64 give 8192, the centre, which is no bend.
        fluid_synth_pitch_bend(synth, channel, event.data1 + event.data2 * 128);
        break;
    // System messages, from 0xF0 up, end here and are ignored.
    default:
        break;
    }
}

}  // namespace

std::unique_ptr<SoundFontSynth> create_fluid_synth() {
    quieten_library();
    // Gives null instead of throwing, and the caller tests for that.
    return std::unique_ptr<SoundFontSynth>(new (std::nothrow) MidiFluidSynth);
}
