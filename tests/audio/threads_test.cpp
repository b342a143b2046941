// Built with the thread sanitizer, which fails the program on any race.
#include <cstdlib>

#include "audio/studio.h"
#include "misc/error.h"
#include "platform/audio.h"
#include "platform/music/hardware_synth.h"
#include "platform/music/hq_music.h"
#include "platform/music/music.h"
#include "platform/music/redbook.h"
#include "platform/timer.h"

// Aborts in place of showing a box, so an error reported on any path fails the run.
void plat_error_box(std::string_view) {
    std::abort();
}

// These two order their own threads (the mixer, the SoundFont loaders) with atomics, which the
// sanitizer cannot see in a library that was built without it.
extern "C" const char* __tsan_default_suppressions() {
    // The sanitizer's runtime looks this function up by its unmangled name. Each line of the
    // string is one suppression.
    return "called_from_lib:libopenal.so\ncalled_from_lib:libgomp.so\n";
}

namespace {

using Threads = Studio;

void change_volume_for_a_while(int rounds) {
    for (int i = 0; i < rounds; i++) {
        // Cycles through 100 to 119, so successive calls pass different volumes while music may be
        // playing.
        S_ApplyMusicVolume(100 + i % 20);
        timer_delay_us(2000);
    }
}

TEST_F(Threads, SongsAndCdTracksStartAndStopInAnyOrder) {
    // At 0.03 seconds each, the files can run out by themselves while other calls are being made.
    for (const char* name : {"cdmusic/track01.ogg", "cdmusic/track02.ogg", "music/song.ogg"})
        encode_tone(name, 0.03, 22050, {440});

    for (int round = 0; round < 8; round++) {
        // Waits grow from nothing to 49 rounds of 2 ms, so the calls below meet the players both
        // just started and long finished.
        const int rounds = round * round;
        // In the first round the device is already open from SetUp(), and opening it again must
        // still return 0.
        ASSERT_EQ(plat_init_audio(), 0);
        ASSERT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
        MidiPlayer::SetSong(flute_song(60), true);
        change_volume_for_a_while(rounds);

        redbook_play_range(1, 2);
        redbook_play_range(1, 3);
        MidiPlayer::SetSong(flute_song(62), true);
        hq_music_play("song.hmp", true);
        change_volume_for_a_while(rounds);
        redbook_probe_tracks();
        // Which track is on depends on timing, so only the end of the requested range is checked.
        EXPECT_LE(redbook_current_track(), 3);
        redbook_stop();

        MidiPlayer::SetSong(flute_song(64), true);
        S_EndSong();
        redbook_play_range(2, 2);
        // Even rounds close the music before the device and then once more, odd rounds only after
        // the device is gone. Both orders must work.
        if (round % 2 == 0)
            S_CloseMusic();
        plat_shutdown_audio();
        S_CloseMusic();
        EXPECT_FALSE(redbook_is_playing());
    }
}

TEST_F(Threads, MusicClosesStraightAfterItStarts) {
    for (int round = 0; round < 5; round++) {
        ASSERT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
        // No pause here, so closing may overlap whatever the start set going.
        S_CloseMusic();
    }
}

TEST_F(Threads, HardwareVolumeChangesWhileSongsPlay) {
    // An empty file in the test's folder takes the place of a MIDI device for
    // os_open_midi_output().
    test::write_file("midiC0D0", "");
    MidiWin32Synth synth([] { return os_open_midi_output(0, "."); });
    synth.Open();
    SongSequencer sequencer(synth);
    MidiPlayer player(sequencer, synth);
    for (int volume = 0; volume < 100; volume++) {
        // Starts a song at volumes 0, 20, 40, 60 and 80, replacing the one before, while the
        // volume goes on changing from this thread.
        if (volume % 20 == 0)
            player.PlaySong(HMPSong(flute_song(60)), true);
        synth.ApplyVolume(volume);
        timer_delay_us(1000);
    }
}

}  // namespace
