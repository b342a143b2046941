/*
 * Builds small HMP songs byte by byte, plays them tick by tick and compares a written record of
 * what reached the synth. HMPSong turns the bytes into tracks of events and branch points,
 * SongSequencer walks them, and Transcriber notes each event with its tick. Because play() drives
 * Tick() itself, no clock or audio is involved. Later tests cover branches, loops and files with
 * damaged bytes.
 */
#include "platform/music/sequencer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/hmp_file.h"

namespace {

using test::hmp_file;

// Writes down notes as "n<key>" and controllers as "c<channel>.<number>=<value>".
struct Transcriber : MidiSynth {
    void ResetChannels() override { add("reset"); }

    void SendEvent(const MidiEvent& event) override {
        using std::to_string;
        if (event.command() == MIDI_NOTE_ON)
            add("n" + to_string(event.data1));
        if (event.command() == MIDI_CONTROL_CHANGE)
            add("c" + to_string(event.channel()) + "." + to_string(event.data1) + "=" +
                to_string(event.data2));
    }

    void add(const std::string& word) { text += std::to_string(tick) + ":" + word + " "; }

    int tick = 0;
    std::string text;
};

std::string play(std::span<const uint8_t> file, int ticks, bool loop) {
    HMPSong song(file);
    Transcriber synth;
    SongSequencer sequencer(synth);
    sequencer.SetSong(song, loop);
    // Drops whatever setting the song sent, so the record starts with tick 1.
    synth.text.clear();
    // The synth's own tick is the loop counter, which is how add() can stamp each word.
    for (synth.tick = 1; synth.tick <= ticks; synth.tick++)
        sequencer.Tick();
    return synth.text;
}

TEST(HmpSong, ReadsEveryKindOfEvent) {
    testing::internal::CaptureStderr();
    // Waiting times hold seven bits a byte, lowest first, and the top bit marks the last byte:
    // 0x05, 0x81 is 5 + 1 * 128 = 133. The text event has length 2, so "hi" is skipped and the
    // next event starts at 8 + 7 = 15. The channel 0x1F3 is cut to its low four bits, 3.
    const HMPSong song(hmp_file({{.events = {0x05, 0x81, 0x93, 60,   100,             //
                                             0x80, 0xC3, 5,                           //
                                             0x81, 0xFF, 0x01, 0x82, 0x00, 'h', 'i',  //
                                             0x80, 0xF0,                              //
                                             0x82, 0xE3, 1,    2},
                                  .channel = 0x1F3}},
                                60));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unknown event 15 in hmp file\n");
    EXPECT_EQ(song.tick_rate, 60U);
    EXPECT_EQ(song.tracks.at(0).channel, 3);

    using Fields = std::array<uint32_t, 5>;
    std::vector<Fields> events;
    for (const MidiEvent& e : song.tracks[0].events)
        events.push_back({e.position, e.delta, e.status, e.data1, e.data2});
    // Each row holds position, delta, status and two data values. The position is a byte offset
    // into the track; the unknown 0xF0 event is kept, without data.
    EXPECT_EQ(events, (std::vector<Fields>{{0, 133, 0x93, 60, 100},
                                           {5, 0, 0xC3, 5, 0},
                                           {8, 1, 0xFF, 1, 0},
                                           {15, 0, 0xF0, 0, 0},
                                           {17, 2, 0xE3, 1, 2}}));
}

TEST(HmpSong, BranchTableIsBounded) {
    // Two hundred pairs of controller and value, of which 128 are kept, with values cut to seven
    // bits.
    const test::HmpBranch long_branch{0, std::vector<uint8_t>(2 * 200, 0xFF)};
    const HMPSong song(hmp_file({{{}, {long_branch}}}));
    const BranchPoint& point = song.tracks.at(0).branch_points.at(0);
    EXPECT_EQ(point.controllers.size(), 128U);
    EXPECT_EQ(point.controllers[0].value, 0x7F);

    // The tracks have 1 + 128 = 129 points together, which is too many for the table, so even the
    // first track loses its single point.
    const HMPSong too_many(hmp_file({{{}, {{0}}}, {{}, std::vector<test::HmpBranch>(128, {0})}}));
    EXPECT_TRUE(too_many.tracks.at(0).branch_points.empty());
}

TEST(Sequencer, EndedSongStaysSilentOrRewinds) {
    const auto file = hmp_file({{{0x80, 0x90, 1, 64, 0x83, 0x90, 2, 64}}, {{0x82, 0x91, 3, 64}}});
    // A wait of 0 is served on tick 1 and the next event counts from 0, so a wait of 3 lands on
    // tick 3. Looping spends tick 4 on the reset, and the song's first tick is then tick 5.
    EXPECT_EQ(play(file, 20, false), "1:n1 2:n3 3:n2 ");
    EXPECT_EQ(play(file, 6, true), "1:n1 2:n3 3:n2 4:reset 5:n1 6:n3 ");
}

TEST(Sequencer, TrackBranchesOnlyToPointsItHas) {
    // The low seven bits of the value pick the point: 130 is point 2 and 129 is point 1. Point 2
    // has offset 3, inside the first event, so playing resumes with the event at 4, two ticks
    // later, after its controller is replayed on channel 5. Point 1 lies past the end and finishes
    // the track. 100 and 140 name no point, so the track plays on.
    const auto branching_with = [](uint8_t value) {
        return play(hmp_file({{{0x81, 0x90, 1, 64, 0x82, 0x90, 2, 64,  //
                                0x81, 0xB5, 109, value, 0x80, 0x90, 3, 64},
                               {{0}, {99}, {3, {7, 90}}}}}),
                    6, false);
    };
    EXPECT_EQ(branching_with(130), "1:n1 3:n2 4:c5.7=90 6:n2 ");
    EXPECT_EQ(branching_with(129), "1:n1 3:n2 ");
    EXPECT_EQ(branching_with(100), "1:n1 3:n2 4:n3 ");
    EXPECT_EQ(branching_with(140), "1:n1 3:n2 4:n3 ");
}

TEST(Sequencer, LoopEndMovesEveryTrackThatHasThePoint) {
    // Value 0x81 means point 1. Track 0 has it at its start, track 1 has it with a controller that
    // is replayed on the track's channel, 9, and track 2 has point 0 alone, so its note 4 does not
    // return. Without looping nothing moves, but the event still costs track 0 a tick and note 2
    // comes on tick 4.
    const auto file = hmp_file({
        {{0x81, 0x90, 1, 64, 0x82, 0xB0, 111, 0x81, 0x80, 0x90, 2, 64}, {{4}, {0}}},
        {{0x82, 0x91, 3, 64}, {{0}, {0, {10, 5}}}, 9},
        {{0x81, 0x92, 4, 64}, {{0}}},
    });
    EXPECT_EQ(play(file, 5, true), "1:n1 1:n4 2:n3 3:c9.10=5 4:n1 5:n3 ");
    EXPECT_EQ(play(file, 5, false), "1:n1 1:n4 2:n3 4:n2 ");
}

TEST(Sequencer, GlobalBranchOnlyDelaysItsTrack) {
    testing::internal::CaptureStdout();
    const std::string played =
        play(hmp_file({{{0x80, 0xB0, 114, 0, 0x80, 0x90, 1, 64}}}), 3, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "gbranch\n");
    // Both events have a wait of 0, so the note would be due on tick 1; the global branch holds it
    // back to tick 2.
    EXPECT_EQ(played, "2:n1 ");
}

TEST(Sequencer, DamagedSongsPlayWithoutHarm) {
    const auto sound = hmp_file({
        {{0x81, 0x90, 1, 64, 0x80, 0xFF, 1, 1, 0, 0x80, 0xB0, 109, 128}, {{0, {7, 1, 10, 2}}}},
        {{0x82, 0xC1, 3, 0x81, 0xB1, 111, 0}, {{3}}},
    });
    testing::internal::CaptureStderr();
    // Cuts the file at each possible length, from empty to one byte short. Nothing is compared:
    // the test is that play() returns.
    for (size_t length = 0; length < sound.size(); length++)
        play(std::span(sound).first(length), 10, true);

    // The default seed gives the same damage on every run, so a failure can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 2000; round++) {
        std::vector<uint8_t> damaged = sound;
        // One byte from 0x20 to 0x3B becomes 0 or 0xFF, and then three bytes from 0x308 on become
        // random, so sizes and events go wrong together.
        damaged[0x20 + random() % 0x1C] = random() % 2 ? 0xFF : 0;
        for (int i = 0; i < 3; i++)
            damaged[0x308 + random() % (sound.size() - 0x308)] = static_cast<uint8_t>(random());
        play(damaged, 10, true);
        EXPECT_LE(HMPSong(damaged).tick_rate, 0x7FFFU);
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
