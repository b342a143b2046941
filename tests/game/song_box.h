// A started sound layer with a list of songs that can be told apart by ear.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "misc/text.h"
#include "platform/timer.h"
#include "sound/digi.h"
#include "support/hmp_file.h"
#include "support/music.h"
#include "support/platform.h"

inline void write_text(const std::string& name, const std::string& text) {
    test::write_file(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Song n plays the note n.
inline void write_songs(int count) {
    std::string list;
    for (int n = 0; n < count; ++n) {
        const std::string name = text_format("song%d.hmp", n);
        list += name + " melodic.bnk drum.bnk\r\n\r\n";
        const auto note = static_cast<uint8_t>(n);
        test::write_file(
            name,
            test::hmp_file({{{0x80, MIDI_NOTE_ON, note, 100, 0xFF, MIDI_NOTE_OFF, note, 0}}}));
    }
    write_text("vorlune.sng", list);
}

inline void let_play(double seconds) {
    timer_delay_ms(static_cast<int>(seconds * 1000));
}

// -1 when no song has started since the last call.
inline int new_song() {
    static size_t heard = 0;
    let_play(0.2);
    const auto& songs = test::midi_songs_played();
    if (std::exchange(heard, songs.size()) == songs.size())
        return -1;
    for (const MidiEvent& event : songs.back().events) {
        if (event.command() == MIDI_NOTE_ON)
            return event.data1;
    }
    return -1;
}

class SongsTest : public test::InTempDir {
protected:
    SongsTest() {
        write_songs(12);
        digi_startup();
    }
    ~SongsTest() override { digi_shutdown(); }
};
