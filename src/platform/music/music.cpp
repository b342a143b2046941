/*
 * Owns the one running music system and connects the game's calls to it. Starting it opens the
 * synthesiser that the settings choose, then builds the sequencer on that and the player, with its
 * thread, on both. Songs and stops go through the player and block until its thread has acted,
 * while volume goes straight to the synthesiser. Without a running system, song calls return 1.
 */
#include "platform/music/music.h"

#include <memory>
#include <new>
#include <utility>

#include "misc/error.h"
#include "platform/audio_music.h"
#include "platform/music/hardware_synth.h"
#include "platform/music/soft_synth.h"
#include "platform/os/midi_output.h"
#include "platform/port_config.h"

namespace {

struct Music {
    explicit Music(std::unique_ptr<MidiSynth> opened_synth) : synth(std::move(opened_synth)) {}

    // The thread must be gone before the synthesiser closes, and stopping it still sends the
    // synthesiser the call that silences the notes. The player's own destructor then finds no
    // thread and does nothing.
    ~Music() {
        player.StopThread();
        synth->Close();
    }

    std::unique_ptr<MidiSynth> synth;
    SongSequencer sequencer{*synth};
    MidiPlayer player{sequencer, *synth};
};

std::unique_ptr<Music> Running_music;

std::unique_ptr<MidiSynth> open_fluid_synth() {
    std::unique_ptr<SoundFontSynth> synth = create_fluid_synth();
    if (!synth)
        fatal_error("S_InitMusic: Fatal: Cannot allocate fluid synth.");
    // The rate is a setting that is read when the synthesiser is created, so it comes before Open;
    // the SoundFont is loaded into the opened synthesiser.
    synth->UseSampleRate(plat_music_render_rate());
    synth->Open();
    synth->LoadSoundFont(plat_config.SoundFontPath);
    return synth;
}

std::unique_ptr<MidiOutput> open_chosen_output() {
    return os_open_midi_output(plat_config.MidiOutputDevice);
}

std::unique_ptr<MidiSynth> open_hardware_synth() {
    std::unique_ptr<MidiSynth> synth(new (std::nothrow) MidiWin32Synth(open_chosen_output));
    if (!synth)
        fatal_error("S_InitMusic: Fatal: Cannot allocate win32 synth.");
    synth->Open();
    return synth;
}

std::unique_ptr<MidiSynth> open_preferred_synth() {
    switch (plat_config.PreferredGenMidiDevice) {
    case GEN_MIDI_FLUIDSYNTH:
        return open_fluid_synth();
    case GEN_MIDI_NATIVE:
        return open_hardware_synth();
    default:
        // It counts as a renderer but writes nothing, so the player streams its zeroed buffer,
        // which is silence.
        return std::make_unique<DummyMidiSynth>();
    }
}

}  // namespace

int S_InitMusic(int device) {
    // Comes before the device check, so a second call succeeds whatever the device.
    if (Running_music)
        return 0;
    if (device != MUSIC_DEVICE_GENERAL_MIDI) {
        warning("S_InitMusic: Unknown device.\n");
        return 1;
    }
    Running_music.reset(new (std::nothrow) Music(open_preferred_synth()));
    if (!Running_music)
        fatal_error("S_InitMusic: Fatal: Cannot allocate sequencer.");
    return 0;
}

void S_CloseMusic() {
    Running_music.reset();
}

int MidiPlayer::SetSong(std::span<const uint8_t> hmp_data, bool loop) {
    if (!Running_music)
        return 1;
    Running_music->player.PlaySong(HMPSong(hmp_data), loop);
    return 0;
}

int S_EndSong() {
    if (!Running_music)
        return 1;
    Running_music->player.StopSong();
    return 0;
}

void S_ApplyMusicVolume(int volume) {
    plat_set_music_gain(volume);
    if (Running_music)
        Running_music->synth->ApplyVolume(volume);
}

std::vector<std::string> plat_list_midi_devices() {
    return os_list_midi_outputs();
}
