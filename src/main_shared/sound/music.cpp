/*
 * Plays one song at a time, either through hq_music_play or, when that does not take it, as a MIDI
 * song on the chosen device. Starting a song stops the one before and remembers the new one, so
 * that digi_music_volume_set can bring it back when the volume rises from 0. Pauses are counted
 * and only silence the device.
 */
#include "sound/music.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cfile/cfile.h"
#include "platform/music/hq_music.h"
#include "platform/music/music.h"
#include "sound/digi.h"
#include "sound/song_list.h"
#include "sound/sound_rules.h"

namespace {

// These have their own arrangement of each song, in a file whose name ends in 'q'.
constexpr int MUSIC_DEVICE_FM = 0xA002;
constexpr int MUSIC_DEVICE_FM_STEREO = 0xA009;

// Starts again when the volume comes up from 0.
song_info Remembered_song;

bool Midi_song_playing;
bool Ogg_song_playing;
int Music_pauses;

bool has_music_device() {
    return Digi_midi_device > 0;
}

bool has_fm_device() {
    return Digi_midi_device == MUSIC_DEVICE_FM || Digi_midi_device == MUSIC_DEVICE_FM_STEREO;
}

bool any_music_playing() {
    if constexpr (HAS_CD_MUSIC) {
        if (songs_cd_track_playing())
            return true;
    }
    return Midi_song_playing || Ogg_song_playing;
}

std::optional<std::vector<uint8_t>> read_song(std::string_view file) {
    if (has_fm_device()) {
        std::string arrangement(file);
        // Swaps the last letter, so song.hmp is looked for as song.hmq; the plain file serves when
        // that is missing. The name must not be empty, which digi_music_play has checked.
        arrangement.back() = 'q';
        if (auto data = cfile_read_all(arrangement))
            return data;
    }
    return cfile_read_all(file);
}

void start_midi_song(std::string_view file, bool loop) {
    // At volume 0 the song is not started at all; Remembered_song already holds it for later.
    if (Digi_midi_volume < 1 || (has_fm_device() && !FM_DEVICES_PLAY_SONGS))
        return;
    if (const auto data = read_song(file)) {
        S_ApplyMusicVolume(Digi_midi_volume);
        Midi_song_playing = MidiPlayer::SetSong(*data, loop) == 0;
    }
}

}  // namespace

void digi_music_play(const char* file, const char* melodic_bank, const char* drum_bank, bool loop) {
    if (!has_music_device())
        return;
    // This also sets Song_playing to -1, so the occasion has to be set after a song is started,
    // not before.
    digi_music_stop();
    if (!file || !*file)
        return;

    // Remembered for a replacement too, or the volume coming up from 0 would bring back the
    // song before it.
    Remembered_song = song_info{file, melodic_bank, drum_bank};
    Ogg_song_playing = hq_music_play(file, loop);
    if (Ogg_song_playing) {
        S_ApplyMusicVolume(Digi_midi_volume);
        return;
    }
    start_midi_song(file, loop);
}

void digi_music_stop() {
    hq_music_stop();
    if (Midi_song_playing)
        S_EndSong();
    Midi_song_playing = Ogg_song_playing = false;
    Song_playing = -1;
}

void digi_music_pause() {
    if (Music_pauses++ == 0 && has_music_device())
        S_ApplyMusicVolume(0);
}

void digi_music_resume() {
    // A resume without a pause changes nothing, so the count cannot fall below 0.
    if (Music_pauses > 0 && --Music_pauses == 0 && has_music_device())
        S_ApplyMusicVolume(Digi_midi_volume);
}

void digi_music_volume_set(int volume) {
    const int old_volume = Digi_midi_volume;
    Digi_midi_volume = std::clamp(volume, 0, MAX_MUSIC_VOLUME);
    if (!has_music_device())
        return;
    if (old_volume < 1 && Digi_midi_volume > 1 && !any_music_playing()) {
        const int occasion = Song_playing;  // the same song, back with its sound
        // digi_music_play overwrites Remembered_song while it still uses the pointers it was
        // given, so those must point into a copy. It also clears Song_playing, hence the value
        // kept above.
        song_start(song_info(Remembered_song), true);
        Song_playing = occasion;
    }
    S_ApplyMusicVolume(Digi_midi_volume);
}
