// The first game's numbers and rules for sound.
#pragma once

#include "world/wall.h"

// Sound travels through the sides that have this bit.
constexpr int SOUND_PASSABILITY = WID_RENDER_PAST;

constexpr bool HAS_CD_MUSIC = false;
constexpr bool FM_DEVICES_PLAY_SONGS = false;
constexpr bool VOLUME_CHANGE_UPDATES_SOUND_OBJECTS = true;
