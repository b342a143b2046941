/*
 * Checks the three sources of music, MIDI songs, ogg files and CD tracks, as they share one audio
 * stream, and then MIDI sent to a hardware output. Songs are built in memory and tracks are fake
 * ogg files, each told apart by its sample rate. Time passes through test::advance_clock(), after
 * which the tests look at which sounds play and which MIDI events were sent. In the Music fixture
 * audio has to be up before music starts and is shut down after it.
 */
#include "platform/music/music.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "platform/audio.h"
#include "platform/music/hardware_synth.h"
#include "platform/music/hq_music.h"
#include "platform/music/redbook.h"
#include "platform/port_config.h"
#include "support/hmp_file.h"
#include "support/platform.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A note at every tick, for ever.
std::vector<uint8_t> metronome(int tick_rate) {
    // 0x81 is a wait of one tick and 0x80 a wait of none. Controller 109 with value 128 jumps to
    // branch point 0, which lies at the start of the track, so the track never reaches its end.
    return test::hmp_file({{{0x81, 0x90, 60, 100, 0x80, 0xB0, 109, 128}, {{0}}}}, tick_rate);
}

// Looks at the latest song alone and needs at least one to have been played, since back() of an
// empty list is undefined.
int sent_in_last_song(int command, int data1) {
    return static_cast<int>(
        std::ranges::count_if(test::midi_songs_played().back().events, [=](const MidiEvent& event) {
            return event.command() == command && event.data1 == data1;
        }));
}

// Track n is told apart by its rate, 8000 + n.
void write_tracks(std::initializer_list<int> numbers) {
    // The first argument is the length in seconds; the CD tests below rely on two seconds a track.
    for (const int n : numbers)
        test::write_file("cdmusic/track0" + std::to_string(n) + ".ogg",
                         test::fake_ogg_file(2, 8000 + n));
}

std::vector<int> rates_heard() {
    std::vector<int> rates;
    for (const test::Sound& sound : test::music_and_movies_playing())
        rates.push_back(sound.rate);
    return rates;
}

class Music : public test::InTempDir {
protected:
    void SetUp() override {
        ASSERT_EQ(plat_init_audio(), 0);
        ASSERT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
    }

    // Music is closed while audio still exists, and the fault count is read last so that it covers
    // the shutdown too.
    void TearDown() override {
        S_CloseMusic();
        plat_shutdown_audio();
        EXPECT_EQ(test::audio_faults(), 0);
    }
};

TEST_F(Music, SongAdvancesAtItsTickRateWithoutStarvingTheStream) {
    for (const int tick_rate : {120, 60, 300}) {
        testing::internal::CaptureStdout();
        ASSERT_EQ(MidiPlayer::SetSong(metronome(tick_rate), true), 0);
        // The first second is left out of the count, so the start of the song does not blur the
        // rate. At 120 ticks a second, ten seconds must then give 1200 notes, give or take 4.
        test::advance_clock(1);
        const int before = sent_in_last_song(MIDI_NOTE_ON, 60);
        test::advance_clock(10);
        EXPECT_NEAR(sent_in_last_song(MIDI_NOTE_ON, 60) - before, 10 * tick_rate, tick_rate / 30);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    EXPECT_EQ(test::blocks_streamed().back().samples.size(), 6400U);
}

TEST_F(Music, EndedSongIsSilencedWhileTheStreamRunsOn) {
    S_ApplyMusicVolume(MAX_MUSIC_VOLUME);
    MidiPlayer::SetSong(metronome(120), true);
    // Starting music that already runs succeeds, and the song can still be ended afterwards.
    EXPECT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
    EXPECT_EQ(S_EndSong(), 0);
    // Each channel gets one message to drop its notes; without it a held note would sound on,
    // because the stream keeps running.
    EXPECT_EQ(sent_in_last_song(MIDI_CONTROL_CHANGE, MIDI_ALL_NOTES_OFF), NUM_MIDI_CHANNELS);
    const int notes = sent_in_last_song(MIDI_NOTE_ON, 60);
    test::advance_clock(1);
    EXPECT_EQ(sent_in_last_song(MIDI_NOTE_ON, 60), notes);
    EXPECT_EQ(test::music_and_movies_playing().at(0).volume, CHANNEL_FULL_VOLUME);
}

TEST_F(Music, ClosedMusicRefusesSongsAndCanStartAgain) {
    S_CloseMusic();
    // Setting the volume has to be harmless while there is no music to apply it to.
    S_ApplyMusicVolume(10);
    EXPECT_EQ(MidiPlayer::SetSong(metronome(120), true), 1);
    EXPECT_EQ(S_EndSong(), 1);
    EXPECT_EQ(S_InitMusic(0xA002), 1);

    const size_t songs = test::midi_songs_played().size();
    // The preference is read when music starts, so resetting the config below does not change the
    // output in use. The song is accepted, yet no new one shows up among the recorded MIDI songs.
    plat_config.PreferredGenMidiDevice = 3;
    EXPECT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
    plat_config = {};
    EXPECT_EQ(MidiPlayer::SetSong(metronome(120), true), 0);
    test::advance_clock(1);
    EXPECT_EQ(test::midi_songs_played().size(), songs);
}

TEST_F(Music, OggFileStandsInForTheSongOfItsName) {
    test::write_file("music/Game01.ogg", test::fake_ogg_file(1, 8001));
    test::write_file("music/abc.ogg", test::fake_ogg_file(1, 8002));
    test::write_file("music/bad.ogg", "no music");
    // There is no file for game02, and the one for bad cannot be decoded; both answers are false,
    // so the caller can play the song itself.
    EXPECT_FALSE(hq_music_play("game02.hmp", true));
    EXPECT_FALSE(hq_music_play("bad.hmp", true));
    EXPECT_TRUE(hq_music_play("abc", true));
    // The name matches without regard to case or extension, and the new file replaces abc, so one
    // rate is heard. After five seconds the one-second file still sounds because it loops.
    EXPECT_TRUE(hq_music_play("game01.hmp", true));
    test::advance_clock(5);
    EXPECT_THAT(rates_heard(), ElementsAre(8001));
    S_ApplyMusicVolume(MAX_MUSIC_VOLUME);
    EXPECT_EQ(test::music_and_movies_playing().at(0).volume, CHANNEL_FULL_VOLUME);
    hq_music_stop();
    EXPECT_THAT(rates_heard(), IsEmpty());
}

TEST_F(Music, CdNeedsThreeTracksInARow) {
    // Tracks 1 and 2 are a run of two, which is too short. Adding 3 joins them to 4 and 5 and
    // gives five; 7 stays out because 6 is absent.
    write_tracks({1, 2, 4, 5, 7});
    EXPECT_FALSE(redbook_probe_tracks());
    write_tracks({3});
    EXPECT_TRUE(redbook_probe_tracks());
    EXPECT_EQ(redbook_track_count(), 5);
}

TEST_F(Music, CdRangeBorrowsTheStreamFromMidi) {
    write_tracks({1, 2, 3, 4, 5});
    MidiPlayer::SetSong(metronome(120), true);
    redbook_play_range(1, 1);
    redbook_play_range(2, 4);
    // One second in is the middle of track 2, and each step of two seconds lands in the middle of
    // the next track, well away from the changes.
    test::advance_clock(1);
    for (int track = 2; track <= 4; track++) {
        // A song set while the CD plays must not be heard or cut the track short.
        MidiPlayer::SetSong(metronome(120), true);
        EXPECT_EQ(redbook_current_track(), track);
        EXPECT_THAT(rates_heard(), ElementsAre(8000 + track));
        test::advance_clock(2);
    }
    EXPECT_FALSE(redbook_is_playing());
    EXPECT_EQ(redbook_current_track(), -1);
    EXPECT_THAT(rates_heard(), IsEmpty());

    // The end of the range does not bring back the song set earlier; a newly set one gets the
    // stream again, at its own rate of 48000.
    MidiPlayer::SetSong(metronome(120), true);
    EXPECT_THAT(rates_heard(), ElementsAre(48000));
}

TEST_F(Music, BadTrackDisablesTheCdUntilTheNextProbe) {
    write_tracks({1, 2, 4});
    test::write_file("cdmusic/track03.ogg", "no music");
    // In the first round track 2 plays and the unreadable track 3 stops the CD; in the second,
    // track 4 plays and there is no track 5. The probe passes all the same, so it does not notice
    // contents that cannot be played, and it enables the CD again for each round.
    for (const auto& [first, last] : {std::pair(2, 4), std::pair(4, 5)}) {
        ASSERT_TRUE(redbook_probe_tracks());
        redbook_play_range(first, last);
        test::advance_clock(1);
        EXPECT_TRUE(redbook_enabled() && redbook_is_playing());
        test::advance_clock(2);
        EXPECT_FALSE(redbook_enabled() || redbook_is_playing());
    }
}

TEST_F(Music, ShuttingAudioDownStopsTheCd) {
    write_tracks({1});
    redbook_play_range(1, 1);
    test::advance_clock(0.5);
    // TearDown() shuts audio down a second time, so doing it twice must cause no fault.
    plat_shutdown_audio();
    EXPECT_FALSE(redbook_is_playing());
}

// A file stands in for the device.
class HardwareSynth : public test::InTempDir {
protected:
    void SetUp() override {
        // pcmC0D0p is no MIDI output and has to be left out of the list.
        for (const char* name : {"midiC10D0", "midiC9D1", "pcmC0D0p"})
            test::write_file(name, "");
        synth.Open();
    }

    std::vector<uint8_t> newly_sent() {
        std::vector<uint8_t> bytes = test::read_file("midiC10D0");
        // exchange() hands back the old count and stores the new one, so what earlier calls
        // returned is erased and the fresh bytes remain.
        bytes.erase(bytes.begin(), bytes.begin() + std::exchange(seen, bytes.size()));
        return bytes;
    }

    // The synth is built before SetUp() has made the files, so it gets a function that opens the
    // output later, not the output itself.
    MidiWin32Synth synth{[] { return os_open_midi_output(1, "."); }};
    size_t seen = 0;
};

TEST_F(HardwareSynth, OutputsAreNumberedByCardAndTheFirstIsTheDefault) {
    // Cards are compared as numbers; as text, C10 would come before C9.
    EXPECT_THAT(os_list_midi_outputs("."), ElementsAre("midiC9D1", "midiC10D0"));
    // Outputs count from 0, so 2 is past the end and falls back to the first. The message goes out
    // lowest byte first, with its data bytes cut to seven bits: 0xFF becomes 0x7F.
    EXPECT_EQ(os_open_midi_output(2, ".")->send(0xFF'FF'90), 0);
    EXPECT_THAT(test::read_file("midiC9D1"), ElementsAre(0x90, 0x7F, 0x7F));
    EXPECT_THAT(os_list_midi_outputs("nowhere"), IsEmpty());
    EXPECT_EQ(os_open_midi_output(-1, "nowhere"), nullptr);
}

TEST_F(HardwareSynth, ScalesAndRemembersChannelVolumes) {
    synth.ApplyVolume(64);
    newly_sent();
    // Channel volume is scaled by the music volume, 100 * 64 / 127 = 50, while controller 10
    // passes unchanged. The 0xFF event sent next belongs to the file and must not reach the
    // device.
    synth.ReplayBranchControllers({0, {{MIDI_VOLUME, 100}, {10, 100}}}, 0);
    synth.SendEvent({0xFF, 0x2F});
    EXPECT_THAT(newly_sent(), ElementsAre(0xB0, 7, 50, 0xB0, 10, 100));

    synth.ApplyVolume(127);
    std::vector<uint8_t> sent = newly_sent();
    // A new volume is sent to all 16 channels, three bytes each. Channel 0 returns to 100 because
    // the unscaled value was kept; channel 1 was never given one and gets 0.
    EXPECT_EQ(sent.size(), 16U * 3);
    sent.resize(6);
    EXPECT_THAT(sent, ElementsAre(0xB0, 7, 100, 0xB1, 7, 0));

    synth.ResetChannels();
    sent = newly_sent();
    // Twenty bytes a channel: five controllers of three bytes, a program change of two and a pitch
    // bend of three, where 0, 0x40 is the centre.
    EXPECT_EQ(sent.size(), 16U * 20);
    sent.resize(20);
    EXPECT_THAT(sent, ElementsAre(0xB0, 121, 0, 0xB0, 123, 0, 0xB0, 7, 0, 0xB0, 39, 0, 0xB0, 0, 0,
                                  0xC0, 0, 0xE0, 0, 0x40));
}

TEST_F(HardwareSynth, IsTimedByTheClockNotTheStream) {
    SongSequencer sequencer(synth);
    MidiPlayer player(sequencer, synth);
    player.PlaySong(HMPSong(metronome(60)), true);
    newly_sent();
    test::advance_clock(2);
    // Counting bytes works because data bytes stay below 0x80 and cannot be mistaken for a note's
    // status byte. Two seconds at 60 ticks make 120 notes.
    EXPECT_NEAR(std::ranges::count(newly_sent(), MIDI_NOTE_ON), 120, 1);
}

}  // namespace
