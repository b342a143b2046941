/*
 * Finds the Ogg replacement for a MIDI song, decodes it whole and hands the samples to the audio
 * source. A missing or undecodable file answers false before the source is touched.
 */
#include "platform/music/hq_music.h"

#include <string>

#include "platform/audio_music.h"
#include "platform/music/ogg.h"
#include "platform/os/files.h"

namespace {

constexpr size_t EXTENSION_LENGTH = 4;

std::string replacement_path(std::string_view song_file_name) {
    // Cuts four characters whatever they are, and keeps a shorter name whole.
    if (song_file_name.size() >= EXTENSION_LENGTH)
        song_file_name.remove_suffix(EXTENSION_LENGTH);
    return "music/" + std::string(song_file_name) + ".ogg";
}

}  // namespace

bool hq_music_play(std::string_view song_file_name, bool loop) {
    const auto file = os_read_file(replacement_path(song_file_name));
    if (!file)
        return false;
    const std::optional<DecodedSong> song = ogg_decode_whole(*file);
    if (!song)
        return false;
    hq_music_start_source(song->rate, song->samples, loop);
    return true;
}

void hq_music_stop() {
    hq_music_stop_source();
}
