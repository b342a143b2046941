// MIDI music: HMP songs, played on a thread of their own. Call these from the main thread.
//
// A song is started with `MidiPlayer::SetSong`.
#pragma once

#include <string>
#include <vector>

#include "platform/music/midi_player.h"

constexpr int MUSIC_DEVICE_GENERAL_MIDI = 0xA001;
constexpr int MAX_MUSIC_VOLUME = 127;

// Starts the synthesiser that the port settings prefer. 0 on success, or when already started.
int S_InitMusic(int device);
void S_CloseMusic();

// 0, or 1 when music is not initialised.
int S_EndSong();

// 0..MAX_MUSIC_VOLUME, for MIDI songs, Ogg songs and CD tracks alike.
void S_ApplyMusicVolume(int volume);

// The names of the machine's MIDI outputs, in the order of their numbers.
std::vector<std::string> plat_list_midi_devices();
