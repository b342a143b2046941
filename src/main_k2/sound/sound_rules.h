// The second game's numbers and rules for sound.
#pragma once

#include "world/wall.h"

// Sound travels through the sides that have one of these bits.
constexpr int SOUND_PASSABILITY = WID_FLY | WID_RENDER_PAST;

// CD tracks can take the songs' place.
constexpr bool HAS_CD_MUSIC = true;

// The music devices that have song files of their own also play them.
constexpr bool FM_DEVICES_PLAY_SONGS = true;

constexpr bool VOLUME_CHANGE_UPDATES_SOUND_OBJECTS = false;
