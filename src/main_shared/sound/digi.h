// Sound effects: plain, or placed in the mine.
#pragma once

#include "data/sound_numbers.h"
#include "vecmat/vecmat.h"

// Sounds are named by their game sound number; one that maps to no loaded sound plays nothing.

// 0 turns effects or music off.
inline int Digi_fx_device;
inline int Digi_midi_device;

inline int Digi_sample_rate = 22050;
inline bool Digi_low_memory;
inline bool Digi_stereo_reverse;

// While set, new sound objects get no channel.
inline bool Digi_sounds_held;

// Not 0 when the sound or the music could not be started.
int digi_startup();
void digi_shutdown();
void digi_close_or_reopen();
void digi_level_reset();

// The loaded sound's index, or -1.
int digi_map_sound(int sound);

void digi_play_sound_2d(int sound, fix volume);

// In the second game it first stops the same sound if that is still playing.
void digi_play_sound_2d_single(int sound, fix volume);
void digi_play_sound_panned(int sound, fix pan, fix volume);

// Each gives the sound object's signature, or -1.
int digi_attach_to_object(int sound, int objnum, bool looping, fix max_volume);
int digi_attach_to_object_range(int sound, int objnum, bool looping, fix max_volume,
                                fix max_distance);
int digi_attach_to_position(int sound, int segnum, int sidenum, const vm_vector& pos, bool looping,
                            fix max_volume);
int digi_attach_to_position_ex(int sound, int segnum, int sidenum, const vm_vector& pos,
                               bool looping, fix max_volume, fix max_distance);

void digi_unlink_object_sounds(int objnum);

// A sound of -1 means all of them.
void digi_unlink_side_sounds(int segnum, int sidenum, int sound);

void digi_update_attached();

void digi_pause_effects();
void digi_resume_effects();
void digi_stop_everything();

void digi_effects_volume_set(int volume);  // 0..0x7FFF
void digi_music_volume_set(int volume);    // 0..127
void digi_volumes_set(int effects, int music);
void digi_channel_limit_set(int channels);

void digi_music_play(const char* file, const char* melodic_bank, const char* drum_bank, bool loop);
void digi_music_stop();
